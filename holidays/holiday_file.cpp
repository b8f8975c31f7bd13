/*
 * Reads and writes the holiday file as one tick per line: ParseHolidayFile reads what
 * FormatHolidayFile writes. LoadHolidayFile creates an all-zero file when the file is missing or
 * empty, and SaveHolidayFile replaces it whole.
 */
#include "holidays/holiday_file.h"

namespace vestrino {
namespace {

bool HoldsOne(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return false;
    const size_t last = line.find_last_not_of(" \t\r");
    // Example: " 1 \r" trims to "1" and ticks the holiday; " 10" or "1x" does not.
    return line.substr(first, last - first + 1) == "1";
}

}  // namespace

HolidayTicks ParseHolidayFile(std::string_view bytes) {
    HolidayTicks ticks{};
    size_t start = 0;
    // Stops after twenty lines or at the end of the bytes; a final "\r\n" leaves start at the size
    // and ends the loop.
    for (int h = 0; h < kHolidayCount && start < bytes.size(); ++h) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        ticks[static_cast<size_t>(h)] = HoldsOne(bytes.substr(start, end - start));
        start = end + 1;
    }
    return ticks;
}

std::string FormatHolidayFile(const HolidayTicks& ticks) {
    std::string bytes;
    for (const bool ticked : ticks) bytes += ticked ? " 1 \r\n" : " 0 \r\n";
    return bytes;
}

HolidayTicks LoadHolidayFile(const std::string& folder) {
    const std::string path = ResolveFilePath(folder, kHolidayFileName);
    // A length of zero or less covers both a missing file and an empty one.
    if (FileLength(path) <= 0) {
        WriteFileAtomically(folder, kHolidayFileName, FormatHolidayFile({}));
        return {};
    }
    std::string bytes;
    // Any read result other than kRead gives all twenty holidays unticked, and the file is left as
    // it is.
    if (ReadWholeFile(path, bytes) != ReadStatus::kRead) return {};
    return ParseHolidayFile(bytes);
}

WriteResult SaveHolidayFile(const std::string& folder, const HolidayTicks& ticks) {
    return WriteFileAtomically(folder, kHolidayFileName, FormatHolidayFile(ticks));
}

}  // namespace vestrino
