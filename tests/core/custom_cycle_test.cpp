/*
 * Tests the custom cycle rules: the defaults, how the window's values become a cycle, the silent
 * and the announced correction of the interval when the days per cycle would reach it, the least
 * interval per unit, and the summary label and sentence.
 */
#include "scheduling/custom_cycle.h"

#include <gtest/gtest.h>

namespace vestrino {
namespace {

// The three messages differ only in the unit's name and are compared as exact text.
const char* const kDaysMessage =
    "'Consecutive days per cycle must be less than 'Days between cycles', otherwise reminder "
    "cycles will have no separation or will overlap.";
const char* const kWeeksMessage =
    "'Consecutive days per cycle must be less than 'Weeks between cycles', otherwise reminder "
    "cycles will have no separation or will overlap.";
const char* const kMonthsMessage =
    "'Consecutive days per cycle must be less than 'Months between cycles', otherwise reminder "
    "cycles will have no separation or will overlap.";

TEST(CustomCycle, StartUpAndWindowValues) {
    EXPECT_EQ(CustomCycle{}, (CustomCycle{1, 1, 1, 0, kCycleDays}));
    const CustomWindowValues window;
    EXPECT_EQ(window.unit, kNoCycleUnit);
    // The window's values come unit first; the cycle holds the unit last.
    EXPECT_EQ(CycleFromWindow({kCycleWeeks, 3, 2, 5, 4}), (CustomCycle{3, 2, 5, 4, kCycleWeeks}));
}

TEST(CustomCycle, DaysPerCycleChangeCorrectsTheIntervalSilently) {
    struct Case {
        int unit, h, x, expected;
    };
    // Each case is unit, days per cycle H, interval X, expected interval. Days raise X to H+1 once
    // H reaches X (5,4 gives 6); weeks once H reaches 7X (7,1 gives 2; 20,2 gives 3); months only
    // once H passes 30X (31,1 gives 2, 30,1 stays 1); no unit changes nothing.
    const Case cases[] = {
        {kCycleDays, 5, 4, 6},     {kCycleDays, 4, 4, 5},    {kCycleDays, 3, 4, 4},
        {kCycleWeeks, 7, 1, 2},    {kCycleWeeks, 6, 1, 1},   {kCycleWeeks, 20, 2, 3},
        {kCycleMonths, 31, 1, 2},  {kCycleMonths, 30, 1, 1}, {kCycleMonths, 61, 2, 3},
        {kNoCycleUnit, 200, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalAfterDaysPerCycleChange(c.unit, c.h, c.x), c.expected)
            << c.unit << " H=" << c.h << " X=" << c.x;
    }
}

// The arguments are unit, days per cycle and the new interval; a correction comes with its message
// and the raised interval.
TEST(CustomCycle, IntervalChangeChecksWithTheirMessages) {
    // Days: H = 3, the bar moved from 4 to 3.
    IntervalCheck check = CheckIntervalChange(kCycleDays, 3, 3);
    EXPECT_TRUE(check.corrected);
    EXPECT_EQ(check.message, kDaysMessage);
    EXPECT_EQ(check.interval, 4);
    // The correction's own change finds nothing.
    EXPECT_FALSE(CheckIntervalChange(kCycleDays, 3, 4).corrected);
    // Only equality is reported for days (the silent check covers the rest).
    EXPECT_FALSE(CheckIntervalChange(kCycleDays, 5, 3).corrected);

    check = CheckIntervalChange(kCycleWeeks, 14, 2);
    EXPECT_TRUE(check.corrected);
    EXPECT_EQ(check.message, kWeeksMessage);
    EXPECT_EQ(check.interval, 3);
    EXPECT_FALSE(CheckIntervalChange(kCycleWeeks, 13, 2).corrected);

    check = CheckIntervalChange(kCycleMonths, 31, 1);
    EXPECT_TRUE(check.corrected);
    EXPECT_EQ(check.message, kMonthsMessage);
    EXPECT_EQ(check.interval, 2);
    EXPECT_FALSE(CheckIntervalChange(kCycleMonths, 30, 1).corrected);
    EXPECT_FALSE(CheckIntervalChange(kCycleMonths, 31, 2).corrected);

    // Without a unit nothing is checked and the interval is kept.
    check = CheckIntervalChange(kNoCycleUnit, 3, 3);
    EXPECT_FALSE(check.corrected);
    EXPECT_EQ(check.interval, 3);
}

// Days need an interval of at least 2, weeks and months 1.
TEST(CustomCycle, IntervalMinimumPerUnit) {
    EXPECT_EQ(IntervalMinimum(kCycleDays), 2);
    EXPECT_EQ(IntervalMinimum(kCycleWeeks), 1);
    EXPECT_EQ(IntervalMinimum(kCycleMonths), 1);
}

// Without a unit no summary is built. The length in the sentence is the interval times the fourth
// window value: 2 x 1 = 2 days, 10 x 3 = 30 days, 2 x 3 = 6 weeks.
TEST(CustomCycle, Summaries) {
    EXPECT_FALSE(BuildCustomSummary(CustomWindowValues{}).has_value());

    // The window's design values with days chosen.
    auto summary = BuildCustomSummary({kCycleDays, 1, 2, 1, 0});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->interval, 2);
    EXPECT_EQ(summary->label, "Every 2 Days");
    EXPECT_EQ(summary->sentence,
              "Every 2 DAYS, for 2 days, reminders will be displayed for 1 day(s).   Previews "
              "will be displayed for 0 day(s) before each set of reminders starts.");

    summary = BuildCustomSummary({kCycleDays, 2, 10, 3, 1});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->label, "Every 10 Days");
    EXPECT_EQ(summary->sentence,
              "Every 10 DAYS, for 30 days, reminders will be displayed for 2 day(s).   Previews "
              "will be displayed for 1 day(s) before each set of reminders starts.");

    // Days: a cycle as long as its interval is silently corrected first.
    summary = BuildCustomSummary({kCycleDays, 5, 4, 2, 0});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->interval, 6);
    EXPECT_EQ(summary->label, "Every 6 Days");

    summary = BuildCustomSummary({kCycleWeeks, 1, 2, 3, 0});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->label, "Every 2 Weeks");
    EXPECT_EQ(summary->sentence,
              "Every 2 WEEKS, for 6 weeks, reminders will be displayed for 1 day(s).   Previews "
              "will be displayed for 0 day(s) before each set of reminders starts.");

    // 365 x 365 is past 16 bits.
    summary = BuildCustomSummary({kCycleMonths, 1, 365, 365, 14});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->label, "Every 365 Months");
    EXPECT_EQ(summary->sentence,
              "Every 365 MONTHS, for 133225 months, reminders will be displayed for 1 day(s).   "
              "Previews will be displayed for 14 day(s) before each set of reminders starts.");
}

}  // namespace
}  // namespace vestrino
