// The holidays' dates, the holiday file and what a save of the holiday window writes.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "holidays/holiday_file.h"
#include "holidays/holiday_rules.h"
#include "holidays/holiday_save.h"
#include "store/day_number.h"
#include "temp_folder.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using testing::Join;
using testing::TempFolder;

struct MonthDay {
    int month;
    int day;
};

// The holidays that move from year to year, by index.
constexpr std::array<int, 10> kMovingHolidays = {1, 3, 5, 6, 7, 9, 11, 12, 14, 16};

struct MovingDates {
    int year;
    std::array<MonthDay, 10> dates;  // in the order of kMovingHolidays
};

// Generated once with Debian's python3-holidays (US federal days), python-dateutil's
// easter() and Python's calendar module (Mother's Day, Father's Day, Election Day).
const MovingDates kMovingDates[] = {
    {1990,
     {{{1, 15}, {2, 19}, {4, 15}, {5, 13}, {5, 28}, {6, 17}, {9, 3}, {10, 8}, {11, 6}, {11, 22}}}},
    {2007,
     {{{1, 15}, {2, 19}, {4, 8}, {5, 13}, {5, 28}, {6, 17}, {9, 3}, {10, 8}, {11, 6}, {11, 22}}}},
    {2009,
     {{{1, 19}, {2, 16}, {4, 12}, {5, 10}, {5, 25}, {6, 21}, {9, 7}, {10, 12}, {11, 3}, {11, 26}}}},
    {2019,
     {{{1, 21}, {2, 18}, {4, 21}, {5, 12}, {5, 27}, {6, 16}, {9, 2}, {10, 14}, {11, 5}, {11, 28}}}},
    {2024,
     {{{1, 15}, {2, 19}, {3, 31}, {5, 12}, {5, 27}, {6, 16}, {9, 2}, {10, 14}, {11, 5}, {11, 28}}}},
    {2038,
     {{{1, 18}, {2, 15}, {4, 25}, {5, 9}, {5, 31}, {6, 20}, {9, 6}, {10, 11}, {11, 2}, {11, 25}}}},
    {2051,
     {{{1, 16}, {2, 20}, {4, 2}, {5, 14}, {5, 29}, {6, 18}, {9, 4}, {10, 9}, {11, 7}, {11, 23}}}},
    {2100,
     {{{1, 18}, {2, 15}, {3, 28}, {5, 9}, {5, 31}, {6, 20}, {9, 6}, {10, 11}, {11, 2}, {11, 25}}}},
    {2172,
     {{{1, 20}, {2, 17}, {4, 12}, {5, 10}, {5, 25}, {6, 21}, {9, 7}, {10, 12}, {11, 3}, {11, 26}}}},
};

// Each row's dates follow kMovingHolidays, so dates[i] belongs to holiday kMovingHolidays[i]; the
// caption and year name the failing date.
TEST(HolidayDates, MovingHolidaysAgreeWithAnIndependentCalendar) {
    for (const MovingDates& row : kMovingDates)
        for (size_t i = 0; i < kMovingHolidays.size(); ++i) {
            const int index = kMovingHolidays[i];
            EXPECT_EQ(DateOf(HolidayDate(index, row.year)),
                      (CivilDate{row.year, row.dates[i].month, row.dates[i].day}))
                << kHolidayCaptions[static_cast<size_t>(index)] << " " << row.year;
        }
}

TEST(HolidayDates, FixedHolidaysKeepTheirDayEveryYear) {
    const std::vector<std::pair<int, MonthDay>> fixed = {
        {0, {1, 1}},    {2, {2, 14}},   {4, {3, 17}},   {8, {6, 14}},   {10, {7, 4}},
        {13, {10, 31}}, {15, {11, 11}}, {17, {12, 24}}, {18, {12, 25}}, {19, {12, 31}}};
    // The years include 2100, which is not a leap year, and 2008 and 2012, which are.
    for (const int year : {1928, 2008, 2012, 2100, 2173})
        for (const auto& [index, date] : fixed)
            EXPECT_EQ(DateOf(HolidayDate(index, year)), (CivilDate{year, date.month, date.day}))
                << kHolidayCaptions[static_cast<size_t>(index)] << " " << year;
}

TEST(HolidayDates, EasterByTheComputusInEveryYear) {
    // The listed years, and the earliest (22 March) and latest (25 April) Easters.
    const std::vector<CivilDate> easters = {{2008, 3, 23}, {2009, 4, 12}, {2019, 4, 21},
                                            {2038, 4, 25}, {2050, 4, 10}, {1818, 3, 22},
                                            {1943, 4, 25}, {2285, 3, 22}, {1927, 4, 17}};
    for (const CivilDate& easter : easters)
        EXPECT_EQ(DateOf(EasterSunday(easter.year)), easter) << easter.year;
    // Over 1583 to 4099, every Easter must be a Sunday (Weekday gives 1) within 22 March to 25
    // April.
    for (int year = 1583; year <= 4099; ++year) {
        const int easter = EasterSunday(year);
        ASSERT_EQ(Weekday(easter), 1) << year;
        ASSERT_GE(easter, DayNumber(year, 3, 22)) << year;
        ASSERT_LE(easter, DayNumber(year, 4, 25)) << year;
    }
}

TEST(HolidayDates, ElectionDayIsTheTuesdayAfterTheFirstMonday) {
    // 1 November 2011 was a Tuesday, 1 November 2010 a Monday, 1 November 2009 a Sunday.
    EXPECT_EQ(DateOf(HolidayDate(14, 2011)), (CivilDate{2011, 11, 8}));
    EXPECT_EQ(DateOf(HolidayDate(14, 2010)), (CivilDate{2010, 11, 2}));
    EXPECT_EQ(DateOf(HolidayDate(14, 2009)), (CivilDate{2009, 11, 3}));
}

TEST(HolidayDates, FirstYearIsThisYearOnlyWhileTheDateIsStillToCome) {
    struct Case {
        int index;
        CivilDate today;
        int firstYear;
    };
    // A year starts the run only if the holiday's date is strictly after today, so ticking on the
    // day itself moves to next year. New Year's Day can never be after any day of its own year.
    const Case cases[] = {
        {9, {2009, 6, 1}, 2009},                               // Father's Day 2009 is 21 June
        {9, {2009, 6, 21}, 2010},                              // on the day itself
        {9, {2009, 6, 22}, 2010},   {5, {2009, 3, 20}, 2009},  // Easter 2009 is 12 April
        {5, {2009, 4, 12}, 2010},   {5, {2009, 4, 13}, 2010},
        {0, {2009, 1, 1}, 2010},  // New Year's Day always starts next year
        {0, {2009, 12, 31}, 2010},  {19, {2009, 12, 31}, 2010},
        {18, {2009, 12, 24}, 2009}, {18, {2009, 12, 25}, 2010},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstHolidayYear(c.index, DayNumber(c.today.year, c.today.month, c.today.day)),
                  c.firstYear)
            << kHolidayCaptions[static_cast<size_t>(c.index)] << " ticked " << c.today.month << "/"
            << c.today.day;
}

// Builds a reminder row as the holiday code writes it: the day as five digits, a code, and the
// text. The code is "1" on an occurrence and the occurrence's own five-digit day on a preview
// line.
Record Line(int day, const std::string& code, const std::string& text) {
    return RowOfFields(FiveDigits(day), code, text);
}

TEST(HolidayLines, PreviewsComeBeforeEachYearsOccurrence) {
    const int christmas9 = DayNumber(2009, 12, 25);
    const int christmas10 = DayNumber(2010, 12, 25);
    const std::string c9 = FiveDigits(christmas9);
    const std::string c10 = FiveDigits(christmas10);
    // The arguments are holiday 18 from 2009, two years, and two preview days. Each year gives its
    // previews earliest first, then the occurrence.
    EXPECT_EQ(HolidayLines(18, 2009, 2, 2),
              (std::vector<Record>{
                  Line(christmas9 - 2, c9, "Christmas"), Line(christmas9 - 1, c9, "Christmas"),
                  Line(christmas9, "1", "Christmas"), Line(christmas10 - 2, c10, "Christmas"),
                  Line(christmas10 - 1, c10, "Christmas"), Line(christmas10, "1", "Christmas")}));
    // Without previews only the occurrences, each with code "1".
    EXPECT_EQ(HolidayLines(18, 2009, 2, 0),
              (std::vector<Record>{Line(christmas9, "1", "Christmas"),
                                   Line(christmas10, "1", "Christmas")}));
}

TEST(HolidayFile, ReadsOnlyOnesAsTickedAndNeverFails) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> ticked;
    };
    std::string proper;
    // Holidays 5 and 18 are ticked in exactly the " 1 \r\n" form that FormatHolidayFile writes.
    for (int h = 0; h < kHolidayCount; ++h) proper += (h == 5 || h == 18) ? " 1 \r\n" : " 0 \r\n";
    // A line ticks its holiday only if it holds just "1" once surrounding blanks, tabs and CR are
    // trimmed. A blank line still uses up a holiday's place. Lines past the last holiday are
    // ignored, and an unended last line is still read.
    const Case cases[] = {
        {"as written", proper, {5, 18}},
        {"without blanks or CR", "1\n0\n1\n", {0, 2}},
        {"short, last line unended", " 0 \r\n 1", {1}},
        {"long", proper + " 1 \r\n 1 \r\n", {5, 18}},
        {"not 0 or 1", "2\r\nx\r\n 1x\r\n-1\r\n\r\n1 1\r\n\t1\t\r\n", {6}},
        {"binary", std::string("\0\xff\x01\n1", 5), {1}},
    };
    for (const Case& c : cases) {
        HolidayTicks expected{};
        for (const int h : c.ticked) expected[static_cast<size_t>(h)] = true;
        EXPECT_EQ(ParseHolidayFile(c.bytes), expected) << c.name;
    }
}

TEST(HolidayFile, MissingOrEmptyFileIsWrittenWithTwentyZeros) {
    std::string zeros;
    for (int h = 0; h < kHolidayCount; ++h) zeros += " 0 \r\n";
    // A missing file is created under the lower-case name, while an empty file keeps its own name;
    // either way it gets one " 0 \r\n" line per holiday and all ticks false.
    for (const bool empty : {false, true}) {
        TempFolder folder;
        if (empty) folder.Write("Vestrino_Holiday.ini", "");
        EXPECT_EQ(LoadHolidayFile(folder.path()), HolidayTicks{});
        EXPECT_EQ(folder.Read(empty ? "Vestrino_Holiday.ini" : "vestrino_holiday.ini"), zeros);
    }
}

TEST(HolidayFile, FoundAndReplacedWhateverTheLetterCase) {
    TempFolder folder;
    folder.Write("VESTRINO_HOLIDAY.INI", "0\r\n1\r\n");
    HolidayTicks ticks = LoadHolidayFile(folder.path());
    EXPECT_TRUE(ticks[1]);
    ticks[19] = true;
    // The save must rewrite the file found under its upper-case name rather than add a lower-case
    // one.
    ASSERT_TRUE(SaveHolidayFile(folder.path(), ticks).ok);
    EXPECT_FALSE(folder.Exists("vestrino_holiday.ini"));
    EXPECT_EQ(folder.Read("VESTRINO_HOLIDAY.INI"), FormatHolidayFile(ticks));
    // The first ten bytes hold holidays 0 and 1, unticked and ticked.
    EXPECT_EQ(FormatHolidayFile(ticks).substr(0, 10), " 0 \r\n 1 \r\n");
}

class HolidaySave : public ::testing::Test {
  protected:
    static constexpr int kChristmas2009 = 40172;  // 25 December 2009
    HolidaySaveRequest request{};
    // Every case starts on 1 December 2009, so Christmas Eve and Christmas 2009 are still to come
    // and the first year is 2009.
    HolidaySave() { request.today = DayNumber(2009, 12, 1); }
};

TEST_F(HolidaySave, NewlyTickedAreAddedAndKeptTicksAreNotWrittenAgain) {
    // Ticked both before and after, New Year's Day is left alone and adds no lines.
    request.before[0] = request.after[0] = true;  // ticked at the last save
    request.after[18] = true;
    request.after[17] = true;
    request.previewDays = 1;
    request.years = 1;
    const ReminderTable table = {Line(39000, "1", "Dentist")};
    // With one preview day and one year, each newly ticked holiday adds a preview on the day
    // before and its occurrence, so 2 holidays give 4 lines.
    const HolidaySavePlan plan = PlanHolidaySave(table, request);
    EXPECT_TRUE(plan.refusal.empty());
    EXPECT_TRUE(plan.question.empty());
    // Christmas Eve first: holidays go by index.
    EXPECT_EQ(plan.newLines,
              (std::vector<Record>{
                  Line(kChristmas2009 - 2, FiveDigits(kChristmas2009 - 1), "Christmas Eve"),
                  Line(kChristmas2009 - 1, "1", "Christmas Eve"),
                  Line(kChristmas2009 - 1, FiveDigits(kChristmas2009), "Christmas"),
                  Line(kChristmas2009, "1", "Christmas")}));
    // Expected total: 1 existing row plus 4 new lines is 5. RowsAfterHolidaySave keeps the old
    // rows first and appends the new lines after them.
    EXPECT_EQ(plan.linesAfter, 5u);
    const ReminderTable rows = RowsAfterHolidaySave(table, plan);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], table[0]);
    EXPECT_EQ(rows[4], plan.newLines[3]);
}

TEST_F(HolidaySave, UntickingRemovesExactlyTheCaptionsLinesAndAsksFirst) {
    request.before[18] = true;  // Christmas unticked
    request.before[5] = true;   // Easter unticked, with no lines
    // Removal matches the text exactly, whatever the day or code, so "Christmas Eve" and
    // lower-case "christmas" stay. The preview, both occurrences and the user's "0" line go.
    const ReminderTable table = {
        Line(kChristmas2009 - 1, FiveDigits(kChristmas2009), "Christmas"),
        Line(kChristmas2009 - 1, "1", "Christmas Eve"),
        Line(kChristmas2009, "1", "Christmas"),
        Line(kChristmas2009, "1", "christmas"),      // another text: case counts
        Line(kChristmas2009 + 3, "0", "Christmas"),  // typed by the user: goes too
        Line(kChristmas2009 + 365, "1", "Christmas"),
    };
    const HolidaySavePlan plan = PlanHolidaySave(table, request);
    EXPECT_TRUE(plan.refusal.empty());
    EXPECT_EQ(plan.removedLines, 4);
    // Removals come in holiday order and include Easter even with 0 lines. The question names each
    // with its count and then the total.
    ASSERT_EQ(plan.removals.size(), 2u);
    EXPECT_EQ(plan.removals[0].holiday, 5);
    EXPECT_EQ(plan.removals[0].lines, 0);
    EXPECT_EQ(plan.removals[1].holiday, 18);
    EXPECT_EQ(plan.removals[1].lines, 4);
    EXPECT_EQ(RowsAfterHolidaySave(table, plan), (ReminderTable{table[1], table[3]}));
    EXPECT_NE(plan.question.find("Easter: 0 lines\n"), std::string::npos) << plan.question;
    EXPECT_NE(plan.question.find("Christmas: 4 lines\n"), std::string::npos) << plan.question;
    EXPECT_NE(plan.question.find("4 lines will be deleted."), std::string::npos) << plan.question;
}

TEST_F(HolidaySave, UntickingAHolidayWithoutLinesAsksNothing) {
    request.before[5] = true;
    const HolidaySavePlan plan = PlanHolidaySave({Line(39000, "1", "Dentist")}, request);
    // With nothing to delete, nothing is asked, and the single row is kept.
    EXPECT_TRUE(plan.question.empty());
    EXPECT_EQ(plan.linesAfter, 1u);
}

TEST_F(HolidaySave, RefusedWhenADateFallsOutsideTheFile) {
    struct Case {
        CivilDate today;
        int index;
        int years;
        int previewDays;
        bool refused;
    };
    // The dates must stay between 18 May 1927 and 13 October 2173, previews included. Trace of the
    // last two cases: Memorial Day 1927 is 30 May, so 12 preview days begin on 18 May, but 13
    // begin on 17 May and are refused. Even a refusal for a date that is too early names 13
    // October 2173.
    const Case cases[] = {
        {{2163, 1, 1}, 18, 10, 1, false},  // Christmas 2172 fits
        {{2164, 1, 1}, 18, 10, 1, true},   // Christmas 2173 is after 13 October 2173
        {{2173, 1, 1}, 13, 1, 0, true},    // Halloween 2173
        {{2173, 1, 1}, 11, 1, 30, false},  // Labor Day 2173, 5 September
        {{1927, 1, 1}, 4, 1, 0, true},     // St. Patrick's Day 1927, before 18 May 1927
        {{1927, 5, 1}, 6, 1, 30, true},    // Mother's Day 1927 is 8 May
        {{1927, 5, 1}, 7, 1, 12, false},   // Memorial Day 1927 is 30 May; first preview 18 May
        {{1927, 5, 1}, 7, 1, 13, true},
    };
    for (const Case& c : cases) {
        HolidaySaveRequest r{};
        r.today = DayNumber(c.today.year, c.today.month, c.today.day);
        r.after[static_cast<size_t>(c.index)] = true;
        r.years = c.years;
        r.previewDays = c.previewDays;
        const HolidaySavePlan plan = PlanHolidaySave({}, r);
        EXPECT_EQ(!plan.refusal.empty(), c.refused)
            << kHolidayCaptions[static_cast<size_t>(c.index)] << " " << c.today.year;
        if (c.refused) {
            EXPECT_NE(plan.refusal.find("13 October 2173"), std::string::npos);
        }
    }
}

TEST_F(HolidaySave, RefusedWhenTheFileWouldPassItsLineLimit) {
    request.after[18] = true;
    request.previewDays = 2;
    request.years = 1;
    ReminderTable table(32764, Line(39000, "1", "Dentist"));
    // Christmas with two previews for one year adds 3 lines: 32,764 plus 3 reaches the limit of
    // 32,767 and passes, while one more existing row goes over.
    EXPECT_TRUE(PlanHolidaySave(table, request).refusal.empty());  // 32,767 exactly
    table.push_back(table.back());
    const HolidaySavePlan plan = PlanHolidaySave(table, request);
    EXPECT_NE(plan.refusal.find("32,767"), std::string::npos);
    // A file already over the limit may still lose lines.
    HolidaySaveRequest untick{};
    untick.before[18] = true;
    untick.today = request.today;
    ReminderTable over(32800, Line(39000, "1", "Dentist"));
    // Only adding lines is checked against the limit, so a save that only unticks passes on a file
    // of 32,800 rows.
    EXPECT_TRUE(PlanHolidaySave(over, untick).refusal.empty());
}

}  // namespace
}  // namespace vestrino
