/*
 * Checks how one entry-panel request expands into data lines, for each reminder type.
 * ExpandReminder builds the lines, CheckExpansion returns an empty string or a refusal message,
 * and CountExpansionLines predicts the number of lines without building them. Panel fills a
 * request from the bar values through ReadCountRows. Custom starts from a Panel request and adds a
 * custom-cycle setup. Every case must pass the check, match its exact lines, and have a count
 * equal to the built size.
 */
#include "scheduling/expansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::FileLines;

// Bars of the entry panel: row 1, row 2, row 3.
ReminderRequest Panel(int type, int year, int month, int day, int bar1, int bar3 = 1,
                      int bar4 = 0) {
    ReminderRequest r;
    r.type = type;
    ReadCountRows(r, bar1, bar3, bar4);
    r.selectedYear = year;
    r.selectedMonth = month;
    r.selectedDay = day;
    r.text = "Dentist";
    return r;
}

ReminderRequest Custom(int unit, int interval, int daysPerCycle, int cycles, int preview, int year,
                       int month, int day) {
    // The braced list follows a different order from the parameters: days per cycle, interval,
    // cycles, preview, then unit.
    ReminderRequest r = Panel(kCustomCycle, year, month, day, 1);
    r.custom = {daysPerCycle, interval, cycles, preview, unit};
    return r;
}

// One expansion case: a name for the trace, the panel request, and the exact file lines expected
// in order.
struct ExpansionCase {
    const char* name;
    ReminderRequest request;
    std::vector<std::string> lines;
};

// 15 March 2007 is day 39156.
const std::vector<ExpansionCase> kCases = {
    {"one day, two previews",
     Panel(kOneDayOnly, 2007, 3, 15, 2),
     {" 3915439156   Dentist", " 3915539156   Dentist", " 391561       Dentist"}},
    {"one day, no previews: lone line with code 0",
     Panel(kOneDayOnly, 2007, 3, 15, 0),
     {" 391560       Dentist\t"}},
    {"daily N=1 P=0: plain lone line",
     Panel(kDaily, 2007, 3, 15, 1, 0),
     {" 39156        Dentist\t"}},
    {"daily N=1 P=1: occurrence, then its preview",
     Panel(kDaily, 2007, 3, 15, 1, 1),
     {" 391561       Dentist", " 3915539156   Dentist"}},
    {"daily N=3 P=2: previews only before the first day",
     Panel(kDaily, 2007, 3, 15, 3, 2),
     {" 391561       Dentist", " 391571       Dentist", " 391581       Dentist",
      " 3915439156   Dentist", " 3915539156   Dentist"}},
    {"weekly N=1 C=1 P=3: plain previews and a lone line",
     Panel(kWeekly, 2007, 3, 15, 1, 1, 3),
     {" 3915339156   Dentist", " 3915439156   Dentist", " 3915539156   Dentist",
      " 39156        Dentist\t"}},
    {"weekly N=3 C=2 P=1",
     Panel(kWeekly, 2007, 3, 15, 3, 2, 1),
     {" 3915539156   Dentist", " 391561       Dentist", " 391571       Dentist",
      " 3916239163   Dentist", " 391631       Dentist", " 391641       Dentist",
      " 3916939170   Dentist", " 391701       Dentist", " 391711       Dentist"}},
    {"weekly C=3: three occurrences per week, previews before the first",
     Panel(kWeekly, 2007, 3, 15, 2, 3, 1),
     {" 3915539156   Dentist", " 391561       Dentist", " 391571       Dentist",
      " 391581       Dentist", " 3916239163   Dentist", " 391631       Dentist",
      " 391641       Dentist", " 391651       Dentist"}},
    {"monthly from 31 January: day 31 of February falls on 3 March",
     Panel(kMonthly, 2007, 1, 31, 3, 1, 2),
     {" 3911139113   Dentist", " 3911239113   Dentist", " 391131       Dentist",
      " 3914239144   Dentist", " 3914339144   Dentist", " 391441       Dentist",
      " 3917039172   Dentist", " 3917139172   Dentist", " 391721       Dentist"}},
    {"monthly from November into January",
     Panel(kMonthly, 2007, 11, 15, 3),
     {" 394011       Dentist", " 394311       Dentist", " 394621       Dentist"}},
    {"bi-monthly from 31 December: 2 March and 1 May 2008",
     Panel(kBiMonthly, 2007, 12, 31, 6),
     {" 394471       Dentist", " 395091       Dentist", " 395691       Dentist"}},
    {"bi-monthly with an odd month count, never lone",
     Panel(kBiMonthly, 2007, 3, 15, 5),
     {" 391561       Dentist", " 392171       Dentist"}},
    {"quarterly from 30 November: 1 March 2008",
     Panel(kQuarterly, 2007, 11, 30, 2),
     {" 394161       Dentist", " 395081       Dentist"}},
    {"quarterly N=1 C=1 P=1: preview and lone line",
     Panel(kQuarterly, 2007, 3, 15, 1, 1, 1),
     {" 3915539156   Dentist", " 39156        Dentist\t"}},
    {"semi-annually from 31 August into the next year",
     Panel(kSemiAnnually, 2007, 8, 31, 2, 2),
     {" 393251       Dentist", " 393261       Dentist", " 395091       Dentist",
      " 395101       Dentist"}},
    {"annually from 29 February 2008",
     Panel(kAnnually, 2008, 2, 29, 3),
     {" 395071       Dentist", " 398731       Dentist", " 402381       Dentist"}},
    {"custom days X=10 H=3 K=2 P=2: occurrences first, then the previews",
     Custom(kCycleDays, 10, 3, 2, 2, 2007, 3, 15),
     {" 391561       Dentist", " 391571       Dentist", " 391581       Dentist",
      " 391661       Dentist", " 391671       Dentist", " 391681       Dentist",
      " 3915439156   Dentist", " 3915539156   Dentist", " 3916439166   Dentist",
      " 3916539166   Dentist"}},
    {"custom days with X below H: cycles start H days apart",
     Custom(kCycleDays, 2, 3, 2, 0, 2007, 3, 15),
     {" 391561       Dentist", " 391571       Dentist", " 391581       Dentist",
      " 391591       Dentist", " 391601       Dentist", " 391611       Dentist"}},
    {"custom weeks X=2 H=3 K=3",
     Custom(kCycleWeeks, 2, 3, 3, 0, 2007, 3, 15),
     {" 391561       Dentist", " 391571       Dentist", " 391581       Dentist",
      " 391701       Dentist", " 391711       Dentist", " 391721       Dentist",
      " 391841       Dentist", " 391851       Dentist", " 391861       Dentist"}},
    {"custom every 2 weeks from 1 March 2007",
     Custom(kCycleWeeks, 2, 1, 3, 0, 2007, 3, 1),
     {" 391421       Dentist", " 391561       Dentist", " 391701       Dentist"}},
    {"custom months from 31 January, as the monthly type",
     Custom(kCycleMonths, 1, 1, 3, 0, 2007, 1, 31),
     {" 391131       Dentist", " 391441       Dentist", " 391721       Dentist"}},
    {"custom months: each cycle's occurrences, then its previews",
     Custom(kCycleMonths, 1, 2, 2, 1, 2007, 1, 31),
     {" 391131       Dentist", " 391141       Dentist", " 3911239113   Dentist",
      " 391441       Dentist", " 391451       Dentist", " 3914339144   Dentist"}},
    {"custom every 13 months keeps 13 months apart across years",
     Custom(kCycleMonths, 13, 1, 3, 0, 2007, 11, 15),
     {" 394011       Dentist", " 397971       Dentist", " 401931       Dentist"}},
    {"custom K=1 H=1 P=0: plain lone line",
     Custom(kCycleWeeks, 3, 1, 1, 0, 2007, 3, 15),
     {" 39156        Dentist\t"}},
    {"custom K=1 H=1 with a preview is no lone line",
     Custom(kCycleDays, 2, 1, 1, 1, 2007, 3, 15),
     {" 391561       Dentist", " 3915539156   Dentist"}},
    {"no type selected writes nothing", Panel(kNoReminderType, 2007, 3, 15, 1), {}},
    {"unknown type writes nothing", Panel(9, 2007, 3, 15, 1), {}},
};

TEST(Expansion, WritesTheLinesOfEachTypeInOrder) {
    // Trace for "weekly N=3 C=2 P=1": each week writes a preview on the day before its first day,
    // then two days in a row. That gives 39155, 39156 and 39157, then the same seven days on, and
    // again. The monthly case from 31 January, day 39113, lands on 39144, 3 March, by the day
    // overflow, then on 39172. From 29 February 2008 the next years come 366 and 365 days later.
    for (const ExpansionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckExpansion(c.request), "");
        const std::vector<Record> lines = ExpandReminder(c.request);
        EXPECT_EQ(FileLines(lines), c.lines);
        // The count is a long long so that huge panel values can be compared without overflow.
        EXPECT_EQ(CountExpansionLines(c.request), static_cast<long long>(lines.size()));
    }
}

// The file holds days 10000 to 99999. One day on 10000 with a preview needs day 9999. Three days
// from 99998 need 100000. Both are refused with the message and produce no lines.
TEST(Expansion, RefusesLinesOutsideTheFileDays) {
    const std::string message =
        "This reminder reaches past the dates the reminder file can hold (18 May 1927 to "
        "13 October 2173).  Nothing was saved.";
    struct Refused {
        const char* name;
        ReminderRequest request;
    };
    const std::vector<Refused> refused = {
        {"a preview before 18 May 1927", Panel(kOneDayOnly, 1927, 5, 18, 1)},
        {"a daily run past 13 October 2173", Panel(kDaily, 2173, 10, 12, 3)},
        {"365 annual years", Panel(kAnnually, 2007, 3, 15, 365, 365, 364)},
        {"custom months far ahead", Custom(kCycleMonths, 365, 1, 365, 0, 2007, 3, 15)},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CheckExpansion(r.request), message);
        EXPECT_TRUE(ExpandReminder(r.request).empty());
    }
    // The first and last days of the file are fine.
    EXPECT_EQ(FileLines(ExpandReminder(Panel(kDaily, 2173, 10, 12, 2, 0))),
              (std::vector<std::string>{" 999981       Dentist", " 999991       Dentist"}));
    EXPECT_EQ(FileLines(ExpandReminder(Panel(kOneDayOnly, 1927, 5, 18, 0))),
              (std::vector<std::string>{" 100000       Dentist\t"}));
}

TEST(Expansion, LargestPanelValuesAreCountedWithoutBuilding) {
    // 365 years of 365 occurrences plus 364 previews each makes 365 * 729 lines. A hundred such
    // years, from 2007 to 2106, stay inside the file's days and are built in full.
    EXPECT_EQ(CountExpansionLines(Panel(kAnnually, 2007, 3, 15, 365, 365, 364)), 365 * 729);
    // A hundred years of 365 days with 364 previews each still fits the file's days.
    const ReminderRequest century = Panel(kAnnually, 2007, 3, 15, 100, 365, 364);
    EXPECT_EQ(CheckExpansion(century), "");
    EXPECT_EQ(ExpandReminder(century).size(), 100u * 729u);

    // Counts no panel can produce are refused before any line is built.
    ReminderRequest absurd = Panel(kWeekly, 2007, 3, 15, 2000000000, 365, 6);
    EXPECT_GT(CountExpansionLines(absurd), kMaxReminderLines);
    EXPECT_NE(CheckExpansion(absurd), "");
    EXPECT_TRUE(ExpandReminder(absurd).empty());
    absurd = Custom(kCycleDays, 1, 2000000000, 2, 0, 2007, 3, 15);
    EXPECT_NE(CheckExpansion(absurd), "");
    EXPECT_TRUE(ExpandReminder(absurd).empty());
}

}  // namespace
}  // namespace vestrino
