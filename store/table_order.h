#pragma once
// The order of the reminder file: by day, each day's lines by text, then the lines of a day
// that are not occurrences ("1") by code.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vestrino {

// A line as the sort moves it around. The fields are compared untrimmed, as the file holds
// them, character by character by Unicode value; the packed keys keep that order.
struct SortRow {
    std::uint64_t day = 0;        // the 5 characters from column 2
    std::uint64_t code = 0;       // the 5 characters from column 7
    std::uint64_t textStart = 0;  // the first 8 characters from column 15
    std::uint32_t line = 0;       // index of the line in the input
    bool codeIsOne = false;       // the code reads as the number 1 (an occurrence)
};

std::vector<SortRow> MakeSortRows(const std::vector<std::string_view>& lines);

// Rows lo..hi (inclusive, from 0) by day, with the program's own quicksort. It is not stable;
// the place it leaves rows of equal day in is part of the file's order.
void QuickSortByDay(std::vector<SortRow>& rows, long lo, long hi);

enum class RunColumn { kText, kCode };
// One run of rows by text or by code, keeping the order of rows that compare equal.
void BubbleSortRun(std::span<SortRow> run, RunColumn column,
                   const std::vector<std::string_view>& lines);

// Compares the texts of two rows as the sort does: <0, 0 or >0.
int CompareSortText(const SortRow& a, const SortRow& b, const std::vector<std::string_view>& lines);
// Sorts with BubbleSortRun each block of two or more consecutive rows of one day (and, when
// `skipOnes`, none of them an occurrence): the text pass, and with `skipOnes` the code pass.
void SortBlocks(std::span<SortRow> rows, RunColumn column, bool skipOnes,
                const std::vector<std::string_view>& lines);

// The same where the program's quicksort cannot decide any place: false, and `order` left
// empty, where it could.
bool FileOrderWithoutQuicksort(const std::vector<std::string_view>& lines,
                               std::vector<std::size_t>& order);

// The whole order: positions of the input lines in file order.
std::vector<std::size_t> FileOrder(const std::vector<std::string_view>& lines);

}  // namespace vestrino
