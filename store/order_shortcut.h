#pragma once
// The file's order found without the program's quicksort, where the place that quicksort
// leaves rows of one day in cannot show in the file.
//
// The quicksort is not stable, but the text pass orders each day's rows by text after it, so
// its placing survives only among rows of one day with the same text. Even there it shows
// only if an occurrence ("1") is among them or two of them share a code, and then only if
// those rows are not the very same line. Everywhere else any sort by day gives the same file.

#include <span>
#include <string_view>
#include <vector>

#include "store/table_order.h"

namespace vestrino {

// Puts `rows` (made from `lines`) in file order with a linear sort by day, and sorts only the
// days whose rows are not in order already. False where the quicksort's placing could show;
// `rows` are then in no particular order.
bool SortWithoutQuicksort(std::vector<SortRow>& rows, const std::vector<std::string_view>& lines);

// True when the rows of one day (made from `lines`) stand as the file's order leaves them,
// and no placing of the quicksort could show among them.
bool DayInFileOrder(std::span<const SortRow> day, const std::vector<std::string_view>& lines);

}  // namespace vestrino
