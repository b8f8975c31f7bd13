#include "store/order_shortcut.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace vestrino {
namespace {

using Lines = std::vector<std::string_view>;

bool SameLine(const SortRow& a, const SortRow& b, const Lines& lines) {
    return lines[a.line] == lines[b.line];
}

// Rows of one day with the same text, in whatever order the day sort left them.
bool PlacingCannotShow(std::span<const SortRow> group, const Lines& lines) {
    bool allSame = true;
    for (const SortRow& row : group) allSame = allSame && SameLine(row, group[0], lines);
    if (allSame) return true;
    // Beyond this size, telling is dearer than the program's own sort.
    if (group.size() > 16) return false;
    for (size_t a = 0; a < group.size(); ++a) {
        if (group[a].codeIsOne) return false;
        for (size_t b = a + 1; b < group.size(); ++b)
            if (group[a].code == group[b].code && !SameLine(group[a], group[b], lines))
                return false;
    }
    return true;
}

// The rows of one day after the text pass, where rows of the same text stand together.
bool PlacingCannotShowInDay(std::span<const SortRow> day, const Lines& lines) {
    size_t s = 0;
    while (s < day.size()) {
        size_t end = s + 1;
        while (end < day.size() && CompareSortText(day[s], day[end], lines) == 0) ++end;
        if (end - s >= 2 && !PlacingCannotShow(day.subspan(s, end - s), lines)) return false;
        s = end;
    }
    return true;
}

bool ByDay(const SortRow& a, const SortRow& b) {
    return a.day < b.day;
}

// Sorts keys by their bits from `low` up, 9 at a time from the lowest: a stable radix sort,
// which skips a digit that is the same in every key.
void RadixSort(std::vector<std::uint64_t>& keys, unsigned low) {
    constexpr unsigned kBits = 9;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    const unsigned digits = (64 - low + kBits - 1) / kBits;
    std::vector<std::array<std::uint32_t, kMask + 1>> counts(digits);
    for (const std::uint64_t key : keys)
        for (unsigned d = 0; d < digits; ++d) ++counts[d][(key >> (low + kBits * d)) & kMask];
    std::vector<std::uint64_t> sorted(keys.size());
    for (unsigned d = 0; d < digits; ++d) {
        std::array<std::uint32_t, kMask + 1>& next = counts[d];
        if (std::find(next.begin(), next.end(), keys.size()) != next.end()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& n : next) start += std::exchange(n, start);
        const unsigned shift = low + kBits * d;
        for (const std::uint64_t key : keys) sorted[next[(key >> shift) & kMask]++] = key;
        keys.swap(sorted);
    }
}

// The number a packed day of five digits stands for; -1 for any other field.
long DayOfPackedDigits(std::uint64_t packedDay) {
    long day = 0;
    for (int shift = 36; shift >= 0; shift -= 9) {
        // A digit's rank is its own code, packed one more.
        const long digit = static_cast<long>((packedDay >> shift) & 511) - ('0' + 1);
        if (digit < 0 || digit > 9) return -1;
        day = day * 10 + digit;
    }
    return day;
}

// Radix keys of the rows: the day and the place of the row. Where every day is five digits
// (so, always in a file the program wrote) the day is taken as its number, which leaves room
// for the first two characters of the text: the days come out nearly in text order, and the
// text pass that follows has little left to do. Returns how many low bits hold the place.
unsigned MakeRadixKeys(const std::vector<SortRow>& rows, std::vector<std::uint64_t>& keys) {
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const long day = DayOfPackedDigits(rows[i].day);
        if (day < 0) break;
        // 17 bits of day number, 16 of text, 31 of place.
        const std::uint64_t textStart = rows[i].textStart >> 48;
        keys.push_back(static_cast<std::uint64_t>(day) << 47 | textStart << 31 | i);
    }
    if (keys.size() == rows.size()) return 31;
    keys.clear();
    // 45 bits of packed day, 19 of place.
    for (size_t i = 0; i < rows.size(); ++i) keys.push_back(rows[i].day << 19 | i);
    return 19;
}

// A radix sort of each row's day beside its place, then the rows gathered in that order:
// linear, where comparison sorts of a full table were most of the work.
void RadixSortByDay(std::vector<SortRow>& rows) {
    if (rows.size() >= (size_t{1} << 19)) {  // more places than the keys hold
        std::sort(rows.begin(), rows.end(), ByDay);
        return;
    }
    std::vector<std::uint64_t> keys;
    const unsigned placeBits = MakeRadixKeys(rows, keys);
    RadixSort(keys, placeBits);
    const std::uint64_t placeMask = (std::uint64_t{1} << placeBits) - 1;
    std::vector<SortRow> gathered;
    gathered.reserve(rows.size());
    for (const std::uint64_t key : keys) gathered.push_back(rows[key & placeMask]);
    rows.swap(gathered);
}

// Orders rows by day, rows of one day in any order. A table in order costs one pass, and so
// does the usual append: a table in order followed by a few new rows.
void SortByDay(std::vector<SortRow>& rows) {
    const auto sortedEnd = std::is_sorted_until(rows.begin(), rows.end(), ByDay);
    if (sortedEnd == rows.end()) return;
    if ((rows.end() - sortedEnd) * 8 <= rows.end() - rows.begin()) {
        std::sort(sortedEnd, rows.end(), ByDay);
        std::inplace_merge(rows.begin(), sortedEnd, rows.end(), ByDay);
        return;
    }
    RadixSortByDay(rows);
}

}  // namespace

// True when the rows of one day stand as the text and code passes would leave them, and no
// placing of the quicksort could show among them. Those passes leave each occurrence where
// its text puts it, and between two occurrences the other rows with the texts between theirs,
// ordered by code and then by text.
bool DayInFileOrder(std::span<const SortRow> day, const Lines& lines) {
    const SortRow* lastOne = nullptr;   // the last occurrence passed
    const SortRow* blockMax = nullptr;  // the greatest text since it
    for (size_t k = 0; k < day.size(); ++k) {
        const SortRow& row = day[k];
        if (lastOne) {
            // Texts rise past each occurrence; only the same line may repeat an occurrence.
            const int order = CompareSortText(*lastOne, row, lines);
            if (order > 0) return false;
            if (order == 0 && !(row.codeIsOne && SameLine(*lastOne, row, lines))) return false;
        }
        if (row.codeIsOne) {
            if (blockMax && CompareSortText(*blockMax, row, lines) >= 0) return false;
            lastOne = &row;
            blockMax = nullptr;
            continue;
        }
        if (k > 0 && !day[k - 1].codeIsOne) {
            // Within a block by code, then by text; rows that tie must be the same line.
            const SortRow& previous = day[k - 1];
            if (previous.code != row.code) {
                if (previous.code > row.code) return false;
            } else if (const int order = CompareSortText(previous, row, lines); order > 0) {
                return false;
            } else if (order == 0 && !SameLine(previous, row, lines)) {
                return false;
            }
        }
        if (!blockMax || CompareSortText(*blockMax, row, lines) < 0) blockMax = &row;
    }
    return true;
}

bool SortWithoutQuicksort(std::vector<SortRow>& rows, const Lines& lines) {
    SortByDay(rows);
    size_t s = 0;
    while (s < rows.size()) {
        size_t end = s + 1;
        while (end < rows.size() && rows[end].day == rows[s].day) ++end;
        const std::span<SortRow> day(rows.data() + s, end - s);
        s = end;
        if (DayInFileOrder(day, lines)) continue;
        SortBlocks(day, RunColumn::kText, false, lines);
        if (!PlacingCannotShowInDay(day, lines)) return false;
        SortBlocks(day, RunColumn::kCode, true, lines);
    }
    return true;
}

}  // namespace vestrino
