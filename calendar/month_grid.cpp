#include "calendar/month_grid.h"

#include <string>

#include "store/day_number.h"

namespace vestrino {
namespace {

// The marking walk starts at the first row that falls in the shown month of any year
// (row 1 when none does): the table is in day order, so nothing of the month lies
// earlier.
size_t StartRow(const ReminderTable& table, int month) {
    for (size_t i = 0; i < table.size(); ++i)
        if (DateOf(table[i].showDay).month == month) return i;
    return 0;
}

}  // namespace

int FirstCellOfMonth(int month, int year) {
    return Weekday(DayNumber(year, month, 1)) - 1;
}

MonthGrid FillMonthGrid(const ReminderTable& table, int month, int year, int today) {
    MonthGrid grid;
    grid.firstCell = FirstCellOfMonth(month, year);
    const int dayCount = DaysInMonth(year, month);

    // A day is marked when, walking from the start row, a row of that day comes before
    // any row of a later day. The days are taken in rising
    // order and every row a day's walk passes is no later than that day, so the next day's
    // walk can go on where this one stopped: one pass over the table per month.
    //
    // On a table in day order this is simply "some row has that day": every row of the day
    // lies at or after the start row (it falls in the shown month) and before any later
    // row. On a table out of order (a file of two lines is never sorted, a hand-edited
    // file is loaded as it stands) a later row between the start row and the day's row
    // hides the day, while a later row before the start row does not.
    size_t row = StartRow(table, month);
    for (int day = 1; day <= dayCount; ++day) {
        GridCell& cell = grid.cells[static_cast<size_t>(grid.firstCell + day - 1)];
        const int dayNumber = DayNumber(year, month, day);
        cell.day = day;
        cell.past = dayNumber < today;
        for (; row < table.size(); ++row) {
            if (table[row].showDay > dayNumber) break;
            if (table[row].showDay == dayNumber) cell.marked = true;
        }
    }
    return grid;
}

int PickCell(const MonthGrid& grid, int day) {
    if (day == 0) return -1;
    const int cell = grid.firstCell + day - 1;
    if (cell >= 0 && cell < kGridCells && grid.cells[static_cast<size_t>(cell)].day != 0)
        return cell;
    return grid.firstCell;
}

}  // namespace vestrino
