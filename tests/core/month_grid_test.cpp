#include "calendar/month_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

Record Row(int day, const std::string& code = "1", const std::string& text = "x") {
    return RowOfFields(FiveDigits(day), code, text);
}

TEST(MonthGrid, PlacesDaysUnderTheirWeekdays) {
    struct Case {
        int month, year, firstCell, lastDay, lastCell;
    };
    const Case cases[] = {
        {2, 2007, 4, 28, 31},   // starts on a Thursday
        {12, 2007, 6, 31, 36},  // starts on a Saturday and fills the last cell
        {2, 2009, 0, 28, 27},   // starts on a Sunday
        {2, 2008, 5, 29, 33},   // leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 10000 + c.year);
        const MonthGrid grid = FillMonthGrid({}, c.month, c.year, 0);
        EXPECT_EQ(grid.firstCell, c.firstCell);
        for (int k = 0; k < kGridCells; ++k) {
            const bool inMonth = k >= c.firstCell && k <= c.lastCell;
            EXPECT_EQ(grid.cells[k].day, inMonth ? k - c.firstCell + 1 : 0) << "cell " << k;
        }
        EXPECT_EQ(grid.cells[c.lastCell].day, c.lastDay);
    }
}

TEST(MonthGrid, PickKeepsTheDayOrFallsBackToTheFirst) {
    const MonthGrid april = FillMonthGrid({}, 4, 2007, 0);  // 30 days, 1st in cell 0
    const MonthGrid may = FillMonthGrid({}, 5, 2007, 0);    // 31 days, 1st in cell 2
    const MonthGrid february = FillMonthGrid({}, 2, 2007, 0);
    EXPECT_EQ(PickCell(april, 31), 0);
    EXPECT_EQ(PickCell(april, 30), 29);
    EXPECT_EQ(PickCell(may, 31), 32);
    EXPECT_EQ(PickCell(february, 29), 4);
    EXPECT_EQ(PickCell(february, 28), 31);
    EXPECT_EQ(PickCell(may, 0), -1);
}

TEST(MonthGrid, MarksDaysWithAnyKindOfLineAndFlagsThePast) {
    const int feb1 = DayNumber(2007, 2, 1);
    const ReminderTable table = {
        Row(DayNumber(2006, 2, 10)),          // same month, earlier year
        Row(feb1 + 2, FiveDigits(feb1 + 4)),  // a preview alone on the 3rd
        Row(feb1 + 4, "1"),                   // its occurrence
        Row(feb1 + 9, "", "lone\t"),          // plain lone line
        Row(feb1 + 27, "0", "one day\t"),     // the 28th
        Row(DayNumber(2008, 2, 10)),          // same month, later year
    };
    const int today = feb1 + 4;
    const MonthGrid grid = FillMonthGrid(table, 2, 2007, today);
    for (int day = 1; day <= 28; ++day) {
        const GridCell& cell = grid.cells[grid.firstCell + day - 1];
        const bool marked = day == 3 || day == 5 || day == 10 || day == 28;
        EXPECT_EQ(cell.marked, marked) << "day " << day;
        EXPECT_EQ(cell.past, day < 5) << "day " << day;
    }
}

// The marking exactly as the grid describes it: from the first row of the month (of any
// year), each day scans until a later row and is marked by an equal one.
std::array<bool, 32> MarkedByRowScan(const ReminderTable& table, int month, int year) {
    size_t start = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (DateOf(table[i].showDay).month == month) {
            start = i;
            break;
        }
    }
    std::array<bool, 32> marked{};
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        const int d = DayNumber(year, month, day);
        for (size_t i = start; i < table.size(); ++i) {
            if (table[i].showDay > d) break;
            if (table[i].showDay == d) {
                marked[day] = true;
                break;
            }
        }
    }
    return marked;
}

std::array<bool, 32> MarkedInGrid(const ReminderTable& table, int month, int year) {
    const MonthGrid grid = FillMonthGrid(table, month, year, 0);
    std::array<bool, 32> marked{};
    for (const GridCell& cell : grid.cells)
        if (cell.day != 0) marked[cell.day] = cell.marked;
    return marked;
}

TEST(MonthGrid, OutOfOrderTableMarksLikeTheRowScan) {
    const int mar5 = DayNumber(2007, 3, 5);
    const Record laterMonth = Row(DayNumber(2007, 4, 2));
    struct Case {
        const char* name;
        ReminderTable table;
        bool marked;  // is 5 March marked
    };
    const Case cases[] = {
        // The walk starts at the first March row, so a later row before it hides nothing.
        {"later row before the start row", {laterMonth, Row(mar5)}, true},
        // A later row between the start row and the day's row ends the walk first.
        {"later row after the start row",
         {Row(DayNumber(2005, 3, 1)), laterMonth, Row(mar5)},
         false},
        {"later row after the day's row", {Row(mar5), laterMonth}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkedInGrid(c.table, 3, 2007)[5], c.marked) << c.name;
        EXPECT_EQ(MarkedByRowScan(c.table, 3, 2007)[5], c.marked) << c.name;
    }
}

TEST(MonthGrid, RandomTablesMarkLikeTheRowScan) {
    std::mt19937 random(20070305);
    const int base = DayNumber(2006, 12, 1);
    for (int round = 0; round < 300; ++round) {
        ReminderTable table;
        const int rows = static_cast<int>(random() % 40);
        for (int i = 0; i < rows; ++i)
            table.push_back(Row(base + static_cast<int>(random() % 500)));
        const bool sorted = round % 2 == 0;
        if (sorted)
            std::sort(table.begin(), table.end(),
                      [](const Record& a, const Record& b) { return a.showDay < b.showDay; });
        const int month = 1 + static_cast<int>(random() % 12);
        const int year = 2007;
        const std::array<bool, 32> marked = MarkedInGrid(table, month, year);
        ASSERT_EQ(marked, MarkedByRowScan(table, month, year)) << "round " << round;
        if (!sorted) continue;
        // In day order the walk marks exactly the days that have a row.
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const int d = DayNumber(year, month, day);
            const bool any = std::any_of(table.begin(), table.end(),
                                         [&d](const Record& r) { return r.showDay == d; });
            ASSERT_EQ(marked[day], any) << "round " << round << " day " << day;
        }
    }
}

}  // namespace
}  // namespace vestrino
