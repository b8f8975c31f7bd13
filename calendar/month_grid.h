#pragma once
// The month grid: which of the 37 day cells show which day, and which days hold lines.

#include <array>

#include "store/record.h"

namespace vestrino {

inline constexpr int kGridCells = 37;  // seven per row, Sunday first; row 5 has two cells

struct GridCell {
    int day = 0;          // day of the month shown in the cell, 0 for an empty cell
    bool marked = false;  // the table has a line shown on that day
    bool past = false;    // the day lies before today
};

struct MonthGrid {
    std::array<GridCell, kGridCells> cells{};
    int firstCell = 0;  // cell of the 1st of the month
};

// Cell of the 1st of `month` (1..12) of `year`: its weekday, Sunday = cell 0.
int FirstCellOfMonth(int month, int year);

// Fills the grid of `month` (1..12) of `year` from `table`; days before `today` are past.
MonthGrid FillMonthGrid(const ReminderTable& table, int month, int year, int today);

// The cell to pick after filling the grid for `day`: that day's cell when the month has
// such a day, else the 1st of the month; -1 when `day` is 0 (nothing is picked).
int PickCell(const MonthGrid& grid, int day);

}  // namespace vestrino
