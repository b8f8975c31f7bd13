#include "store/table_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "store/data_lines.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

constexpr size_t kTextColumn = 14;

std::string_view Slice(std::string_view s, size_t from, size_t count) {
    if (from >= s.size()) return {};
    return s.substr(from, count);
}

// The field's characters by their rank in Unicode order, `width` bits each, the first
// character highest; a position past the field's end counts as 0 and every character as at
// least 1 more, so numeric order is the text order (9 bits keep every field of 5 exact).
std::uint64_t PackField(std::string_view field, size_t count) {
    std::uint64_t packed = 0;
    if (field.size() >= count) {  // the usual full field: a loop of fixed length, unrolled
        for (size_t i = 0; i < count; ++i) packed = (packed << 9) | (CodePointRank(field[i]) + 1u);
        return packed;
    }
    for (size_t i = 0; i < count; ++i)
        packed = (packed << 9) | (i < field.size() ? CodePointRank(field[i]) + 1u : 0u);
    return packed;
}

// The first 8 characters of the text, 8 bits each: a shorter text pads with 0, so a
// difference here decides the order; equal starts are compared in full.
std::uint64_t PackTextStart(std::string_view text) {
    std::uint64_t packed = 0;
    if (text.size() >= 8) {  // the usual text: a loop of fixed length, unrolled
        for (size_t i = 0; i < 8; ++i) packed = (packed << 8) | CodePointRank(text[i]);
        return packed;
    }
    for (size_t i = 0; i < 8; ++i)
        packed = (packed << 8) | (i < text.size() ? CodePointRank(text[i]) : 0u);
    return packed;
}

std::string_view TextOf(const std::vector<std::string_view>& lines, const SortRow& row) {
    return Slice(lines[row.line], kTextColumn, std::string_view::npos);
}

// Walks the table in blocks of consecutive rows of one day (and, when `skipOnes`, none of
// them an occurrence) and sorts each block of two or more rows by `column`.
void SortBlocks(std::vector<SortRow>& rows, RunColumn column, bool skipOnes,
                const std::vector<std::string_view>& lines) {
    size_t s = 0;
    while (s < rows.size()) {
        if (skipOnes && rows[s].codeIsOne) {
            ++s;
            continue;
        }
        size_t end = s + 1;
        while (end < rows.size() && rows[end].day == rows[s].day &&
               !(skipOnes && rows[end].codeIsOne))
            ++end;
        if (end - s >= 2)
            BubbleSortRun(std::span<SortRow>(rows.data() + s, end - s), column, lines);
        s = end;
    }
}

// Insertion sort moving a row only past strictly greater ones: stable, and quick for the
// short runs of one day.
template <typename Less>
void StableSort(std::span<SortRow> run, Less less) {
    if (run.size() > 64) {
        std::stable_sort(run.begin(), run.end(), less);
        return;
    }
    for (size_t i = 1; i < run.size(); ++i) {
        SortRow row = run[i];
        size_t j = i;
        for (; j > 0 && less(row, run[j - 1]); --j) run[j] = run[j - 1];
        run[j] = row;
    }
}

bool SameText(const SortRow& a, const SortRow& b, const std::vector<std::string_view>& lines) {
    return a.textStart == b.textStart && TextOf(lines, a) == TextOf(lines, b);
}

// Rows of one day whose texts are equal, in an order the quicksort chose. The order can show
// in the result only if an occurrence ("1") is among them or two of them share a code, and
// then only if those rows are not the very same line.
bool PlacingCannotShow(std::span<const SortRow> group, const std::vector<std::string_view>& lines) {
    const auto sameLine = [&lines](const SortRow& a, const SortRow& b) {
        return lines[a.line] == lines[b.line];
    };
    bool allSame = true;
    for (const SortRow& row : group) allSame = allSame && sameLine(row, group[0]);
    if (allSame) return true;
    // Beyond this size, telling is dearer than the program's own sort.
    if (group.size() > 16) return false;
    for (size_t a = 0; a < group.size(); ++a) {
        if (group[a].codeIsOne) return false;
        for (size_t b = a + 1; b < group.size(); ++b)
            if (group[a].code == group[b].code && !sameLine(group[a], group[b])) return false;
    }
    return true;
}

// After the text pass: true when every group of rows with the same day and text would come
// out of the rest of the sort as the same lines whatever order the day sort left it in.
bool DaySortCannotShow(const std::vector<SortRow>& rows,
                       const std::vector<std::string_view>& lines) {
    size_t s = 0;
    while (s < rows.size()) {
        size_t end = s + 1;
        while (end < rows.size() && rows[end].day == rows[s].day &&
               SameText(rows[end], rows[s], lines))
            ++end;
        if (end - s >= 2 && !PlacingCannotShow({rows.data() + s, end - s}, lines)) return false;
        s = end;
    }
    return true;
}

bool ByDay(const SortRow& a, const SortRow& b) {
    return a.day < b.day;
}

// Orders rows by day, rows of one day in any order: a radix sort of each row's packed day
// beside its place, one character (9 bits) at a time from the last, then the rows gathered
// in that order. Linear, where comparison sorts of a full table were most of the work.
void RadixSortByDay(std::vector<SortRow>& rows) {
    constexpr unsigned kPlaceBits = 19;  // what 64 bits leave beside the 45 of a packed day
    constexpr unsigned kBits = 9;
    constexpr unsigned kCharacters = 5;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    if (rows.size() > (size_t{1} << kPlaceBits)) {
        std::sort(rows.begin(), rows.end(), ByDay);
        return;
    }
    std::vector<std::uint64_t> keys(rows.size());
    std::vector<std::array<std::uint32_t, kMask + 1>> counts(kCharacters);
    for (size_t i = 0; i < rows.size(); ++i) {
        keys[i] = rows[i].day << kPlaceBits | i;
        for (unsigned c = 0; c < kCharacters; ++c)
            ++counts[c][(rows[i].day >> (kBits * c)) & kMask];
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (unsigned c = 0; c < kCharacters; ++c) {
        std::array<std::uint32_t, kMask + 1>& next = counts[c];
        // A character that is the same in every row changes nothing.
        if (std::find(next.begin(), next.end(), rows.size()) != next.end()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& count : next) start += std::exchange(count, start);
        const unsigned shift = kPlaceBits + kBits * c;
        for (const std::uint64_t key : keys) sorted[next[(key >> shift) & kMask]++] = key;
        keys.swap(sorted);
    }
    std::vector<SortRow> gathered(rows.size());
    constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;
    for (size_t k = 0; k < keys.size(); ++k) gathered[k] = rows[keys[k] & kPlaceMask];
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

std::vector<SortRow> MakeSortRows(const std::vector<std::string_view>& lines) {
    std::vector<SortRow> rows(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        rows[i].line = static_cast<std::uint32_t>(i);
        rows[i].day = PackField(Slice(line, 1, 5), 5);
        rows[i].code = PackField(Slice(line, 6, 5), 5);
        rows[i].textStart = PackTextStart(Slice(line, kTextColumn, 8));
        rows[i].codeIsOne = ReadsAsOne(Slice(line, 6, 5));
    }
    return rows;
}

void QuickSortByDay(std::vector<SortRow>& rows, long lo, long hi) {
    // The two halves are independent, so the smaller one recurses and the larger one loops:
    // same result as recursing into both, with a stack depth of log n.
    while (lo < hi) {
        long i = lo;
        long j = hi;
        const std::uint64_t pivot = rows[static_cast<size_t>((lo + hi) / 2)].day;
        while (i <= j) {
            while (rows[static_cast<size_t>(i)].day < pivot && i < hi) ++i;
            while (pivot < rows[static_cast<size_t>(j)].day && j > lo) --j;
            if (i <= j) {
                std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (j - lo < hi - i) {
            if (lo < j) QuickSortByDay(rows, lo, j);
            lo = i;
        } else {
            if (i < hi) QuickSortByDay(rows, i, hi);
            hi = j;
        }
    }
}

void BubbleSortRun(std::span<SortRow> run, RunColumn column,
                   const std::vector<std::string_view>& lines) {
    // The bubble sort swaps only rows that are strictly greater, so it is a stable sort.
    if (column == RunColumn::kCode) {
        StableSort(run, [](const SortRow& a, const SortRow& b) { return a.code < b.code; });
        return;
    }
    StableSort(run, [&lines](const SortRow& a, const SortRow& b) {
        if (a.textStart != b.textStart) return a.textStart < b.textStart;
        return CompareByCodePoint(TextOf(lines, a), TextOf(lines, b)) < 0;
    });
}

std::vector<std::size_t> FileOrder(const std::vector<std::string_view>& lines) {
    std::vector<SortRow> rows = MakeSortRows(lines);
    // Where the quicksort leaves rows of one day matters only for rows of the same text, and
    // seldom even there; when it cannot show, a quicker day sort gives the same file.
    SortByDay(rows);
    SortBlocks(rows, RunColumn::kText, false, lines);
    if (!DaySortCannotShow(rows, lines)) {
        std::vector<SortRow> input(rows.size());
        for (const SortRow& row : rows) input[row.line] = row;
        rows.swap(input);
        QuickSortByDay(rows, 0, static_cast<long>(rows.size()) - 1);
        SortBlocks(rows, RunColumn::kText, false, lines);
    }
    SortBlocks(rows, RunColumn::kCode, true, lines);
    std::vector<std::size_t> order(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) order[i] = rows[i].line;
    return order;
}

}  // namespace vestrino
