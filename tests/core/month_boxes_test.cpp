/*
 * Tests the monthly view. FillMonthDays lays a month's days into `kMonthBoxes` boxes, starting at
 * the box of the weekday of the 1st. BoxOfDay maps a day of the month to its box. BuildMonthBoxes
 * also fills each box's text from a ReminderTable. The remaining checks cover past-day flags
 * relative to a today day number, the month bar wrapping across years between the first and last
 * view years, and the caption, PDF name and page text colour helpers.
 */
#include "monthly/month_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

// Formats the day number with FiveDigits so it can go to RowOfFields as a text field beside the
// code and the reminder text.
Record Row(int day, const std::string& code, const std::string& text) {
    return RowOfFields(FiveDigits(day), code, text);
}

TEST(MonthBoxes, PlacesEachDayUnderItsWeekday) {
    // Worked example: December 2007 has firstBox 6, so its 31st lands in box 6 + 31 - 1 = 36.
    struct Case {
        int month, year, firstBox, lastDay, lastBox;
    };
    const Case cases[] = {
        {7, 2007, 0, 31, 30},   // starts on a Sunday
        {12, 2007, 6, 31, 36},  // 31 days from a Saturday: the last box
        {2, 2009, 0, 28, 27},   // 28 days from a Sunday: the last two rows stay empty
        {2, 2008, 5, 29, 33},   // leap year, from a Friday
    };
    for (const Case& c : cases) {
        // The trace key is month * 10000 + year, for example 122007 for December 2007. It stays
        // unique while the year has at most four digits.
        SCOPED_TRACE(c.month * 10000 + c.year);
        // A today of 0 is passed because this case checks only where days are placed.
        const MonthBoxes month = FillMonthDays(c.month, c.year, 0);
        EXPECT_EQ(month.firstBox, c.firstBox);
        for (int i = 0; i < kMonthBoxes; ++i) {
            const MonthBox& box = month.boxes[static_cast<size_t>(i)];
            // Each box in the month holds day i - firstBox + 1. For February 2008, box 33 gives 33
            // - 5 + 1 = 29. Without reminder rows its text is just that number; every other box
            // has day 0 and an empty text.
            const bool inMonth = i >= c.firstBox && i <= c.lastBox;
            EXPECT_EQ(box.day, inMonth ? i - c.firstBox + 1 : 0) << "box " << i;
            EXPECT_EQ(box.text, inMonth ? std::to_string(box.day) : "") << "box " << i;
        }
        EXPECT_EQ(month.boxes[static_cast<size_t>(c.lastBox)].day, c.lastDay);
        // BoxOfDay must agree with the placement made by FillMonthDays.
        EXPECT_EQ(BoxOfDay(c.month, c.year, c.lastDay), c.lastBox);
    }
}

TEST(MonthBoxes, DaysBeforeTodayArePast) {
    // With the 1st in box 4, day d sits in box 3 + d, so today, the 15th, is box 18.
    const MonthBoxes month = FillMonthDays(3, 2007, DayNumber(2007, 3, 15));  // 1st in box 4
    // Only days strictly before today are past. Today itself and later days are not.
    EXPECT_TRUE(month.boxes[4].past);
    EXPECT_TRUE(month.boxes[4 + 13].past);   // the 14th
    EXPECT_FALSE(month.boxes[4 + 14].past);  // today
    EXPECT_FALSE(month.boxes[4 + 30].past);  // the 31st
}

TEST(MonthBoxes, BoxTextsListOccurrencesAndPreviewsOfTheDay) {
    const int day12 = DayNumber(2007, 3, 12);
    // A code that is itself a five-digit day number, here two days after the 12th, marks the row
    // as a preview rather than an occurrence.
    const std::string announced = FiveDigits(day12 + 2);
    struct Case {
        const char* name;
        ReminderTable rows;
        const char* text;
    };
    // Expected layout: the day number, then the texts separated by blank lines (CRLF CRLF), with
    // previews under a "Preview:" heading. Trailing TABs in texts are kept, and blanks after a
    // code are ignored.
    const Case cases[] = {
        {"two occurrences and a preview",
         {Row(day12, "1", "Dentist"), Row(day12, "0", "Gym\t"), Row(day12, announced, "Party")},
         "12\r\nDentist\r\n\r\nGym\t\r\n\r\nPreview:\r\nParty"},
        {"a preview first", {Row(day12, announced, "Party")}, "12\r\nPreview:\r\nParty"},
        {"a preview then an occurrence",
         {Row(day12, announced, "Party"), Row(day12, "1", "Dentist")},
         "12\r\nPreview:\r\nParty\r\n\r\nDentist"},
        {"a plain line without a code", {Row(day12, "", "Lone\t")}, "12\r\nLone\t"},
        {"a code with its filler blanks", {Row(day12, "1    ", "Padded")}, "12\r\nPadded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthBoxes month = BuildMonthBoxes(c.rows, 3, 2007, 0);
        EXPECT_EQ(month.boxes[static_cast<size_t>(BoxOfDay(3, 2007, 12))].text, c.text);
        // The 11th has no rows, so its text stays its bare number; rows never spill into a
        // neighbouring day.
        EXPECT_EQ(month.boxes[static_cast<size_t>(BoxOfDay(3, 2007, 11))].text, "11");
    }
}

TEST(MonthBoxes, ShowsOnlyTheLinesOfTheMonthItself) {
    const int march1 = DayNumber(2007, 3, 1);
    // The scan goes in table order and stops at the first row later than the month. So the row for
    // the 10th, placed after the April rows, is never shown.
    const ReminderTable rows = {
        Row(DayNumber(1907, 3, 5), "1", "same month, another century"),
        Row(DayNumber(2006, 3, 5), "1", "a year before"),
        Row(DayNumber(2007, 2, 28), "1", "the day before"),
        Row(march1 + 4, "1", "shown"),
        Row(DayNumber(2007, 4, 1), "1", "the day after"),
        Row(march1 + 32, "1", "beyond the scan"),
        Row(march1 + 9, "1", "after the end of the scan"),  // out of order: never reached
    };
    const MonthBoxes month = BuildMonthBoxes(rows, 3, 2007, 0);
    // Every box except the 5th must keep only its number, or stay empty when it lies outside the
    // month.
    for (const MonthBox& box : month.boxes) {
        if (box.day == 5) {
            EXPECT_EQ(box.text, "5\r\nshown");
        } else {
            EXPECT_EQ(box.text, box.day == 0 ? "" : std::to_string(box.day)) << box.day;
        }
    }
}

TEST(MonthBoxes, TheMonthBarWrapsIntoTheNextOrPreviousYearUpToTheEnds) {
    struct Case {
        int barValue, year;
        MonthAndYear shown;
    };
    const Case cases[] = {
        {13, 2007, {1, 2008}},  {0, 2008, {12, 2007}}, {5, 2008, {5, 2008}},
        {13, 2173, {12, 2173}}, {0, 1927, {1, 1927}},  {0, 2173, {12, 2172}},
    };
    for (const Case& c : cases) {
        // WrapMonthStep turns bar value 13 into January of the next year and 0 into December of
        // the previous one. At the limits the year cannot pass 2173 or fall below 1927, so the
        // month stops at December 2173 or January 1927 instead.
        EXPECT_EQ(WrapMonthStep(c.barValue, c.year, 1927, 2173), c.shown)
            << c.barValue << " " << c.year;
    }
    // These limits match the ones passed to WrapMonthStep above.
    EXPECT_EQ(FirstViewYear(), 1927);
    EXPECT_EQ(LastViewYear(), 2173);
}

TEST(MonthBoxes, CaptionFileNameAndPageColours) {
    // The caption is 102 spaces followed by "Month, year". PageTextColour turns white into black
    // and keeps black and the past-box colour as they are.
    EXPECT_EQ(MonthCaption("December", 2007), std::string(102, ' ') + "December, 2007");
    EXPECT_EQ(MonthPdfName("December", 2026), "Vestrino December 2026.pdf");
    EXPECT_EQ(PageTextColour(kWhite), kBlack);
    EXPECT_EQ(PageTextColour(kBlack), kBlack);
    EXPECT_EQ(PageTextColour(kPastBoxText), kPastBoxText);
}

}  // namespace
}  // namespace vestrino
