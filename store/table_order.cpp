#include "store/table_order.h"

#include <algorithm>
#include <utility>

#include "store/data_lines.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

// Each character of the day field takes 9 bits (rank + 1, 0 where the line is shorter), so
// numeric order of the packed value is the text order of the field.
std::uint64_t PackDay(std::string_view dayKey) {
    std::uint64_t packed = 0;
    for (size_t i = 0; i < 5; ++i) {
        const std::uint64_t c = i < dayKey.size() ? static_cast<unsigned char>(dayKey[i]) + 1u : 0u;
        packed = (packed << 9) | c;
    }
    return packed;
}

std::string_view Slice(std::string_view s, size_t from, size_t count) {
    if (from >= s.size()) return {};
    return s.substr(from, count);
}

// Walks the table in blocks of consecutive rows of one day (and, when `skipOnes`, none of
// them an occurrence) and sorts each block of two or more rows by `column`.
void SortBlocks(std::vector<SortRow>& rows, RunColumn column, bool skipOnes) {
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
        if (end - s >= 2) BubbleSortRun(std::span<SortRow>(rows.data() + s, end - s), column);
        s = end;
    }
}

}  // namespace

std::vector<SortRow> MakeSortRows(const std::vector<std::string_view>& lines, std::string& keys) {
    size_t total = 0;
    for (const auto line : lines) total += line.size();
    keys.clear();
    keys.reserve(total);
    for (const auto line : lines) keys += Cp1252SortKey(line);

    std::vector<SortRow> rows(lines.size());
    size_t offset = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view key = std::string_view(keys).substr(offset, lines[i].size());
        offset += lines[i].size();
        rows[i].line = i;
        rows[i].day = PackDay(Slice(key, 1, 5));
        rows[i].code = Slice(key, 6, 5);
        rows[i].text = Slice(key, 14, std::string_view::npos);
        rows[i].codeIsOne = ReadsAsOne(Slice(lines[i], 6, 5));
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

void BubbleSortRun(std::span<SortRow> run, RunColumn column) {
    // The bubble sort swaps only rows that are strictly greater, so it is a stable sort.
    if (column == RunColumn::kText)
        std::stable_sort(run.begin(), run.end(),
                         [](const SortRow& a, const SortRow& b) { return a.text < b.text; });
    else
        std::stable_sort(run.begin(), run.end(),
                         [](const SortRow& a, const SortRow& b) { return a.code < b.code; });
}

std::vector<std::size_t> FileOrder(const std::vector<std::string_view>& lines) {
    std::string keys;
    std::vector<SortRow> rows = MakeSortRows(lines, keys);
    QuickSortByDay(rows, 0, static_cast<long>(rows.size()) - 1);
    SortBlocks(rows, RunColumn::kText, false);
    SortBlocks(rows, RunColumn::kCode, true);
    std::vector<std::size_t> order(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) order[i] = rows[i].line;
    return order;
}

}  // namespace vestrino
