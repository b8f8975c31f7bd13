/*
 * Checks how one day's rows become the listing text and how the record browser heads and positions
 * rows. ListDay takes the table, the day, whether that day is marked, today's day number, the
 * UK-date flag and the weekday names, and returns a kind plus text. Each listed line is followed
 * by a blank line, and a preview gets a "Preview for" heading with the short weekday and date of
 * the day it announces. BrowserDateLine and EditStartRow are checked against the same kind of
 * rows.
 */
#include "calendar/day_listing.h"

#include <gtest/gtest.h>

#include "calendar/record_browser.h"
#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

// Full names, then short names, each list starting with Sunday.
const WeekdayNames kNames = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
};

// Builds a record from a day number, a code and a text. The code is "1", "0", empty, or the five
// digits of the day that a preview announces.
Record Row(int day, const std::string& code, const std::string& text) {
    return RowOfFields(FiveDigits(day), code, text);
}

constexpr int kJan5 = 39087;  // Friday 5 January 2007
constexpr int kJan8 = 39090;  // Monday 8 January 2007

// The row for the day before is skipped, and the day's three rows come out in table order. The
// preview of 8 January is headed "Mon 1/8/07" in US month/day order and "Mon 8/1/07" in UK
// day/month order. The trailing tab of "Call Bob\t" stays in the text.
TEST(DayListing, ListsTheDaysLinesInTableOrder) {
    const ReminderTable table = {
        Row(kJan5 - 1, "1", "Day before"),
        Row(kJan5, "", "Call Bob\t"),
        Row(kJan5, FiveDigits(kJan8), "Dentist"),
        Row(kJan5, "1", "Meeting"),
        Row(kJan8, "1", "Dentist"),
    };
    const std::string expectedUsa =
        "Call Bob\t\r\n\r\n"
        "Preview for Mon 1/8/07\r\nDentist\r\n\r\n"
        "Meeting\r\n\r\n";
    const std::string expectedUk =
        "Call Bob\t\r\n\r\n"
        "Preview for Mon 8/1/07\r\nDentist\r\n\r\n"
        "Meeting\r\n\r\n";
    const DayListing usa = ListDay(table, kJan5, true, kJan5, false, kNames);
    EXPECT_EQ(usa.kind, ListingKind::Reminders);
    EXPECT_EQ(usa.text, expectedUsa);
    EXPECT_EQ(ListDay(table, kJan5, true, kJan5, true, kNames).text, expectedUk);
}

// Day 50045 starts with 5 rather than 3, yet its five-digit code is still read as a preview.
TEST(DayListing, PreviewsAfter2036AreListedAsPreviews) {
    const int jan2 = DayNumber(2037, 1, 2);
    const int jan5 = DayNumber(2037, 1, 5);  // a Monday, day number 50045
    const ReminderTable table = {Row(jan2, FiveDigits(jan5), "Far off")};
    EXPECT_EQ(ListDay(table, jan2, true, jan2, false, kNames).text,
              "Preview for Mon 1/5/37\r\nFar off\r\n\r\n");
}

TEST(DayListing, StopsAtTheFirstLaterRow) {
    // Out of order: the later row ends the listing before the day's second line.
    const ReminderTable table = {
        Row(kJan5, "1", "First"),
        Row(kJan8, "1", "Later"),
        Row(kJan5, "1", "Hidden"),
    };
    // Only "First" is listed, because row 2 is later than the day and ends the walk before row 3.
    EXPECT_EQ(ListDay(table, kJan5, true, kJan5, false, kNames).text, "First\r\n\r\n");
}

// An unmarked day before today gives PastDate. An unmarked day on or after today gives the create
// hint: kJan5 + 3 is three days after a today of kJan5. The rows of the table are not listed for
// an unmarked day.
TEST(DayListing, UnmarkedDaysShowAHint) {
    const ReminderTable table = {Row(kJan5, "1", "Meeting")};
    const DayListing past = ListDay(table, kJan5, false, kJan5 + 1, false, kNames);
    EXPECT_EQ(past.kind, ListingKind::PastDate);
    EXPECT_EQ(past.text, "Past date");
    const DayListing today = ListDay(table, kJan5, false, kJan5, false, kNames);
    EXPECT_EQ(today.kind, ListingKind::CreateHint);
    EXPECT_EQ(today.text, "Double click a date\r\nto create a Reminder");
    EXPECT_EQ(ListDay(table, kJan5 + 3, false, kJan5, false, kNames).kind, ListingKind::CreateHint);
    // A marked past day is listed.
    EXPECT_EQ(ListDay(table, kJan5, true, kJan5 + 1, false, kNames).text, "Meeting\r\n\r\n");
}

// Occurrence codes "1", "0" and "" all give the full weekday and the date. A preview gives its own
// date, then "Preview - " with the short weekday and the date it announces.
TEST(RecordBrowser, DateLines) {
    struct Case {
        Record record;
        bool ukDates;
        const char* expected;
    };
    const int jan2 = DayNumber(2037, 1, 2);
    const Case cases[] = {
        {Row(kJan8, "1", "Dentist"), false, "Monday 1/8/07"},
        {Row(kJan8, "1", "Dentist"), true, "Monday 8/1/07"},
        {Row(kJan5, "0", "Alone\t"), false, "Friday 1/5/07"},
        {Row(kJan5, "", "Alone\t"), false, "Friday 1/5/07"},
        {Row(kJan5, FiveDigits(kJan8), "Dentist"), false, "1/5/07: Preview - Mon 1/8/07"},
        {Row(kJan5, FiveDigits(kJan8), "Dentist"), true, "5/1/07: Preview - Mon 8/1/07"},
        {Row(jan2, FiveDigits(jan2 + 3), "Far off"), false, "1/2/37: Preview - Mon 1/5/37"},
    };
    for (const Case& c : cases) EXPECT_EQ(BrowserDateLine(c.record, c.ukDates, kNames), c.expected);
}

// Rows are 1-based. EditStartRow returns the first row on the day if there is one. Otherwise it
// returns the row just before the first later row, and 1 when the first row is already later, when
// nothing is on or after the day, or when the table is empty. Trace: kJan8 - 1 equals kJan5 + 2,
// which is row 2's day, so the result is 2. kJan5 + 1 has no row, and the first later row is row
// 2, so the result is 1.
TEST(RecordBrowser, EditModeStartRow) {
    const ReminderTable table = {
        Row(kJan5, "1", "a"),
        Row(kJan5 + 2, "1", "b"),
        Row(kJan8, "1", "c"),
        Row(kJan8, "1", "d"),
    };
    EXPECT_EQ(EditStartRow(table, kJan8), 3);      // first row of the day
    EXPECT_EQ(EditStartRow(table, kJan5 + 1), 1);  // the row before the first later one
    EXPECT_EQ(EditStartRow(table, kJan8 - 1), 2);
    EXPECT_EQ(EditStartRow(table, kJan5 - 1), 1);  // the first row is already later
    EXPECT_EQ(EditStartRow(table, kJan8 + 1), 1);  // nothing on or after the day
    EXPECT_EQ(EditStartRow({}, kJan8), 1);
}

}  // namespace
}  // namespace vestrino
