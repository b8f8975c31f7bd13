// The main window's work on a full reminder file: filling a month and one search press.

#include <benchmark/benchmark.h>

#include <string>

#include "calendar/day_listing.h"
#include "calendar/month_grid.h"
#include "calendar/search.h"
#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

constexpr int kFullFile = 32767;

// A full file in day order: three lines a day from 1 January 2000 on (about 30 years), an
// occurrence, a preview and a lone line; only the last line holds the word "needle".
const ReminderTable& FullTable() {
    static const ReminderTable table = [] {
        ReminderTable t;
        const int first = DayNumber(2000, 1, 1);
        for (int i = 0; i < kFullFile; ++i) {
            const int day = first + i / 3;
            const std::string n = std::to_string(i);
            switch (i % 3) {
                case 0:
                    t.push_back(
                        RowOfFields(FiveDigits(day), "", "Call the garage about car " + n + "\t"));
                    break;
                case 1:
                    t.push_back(RowOfFields(FiveDigits(day), FiveDigits(day + 2),
                                            "Dentist appointment " + n));
                    break;
                default:
                    t.push_back(
                        RowOfFields(FiveDigits(day), "1", "Weekly team meeting, room " + n));
                    break;
            }
        }
        t.back().text = "Return the needle to the shop";
        return t;
    }();
    return table;
}

const WeekdayNames kNames = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

// Grid and listing of the picked day, for a month near the start and at the end of the file.
void FillMonth(benchmark::State& state) {
    const ReminderTable& table = FullTable();
    const CivilDate last = DateOf(table.back().showDay);
    const int month = state.range(0) == 0 ? 1 : last.month;
    const int year = state.range(0) == 0 ? 2000 : last.year;
    const int today = DayNumber(2010, 6, 1);
    for (auto _ : state) {
        const MonthGrid grid = FillMonthGrid(table, month, year, today);
        const int cell = PickCell(grid, 15);
        const int day = DayNumber(year, month, grid.cells[static_cast<size_t>(cell)].day);
        const DayListing listing =
            ListDay(table, day, grid.cells[static_cast<size_t>(cell)].marked, today, false, kNames);
        benchmark::DoNotOptimize(listing.text.data());
    }
}
BENCHMARK(FillMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One press that searches from row 1 and hits on the last row.
void SearchWholeFile(benchmark::State& state) {
    const ReminderTable& table = FullTable();
    for (auto _ : state) {
        ReminderSearch search;
        const SearchResult result = search.FindNext(table, "NEEDLE");
        if (result.row != kFullFile) state.SkipWithError("missed the last row");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(SearchWholeFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vestrino
