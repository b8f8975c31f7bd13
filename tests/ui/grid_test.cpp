/*
 * Checks how the main window draws its month grid and how it moves the selection: which cells hold
 * day numbers, which backgrounds turn grey for days that have lines of their own, the text colours
 * of past, later and picked days, which cells get a frame, and how the month and year buttons
 * carry the picked day. Every test builds the window through the MainWindowTest fixture's Start
 * and reads cells through its helpers. Parameterised suites go over month placements, moves from
 * day 31, frame colours and the contrast of the month buttons.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "appearance/colour.h"
#include "main_window_fixture.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::MainWindowTest;
using testing::TextColorOf;

constexpr int kGrey = static_cast<int>(Rgb(192, 192, 192));
constexpr int kDarkGrey = static_cast<int>(Rgb(96, 96, 96));
// kRed is the text colour of the picked day and of the shown month's button; kWhiteBack is the
// background of every real day cell.
constexpr int kRed = 0xFF;
constexpr int kWhiteBack = 0xFFFFFF;

// A colour as six hex digits, for test names.
std::string HexName(int colour) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(colour));
    return digits;
}

struct Placement {
    // firstCell is the grid index of day 1 and days is the length of the month.
    int month, year, firstCell, days;
};

class CellPlacement : public MainWindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(CellPlacement, DaysFillTheirWeekdayColumnsAndTheRestStaysBare) {
    const Placement p = GetParam();
    Start("");
    cal->ShowMonth(p.month, p.year, 0);
    for (int i = 0; i < kGridCells; ++i) {
        const QLabel* cell = cal->month->dayCells[static_cast<size_t>(i)];
        // Reverses the placement: with firstCell 4, cell 31 gives day 28. Cells outside 1 to days
        // must stay empty, unframed and with no background set, which BackOf reports as -1.
        const int day = i - p.firstCell + 1;
        if (day >= 1 && day <= p.days) {
            EXPECT_EQ(cell->text(), QString::number(day)) << "cell " << i;
            EXPECT_EQ(BackOf(cell), kWhiteBack) << "cell " << i;
        } else {
            EXPECT_EQ(cell->text(), QString()) << "cell " << i;
            EXPECT_EQ(BackOf(cell), -1) << "cell " << i;
            EXPECT_FALSE(Framed(cell)) << "cell " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Months, CellPlacement,
                         ::testing::Values(Placement{2, 2007, 4, 28},   // 28th in cell 31
                                           Placement{12, 2007, 6, 31},  // 31st in cell 36
                                           Placement{2, 2009, 0, 28}),  // starts on a Sunday
                         [](const auto& info) {
                             return "Month" + std::to_string(info.param.month) + "Of" +
                                    std::to_string(info.param.year);
                         });

struct MonthMove {
    int toMonth, pickedDay;
};

class DayThirtyOne : public MainWindowTest, public ::testing::WithParamInterface<MonthMove> {};

// Day 31 is picked in January first. A move to a month that also has a 31st keeps it, and a move
// to any shorter month falls back to day 1 instead of the month's last day.
TEST_P(DayThirtyOne, KeepsTheThirtyFirstOrFallsBackToTheFirst) {
    Start("");
    Selection& sel = state->selection;
    sel.SelectedDay = 31;
    cal->PickMonth(0);
    ASSERT_EQ(sel.SelectedDay, 31);

    // PickMonth is zero-based, so the month number minus one is passed.
    cal->PickMonth(GetParam().toMonth - 1);
    EXPECT_EQ(sel.SelectedMonth, GetParam().toMonth);
    EXPECT_EQ(sel.SelectedDay, GetParam().pickedDay);
    // The selected cell, the day number and the red frame must all follow the new day together.
    EXPECT_EQ(sel.SelectedCell, cal->monthGrid().firstCell + GetParam().pickedDay - 1);
    EXPECT_EQ(sel.SelectedDayNumber, DayNumber(2007, GetParam().toMonth, GetParam().pickedDay));
    EXPECT_EQ(TextColorOf(CellOfDay(GetParam().pickedDay)), kRed);
    EXPECT_TRUE(Framed(CellOfDay(GetParam().pickedDay)));
}

INSTANTIATE_TEST_SUITE_P(Moves, DayThirtyOne,
                         ::testing::Values(MonthMove{4, 1}, MonthMove{2, 1}, MonthMove{3, 31},
                                           MonthMove{12, 31}),
                         [](const auto& info) {
                             return "ToMonth" + std::to_string(info.param.toMonth) + "PicksDay" +
                                    std::to_string(info.param.pickedDay);
                         });

// The year buttons change only the year: the picked day number moves from 15 March 2007 to 15
// March 2008, and the March button stays red throughout.
TEST_F(MainWindowTest, YearButtonsKeepTheMonthAndItsRedButton) {
    Start(DataLine(DayNumber(2007, 3, 20), "1", "Dentist"));
    cal->NextYear();
    EXPECT_EQ(state->selection.SelectedYear, 2008);
    EXPECT_EQ(cal->month->yearLabel->text(), QStringLiteral("2008"));
    EXPECT_EQ(state->selection.SelectedDayNumber, DayNumber(2008, 3, 15));
    EXPECT_EQ(TextColorOf(cal->month->monthButtons[2]), kRed);
    cal->PreviousYear();
    // Two steps back from 2008 reach 2006, which shows that each press moves exactly one year.
    cal->PreviousYear();
    EXPECT_EQ(cal->month->yearLabel->text(), QStringLiteral("2006"));
    EXPECT_EQ(TextColorOf(cal->month->monthButtons[2]), kRed);
    EXPECT_EQ(state->selection.SelectedMonth, 3);
}

// 10 March 2007 holds only a preview (of the 12th), 12 March an occurrence, 16 March a lone
// line; 20 March 2006 is the same month of another year. Today is 15 March 2007.
std::string MarkedMarch() {
    return DataLine(DayNumber(2006, 3, 20), "1", "Last year") +
           DataLine(DayNumber(2007, 3, 10), FiveDigits(DayNumber(2007, 3, 12)), "Dentist") +
           DataLine(DayNumber(2007, 3, 12), "1", "Dentist") +
           DataLine(DayNumber(2007, 3, 16), "", "Lone\t");
}

// Only days with lines of their own date turn grey. Day 10 holds only a preview and is still grey,
// while the line of 20 March 2006 must not mark 20 March 2007.
TEST_F(MainWindowTest, OnlyDaysWithLinesOfThatVeryDateAreGrey) {
    Start(MarkedMarch());
    for (int day = 1; day <= 31; ++day) {
        const bool marked = day == 10 || day == 12 || day == 16;
        EXPECT_EQ(BackOf(CellOfDay(day)), marked ? kGrey : kWhiteBack) << "day " << day;
    }
}

TEST_F(MainWindowTest, PastDaysAreDarkGreyTodayAndLaterTakeTheFontColour) {
    Start(MarkedMarch());
    const int fontColour = static_cast<int>(Rgb(0, 0, 128));
    // The colour is set before ShowMonth so that the redraw uses it.
    state->settings.userFontColor.Set(fontColour);
    state->selection.SelectedDay = 20;
    cal->ShowMonth(3, 2007, 20);
    for (int day = 1; day <= 31; ++day) {
        // Day 20 is picked and so red; days before today, the 15th, are dark grey; today and later
        // take the font colour.
        const int expected = day == 20 ? kRed : day < 15 ? kDarkGrey : fontColour;
        EXPECT_EQ(TextColorOf(CellOfDay(day)), expected) << "day " << day;
    }
    PickDay(10);  // the previous pick takes its own colour back
    EXPECT_EQ(TextColorOf(CellOfDay(20)), fontColour);
    EXPECT_EQ(TextColorOf(CellOfDay(10)), kRed);
    PickDay(16);
    EXPECT_EQ(TextColorOf(CellOfDay(10)), kDarkGrey);
}

class BorderRule : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// The picked day is always framed. Other marked days are framed only when the shapes colour is the
// same grey as the marked backgrounds, so a grey cell still stands out on a grey frame.
TEST_P(BorderRule, GreyCellsAreFramedOnlyOnAGreyGridFrame) {
    Start(MarkedMarch());
    const int shapes = GetParam();
    state->settings.shapesColor.Set(shapes);
    cal->ShowMonth(3, 2007, 15);
    PickDay(16);
    PickDay(12);  // 16 is put back, 12 is picked
    for (int day = 1; day <= 31; ++day) {
        const bool marked = day == 10 || day == 16;
        // Day 12 is marked but picked, so it is framed whatever the colour; day 16 was picked and
        // then put back, so only the grey rule can frame it.
        const bool framed = day == 12 || (marked && shapes == kGrey);
        EXPECT_EQ(Framed(CellOfDay(day)), framed) << "day " << day;
    }
}

INSTANTIATE_TEST_SUITE_P(ShapesColours, BorderRule,
                         ::testing::Values(kGrey, 0x94CFFF, static_cast<int>(Rgb(50, 50, 50))),
                         [](const auto& info) { return "Shapes" + HexName(info.param); });

struct ButtonText {
    int shapes, text;
};

class MonthButtons : public MainWindowTest, public ::testing::WithParamInterface<ButtonText> {};

// The month buttons' text must contrast with the shapes colour: light 0x94CFFF gives black text
// and dark Rgb(50, 50, 50) gives white. The shown month, index 5 or June, is red instead and must
// not look pressed.
TEST_P(MonthButtons, ContrastWithTheShapesColourAndTheShownMonthIsRed) {
    Start("");
    state->settings.shapesColor.Set(GetParam().shapes);
    cal->PickMonth(5);
    EXPECT_EQ(state->appearance.ShapesTextColor, GetParam().text);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(TextColorOf(cal->month->monthButtons[static_cast<size_t>(i)]),
                  i == 5 ? kRed : GetParam().text)
            << "button " << i;
    EXPECT_FALSE(cal->month->monthButtons[5]->isDown());
}

INSTANTIATE_TEST_SUITE_P(ShapesColours, MonthButtons,
                         ::testing::Values(ButtonText{0x94CFFF, 0},
                                           ButtonText{static_cast<int>(Rgb(50, 50, 50)), 0xFFFFFF}),
                         [](const auto& info) { return "Shapes" + HexName(info.param.shapes); });

}  // namespace
}  // namespace vestrino
