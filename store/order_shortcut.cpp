#include "store/order_shortcut.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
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

bool ByDay(const SortRow& a, const SortRow& b) {
    return a.day < b.day;
}

// A radix sort of each row's packed day beside its place, one character (9 bits) at a time
// from the last, then the rows gathered in that order: linear, where comparison sorts of a
// full table were most of the work.
void RadixSortByDay(std::vector<SortRow>& rows) {
    constexpr unsigned kPlaceBits = 19;  // what 64 bits leave beside the 45 of a packed day
    constexpr unsigned kBits = 9;
    constexpr unsigned kCharacters = 5;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    if (rows.size() > (size_t{1} << kPlaceBits)) {
        std::sort(rows.begin(), rows.end(), ByDay);
        return;
    }
    // Buffers left unset, not zeroed: each entry is written before it is read.
    const size_t count = rows.size();
    auto keys = std::make_unique_for_overwrite<std::uint64_t[]>(count);
    auto sorted = std::make_unique_for_overwrite<std::uint64_t[]>(count);
    std::vector<std::array<std::uint32_t, kMask + 1>> counts(kCharacters);
    for (size_t i = 0; i < count; ++i) {
        keys[i] = rows[i].day << kPlaceBits | i;
        for (unsigned c = 0; c < kCharacters; ++c)
            ++counts[c][(rows[i].day >> (kBits * c)) & kMask];
    }
    for (unsigned c = 0; c < kCharacters; ++c) {
        std::array<std::uint32_t, kMask + 1>& next = counts[c];
        // A character that is the same in every row changes nothing.
        if (std::find(next.begin(), next.end(), count) != next.end()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& n : next) start += std::exchange(n, start);
        const unsigned shift = kPlaceBits + kBits * c;
        for (size_t i = 0; i < count; ++i) sorted[next[(keys[i] >> shift) & kMask]++] = keys[i];
        keys.swap(sorted);
    }
    std::vector<SortRow> gathered;
    gathered.reserve(count);
    constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;
    for (size_t k = 0; k < count; ++k) gathered.push_back(rows[keys[k] & kPlaceMask]);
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
