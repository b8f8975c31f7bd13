/*
 * Moves settings between vestrino.ini and Settings. Bytes are split into lines at '\n' with a
 * trailing '\r' dropped, and written back joined with CRLF through WriteFileAtomically. The
 * start-up read tells apart a failed read (nothing written), a non-empty file (parsed) and empty
 * bytes (defaults written). The two later writes read the file again first and copy some of its
 * lines as they stand, so those lines keep whatever the file holds at that moment rather than the
 * start-up values.
 */
#include "store/settings_file.h"

#include <algorithm>

namespace vestrino {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        // Every line ends with CRLF, the last one too.
        bytes += kLineEnd;
    }
    return bytes;
}

WriteResult WriteSettings(const std::string& folder, const std::vector<std::string>& lines) {
    return WriteFileAtomically(folder, kSettingsFileName, JoinLines(lines));
}

// Line `number` (from 1) of the file, or `fallback` where the file is shorter.
std::string FileLineOr(const std::vector<std::string>& fileLines, size_t number,
                       const std::string& fallback) {
    // The fallback is the program's own text for that line, used where the file stops short.
    return number <= fileLines.size() ? fileLines[number - 1] : fallback;
}

}  // namespace

std::vector<std::string> SplitSettingsLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        // A last line without '\n' is still taken, while a final "\r\n" adds no empty line:
        // "a\r\n" gives just "a", and empty bytes give no lines.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

std::vector<std::string> ReadSettingsLines(const std::string& folder) {
    std::string bytes;
    // Any status other than kRead gives an empty list, so the callers below then fall back to the
    // texts from `settings` for every line.
    if (ReadWholeFile(ResolveFilePath(folder, kSettingsFileName), bytes) != ReadStatus::kRead)
        return {};
    return SplitSettingsLines(bytes);
}

StartupSettings ReadSettingsAtStartup(const std::string& folder, int today) {
    StartupSettings result;
    const std::string path = ResolveFilePath(folder, kSettingsFileName);
    std::string bytes;
    std::string error;
    if (ReadWholeFile(path, bytes, &error) == ReadStatus::kFailed) {
        result.read = {false, CannotReadMessage(path, error)};
        return result;
    }
    if (!bytes.empty()) {
        result.settings = SettingsFromLines(SplitSettingsLines(bytes), today);
        return result;
    }
    // First run: the defaults go to the file, with the size of the main window's font
    // written as the whole number 8 until the configuration save writes the real one.
    result.firstRun = true;
    result.settings = FirstRunSettings(today);
    std::vector<std::string> lines = result.settings.Lines();
    lines[15] = SettingText(8);
    result.written = WriteSettings(folder, lines);
    return result;
}

WriteResult updateini(const std::string& folder, const Settings& settings, bool usaDates) {
    const std::vector<std::string> fileLines = ReadSettingsLines(folder);
    std::vector<std::string> lines = settings.Lines();
    for (size_t number = 1; number <= 4; ++number)
        lines[number - 1] = FileLineOr(fileLines, number, lines[number - 1]);
    lines[4] = usaDates ? kUsaDateFormat : kUkDateFormat;
    lines[5] = SettingText(settings.bootShowCount.value());
    lines[6] = SettingText(settings.defaultPreviewDays.value());
    return WriteSettings(folder, lines);
}

WriteResult RewriteSettingsAfterPopup(const std::string& folder, const Settings& settings,
                                      int today) {
    const std::vector<std::string> fileLines = ReadSettingsLines(folder);
    std::vector<std::string> lines = settings.Lines();
    const std::string& last = settings.lastPopupDay.text();
    // Only leading blanks go; an all-blank text gives npos, clamped to the size, which leaves an
    // empty line. " 45000 " becomes "45000 ".
    lines[0] = last.substr(std::min(last.find_first_not_of(' '), last.size()));
    lines[1] = std::to_string(today);
    lines[2] = std::to_string(today);
    for (size_t number = 5; number <= static_cast<size_t>(kSettingsLineCount); ++number)
        lines[number - 1] = FileLineOr(fileLines, number, lines[number - 1]);
    return WriteSettings(folder, lines);
}

}  // namespace vestrino
