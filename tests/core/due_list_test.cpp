/*
 * Covers when the start-up pop-up shows and which lines it lists. CountPopupRun takes the stored
 * day and show count, a per-day limit and today's day number, and returns whether to show plus the
 * count to store. StartUp writes that result back into PopupSettings, so repeated calls act like
 * repeated start-ups. SelectDueLines picks today's lines and late lines for the days since the
 * last pop-up, and DueHeading builds each entry's heading.
 */
#include "popup/due_list.h"

#include <gtest/gtest.h>

#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

const WeekdayNames kNames = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

// Settings lines 3 and 4 as the pop-up leaves them after each start-up.
struct PopupSettings {
    int countDay;
    int showCount;
};

// Stores today and the returned count, the same as the settings being saved after each start-up.
bool StartUp(PopupSettings& settings, int bootShowCount, int today) {
    const PopupRunCount run =
        CountPopupRun(settings.countDay, settings.showCount, bootShowCount, today);
    settings = {today, run.showCount};
    return run.show;
}

// A stored day four days back starts the count again. With a limit of 3, the first three start-ups
// of the day show and the fourth does not; the stored count is 0 after the first and 3 after the
// fourth, and it stays at 3. A new day shows again with the count back at 0. With a limit of 1,
// only the first start-up shows.
TEST(PopupRunCount, ShowsOnTheFirstStartUpsOfEachDay) {
    const int day = DayNumber(2008, 1, 3);
    PopupSettings settings{day - 4, 3};
    EXPECT_TRUE(StartUp(settings, 3, day));
    EXPECT_EQ(settings.showCount, 0);
    EXPECT_TRUE(StartUp(settings, 3, day));
    EXPECT_TRUE(StartUp(settings, 3, day));
    EXPECT_FALSE(StartUp(settings, 3, day));
    EXPECT_EQ(settings.showCount, 3);
    EXPECT_FALSE(StartUp(settings, 3, day));
    EXPECT_EQ(settings.showCount, 3);
    EXPECT_TRUE(StartUp(settings, 3, day + 1));  // next day starts again
    EXPECT_EQ(settings.showCount, 0);

    PopupSettings once{day - 1, 0};
    EXPECT_TRUE(StartUp(once, 1, day));
    EXPECT_FALSE(StartUp(once, 1, day));
}

// A stored day later than today means the clock was set back. The stored count is neither reset to
// 0 nor raised, so a count of 2 under a limit of 3 still shows, and a count of 3 does not.
TEST(PopupRunCount, ClockSetBackNeitherResetsNorRaises) {
    const int day = DayNumber(2008, 1, 3);
    EXPECT_EQ(CountPopupRun(day + 2, 2, 3, day).showCount, 2);
    EXPECT_TRUE(CountPopupRun(day + 2, 2, 3, day).show);
    EXPECT_EQ(CountPopupRun(day + 2, 3, 3, day).showCount, 3);
    EXPECT_FALSE(CountPopupRun(day + 2, 3, 3, day).show);
}

class DueLines : public ::testing::Test {
  protected:
    // Day 39450 matches the date in the comment: 39156 + 294 days from 15 March 2007.
    static constexpr int kToday = 39450;  // Thursday 3 January 2008

    static Record Row(int offset, const std::string& code, const std::string& text) {
        return RowOfFields(FiveDigits(kToday + offset), code, text);
    }

    // Rows run from five days back to two days ahead. The last row, back on today, comes after
    // later days, so the walk stops before it.
    const ReminderTable table_ = {
        Row(-5, "1", "five ago"),
        Row(-4, "0", "four ago\t"),
        Row(-3, "1", "three ago"),
        Row(-2, "1", "two ago"),
        Row(-1, "1", "yesterday"),
        Row(0, "1", "today"),
        Row(0, "", "today lone\t"),
        Row(0, FiveDigits(kToday + 1), "tomorrow"),  // preview of tomorrow's line
        Row(1, "1", "tomorrow"),
        Row(2, "1", "after tomorrow"),
        Row(0, "1", "past the end"),  // out of order: the walk has stopped
    };

    // Joins each heading and its text with " | ", so one string comparison checks both.
    std::vector<std::string> Headings(int daysSinceLastPopup, bool ukDates = false) const {
        std::vector<std::string> lines;
        for (const DueEntry& e : SelectDueLines(table_, kToday, daysSinceLastPopup))
            lines.push_back(DueHeading(e, ukDates, kNames) + " | " + e.record.text);
        return lines;
    }
};

// Today's set holds the two rows on today and the preview of tomorrow. Tomorrow's own occurrence
// row and the out-of-order last row are never listed. A gap of 0, 1 or a negative number adds no
// late lines. A gap of d adds rows from d - 1 days back up to yesterday. So 2 adds only yesterday,
// and 5 adds four days back to yesterday, leaving out "five ago". A code of "0" is listed like
// "1".
TEST_F(DueLines, SelectionByLastRun) {
    const std::vector<std::string> today = {
        "Reminder for Today 1/3/08 | today",
        "Reminder for Today 1/3/08 | today lone\t",
        "Preview for Friday 1/4/08 | tomorrow",
    };
    // Late lines come first, ahead of today's set.
    auto withLate = [&today](std::vector<std::string> late) {
        late.insert(late.end(), today.begin(), today.end());
        return late;
    };
    struct Case {
        int daysSinceLastPopup;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, today},
        {0, today},
        {-3, today},  // clock set back
        {2, withLate({"LATE Reminder for 1/2/08 | yesterday"})},
        {5,
         withLate({"LATE Reminder for 12/30/07 | four ago\t",
                   "LATE Reminder for 12/31/07 | three ago", "LATE Reminder for 1/1/08 | two ago",
                   "LATE Reminder for 1/2/08 | yesterday"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Headings(c.daysSinceLastPopup), c.expected) << c.daysSinceLastPopup;
}

// A preview is told by its five-digit code, whatever the first digit: in 1927-1954 the day
// numbers start with 1, after November 2036 with 5.
TEST(DueHeading, PreviewsOfEveryEraAreHeadedAsPreviews) {
    struct Case {
        int occurrence;
        const char* expected;
    };
    const Case cases[] = {
        {DayNumber(1950, 3, 3), "Preview for Friday 3/3/50"},
        {DayNumber(1927, 5, 20), "Preview for Friday 5/20/27"},
        {DayNumber(2008, 1, 4), "Preview for Friday 1/4/08"},
        {DayNumber(2040, 3, 2), "Preview for Friday 3/2/40"},
    };
    for (const Case& c : cases) {
        // Each preview sits on the day before its occurrence and carries the occurrence's five
        // digits as its code. Day numbers from every era are used, starting with 1 in 1950 and
        // 1927 and with 5 in 2040.
        const DueEntry preview{
            RowOfFields(FiveDigits(c.occurrence - 1), FiveDigits(c.occurrence), "x"), false};
        EXPECT_EQ(DueHeading(preview, false, kNames), c.expected);
    }
    const int day = DayNumber(1950, 3, 3);
    // A row on its own day with code "1", "0" or empty is headed "Reminder for Today", whatever
    // its code.
    for (const char* code : {"1", "0", ""}) {
        const DueEntry occurrence{RowOfFields(FiveDigits(day), code, "x"), false};
        EXPECT_EQ(DueHeading(occurrence, false, kNames), "Reminder for Today 3/3/50") << code;
    }
}

TEST_F(DueLines, UkHeadings) {
    // With UK dates, the late line, today's lines and the preview all switch to day/month order.
    EXPECT_EQ(Headings(2, true), (std::vector<std::string>{
                                     "LATE Reminder for 2/1/08 | yesterday",
                                     "Reminder for Today 3/1/08 | today",
                                     "Reminder for Today 3/1/08 | today lone\t",
                                     "Preview for Friday 4/1/08 | tomorrow",
                                 }));
}

}  // namespace
}  // namespace vestrino
