#include "popup/sorted_file_days.h"

#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "store/order_shortcut.h"
#include "store/table_order.h"

namespace vestrino {
namespace {

constexpr size_t kDayStart = 1;  // column 2
constexpr size_t kDayWidth = 5;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank, then five digits.
bool StartsWithDay(std::string_view line) {
    if (line.size() < kDayStart + kDayWidth || line[0] != ' ') return false;
    for (size_t i = kDayStart; i < kDayStart + kDayWidth; ++i)
        if (!IsDigit(line[i])) return false;
    return true;
}

// The day of the line starting at `start`, which StartsWithDay holds for.
long DayAt(std::string_view bytes, size_t start) {
    long day = 0;
    for (size_t i = start + kDayStart; i < start + kDayStart + kDayWidth; ++i)
        day = day * 10 + (bytes[i] - '0');
    return day;
}

// Where the line after the one starting at `start` starts.
size_t NextLineStart(std::string_view bytes, size_t start) {
    const void* lineFeed = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    return lineFeed ? static_cast<size_t>(static_cast<const char*>(lineFeed) - bytes.data()) + 1
                    : bytes.size();
}

// The first line, at or after the line start `from`, whose day is `day` or later.
size_t FirstLineFrom(std::string_view bytes, size_t from, long day) {
    size_t low = from;  // a line start; every line before it is on an earlier day
    size_t high = bytes.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        size_t start = middle;
        while (start > low && bytes[start - 1] != '\n') --start;
        if (DayAt(bytes, start) < day)
            low = NextLineStart(bytes, start);
        else
            high = start;
    }
    return low;
}

// The lines of one day, checked as the sort checks a day: their order, and that the
// program's own quicksort could not have placed them otherwise.
bool DayStandsInOrder(const std::vector<std::string_view>& day) {
    if (day.size() < 2) return true;
    const std::vector<SortRow> rows = MakeSortRows(day);
    return DayInFileOrder(std::span<const SortRow>(rows), day);
}

}  // namespace

bool StandsInFileOrder(std::string_view bytes) {
    std::vector<std::string_view> day;  // the lines of the day being read
    size_t start = 0;
    while (start < bytes.size()) {
        const void* lineFeed = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        if (!lineFeed) return false;  // the last line lacks its CR LF
        const size_t end = static_cast<size_t>(static_cast<const char*>(lineFeed) - bytes.data());
        if (end == start || bytes[end - 1] != '\r') return false;
        const std::string_view line = bytes.substr(start, end - 1 - start);
        if (!StartsWithDay(line)) return false;
        if (!day.empty()) {
            const int order =
                std::memcmp(line.data() + kDayStart, day.back().data() + kDayStart, kDayWidth);
            if (order < 0) return false;
            if (order > 0) {
                if (!DayStandsInOrder(day)) return false;
                day.clear();
            }
        }
        day.push_back(line);
        start = end + 1;
    }
    return DayStandsInOrder(day);
}

std::string_view LinesOnDueDays(std::string_view bytes, int today, int daysSinceLastPopup) {
    // Late lines fall on the days after the last run up to yesterday; then today's.
    const long first = daysSinceLastPopup >= 2
                           ? static_cast<long>(today) - static_cast<long>(daysSinceLastPopup) + 1
                           : static_cast<long>(today);
    const size_t begin = FirstLineFrom(bytes, 0, first);
    const size_t end = FirstLineFrom(bytes, begin, static_cast<long>(today) + 1);
    return bytes.substr(begin, end - begin);
}

}  // namespace vestrino
