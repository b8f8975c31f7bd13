#include "store/table_order.h"

#include <algorithm>
#include <utility>

#include "store/data_lines.h"
#include "store/order_shortcut.h"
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

}  // namespace

int CompareSortText(const SortRow& a, const SortRow& b,
                    const std::vector<std::string_view>& lines) {
    if (a.textStart != b.textStart) return a.textStart < b.textStart ? -1 : 1;
    return CompareByCodePoint(TextOf(lines, a), TextOf(lines, b));
}

void SortBlocks(std::span<SortRow> rows, RunColumn column, bool skipOnes,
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
        if (end - s >= 2) BubbleSortRun(rows.subspan(s, end - s), column, lines);
        s = end;
    }
}

std::vector<SortRow> MakeSortRows(const std::vector<std::string_view>& lines) {
    // Reserved, not sized: each row is written once, not zeroed first.
    std::vector<SortRow> rows;
    rows.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        SortRow& row = rows.emplace_back();
        row.line = static_cast<std::uint32_t>(i);
        row.day = PackField(Slice(line, 1, 5), 5);
        row.code = PackField(Slice(line, 6, 5), 5);
        row.textStart = PackTextStart(Slice(line, kTextColumn, 8));
        row.codeIsOne = ReadsAsOne(Slice(line, 6, 5));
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
        return CompareSortText(a, b, lines) < 0;
    });
}

bool FileOrderWithoutQuicksort(const std::vector<std::string_view>& lines,
                               std::vector<std::size_t>& order) {
    order.clear();
    std::vector<SortRow> rows = MakeSortRows(lines);
    if (!SortWithoutQuicksort(rows, lines)) return false;
    order.reserve(rows.size());
    for (const SortRow& row : rows) order.push_back(row.line);
    return true;
}

std::vector<std::size_t> FileOrder(const std::vector<std::string_view>& lines) {
    std::vector<SortRow> rows = MakeSortRows(lines);
    if (!SortWithoutQuicksort(rows, lines)) {
        // The program's own sort, from the lines' own order.
        std::vector<SortRow> input(rows.size());
        for (const SortRow& row : rows) input[row.line] = row;
        rows.swap(input);
        QuickSortByDay(rows, 0, static_cast<long>(rows.size()) - 1);
        SortBlocks(rows, RunColumn::kText, false, lines);
        SortBlocks(rows, RunColumn::kCode, true, lines);
    }
    std::vector<std::size_t> order;
    order.reserve(rows.size());
    for (const SortRow& row : rows) order.push_back(row.line);
    return order;
}

}  // namespace vestrino
