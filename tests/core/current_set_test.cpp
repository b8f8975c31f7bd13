/*
 * Tests FindSets, which finds the run of days a text's lines form around a given day: lines on
 * consecutive days, or repeated on one day, make one set, and a missing day splits sets. SetInfo
 * holds a flag and the set's first and last day.
 */
#include "scheduling/current_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

// One occurrence line with the text on each given day, in the order given.
ReminderTable RowsOn(const std::vector<int>& days, const std::string& text) {
    ReminderTable table;
    for (int day : days) table.push_back(RowOfFields(FiveDigits(day), "1", text));
    return table;
}

TEST(CurrentSet, ConsecutiveDaysAreOneSet) {
    const ReminderTable table = RowsOn({39154, 39155, 39156, 39157}, "Dentist");
    // A single set gives false; the tests with several sets give true.
    EXPECT_EQ(FindSets(table, "Dentist", 39155), (SetInfo{false, 39154, 39157}));
}

TEST(CurrentSet, WeeklyWithPreviewsHasOneSetPerWeek) {
    // Three weeks, each two previews and the occurrence; another text in between.
    ReminderTable table = RowsOn({39154, 39155, 39156}, "Dentist");
    table.push_back(RowOfFields("39158", "1", "Gym"));
    for (const Record& r : RowsOn({39161, 39162, 39163, 39168, 39169, 39170}, "Dentist"))
        table.push_back(r);
    // Each week's three days are one set; the Gym line on 39158 does not join them.
    EXPECT_EQ(FindSets(table, "Dentist", 39161), (SetInfo{true, 39161, 39163}));
    EXPECT_EQ(FindSets(table, "Dentist", 39154), (SetInfo{true, 39154, 39156}));
    // The end of the list ends the last set.
    EXPECT_EQ(FindSets(table, "Dentist", 39170), (SetInfo{true, 39168, 39170}));
    // The other text has its own single set.
    EXPECT_EQ(FindSets(table, "Gym", 39158), (SetInfo{false, 39158, 39158}));
}

TEST(CurrentSet, TwoLinesOnOneDayShareASet) {
    const ReminderTable table = RowsOn({39156, 39156, 39157, 39160, 39160}, "Dentist");
    EXPECT_EQ(FindSets(table, "Dentist", 39156), (SetInfo{true, 39156, 39157}));
    EXPECT_EQ(FindSets(table, "Dentist", 39160), (SetInfo{true, 39160, 39160}));
}

TEST(CurrentSet, OneMissingDaySplitsSets) {
    const ReminderTable table = RowsOn({39156, 39157, 39159, 39160}, "Dentist");
    EXPECT_EQ(FindSets(table, "Dentist", 39157), (SetInfo{true, 39156, 39157}));
    EXPECT_EQ(FindSets(table, "Dentist", 39159), (SetInfo{true, 39159, 39160}));
}

// 6000 filler rows come first, so the Dentist rows lie past row 5000 and must still be found.
TEST(CurrentSet, EveryRowCountsAlsoPastRow5000) {
    ReminderTable table;
    for (int i = 0; i < 6000; ++i) table.push_back(RowOfFields("30000", "1", "Filler"));
    for (const Record& r : RowsOn({39154, 39155, 39156, 39163, 39164}, "Dentist"))
        table.push_back(r);
    EXPECT_EQ(FindSets(table, "Dentist", 39164), (SetInfo{true, 39163, 39164}));
}

TEST(CurrentSet, UndatedRowsAndMissingDays) {
    ReminderTable table = RowsOn({39155, 39156, 39160}, "Dentist");
    table.insert(table.begin() + 1, RowOfFields("", "", "Dentist"));
    table.insert(table.begin() + 1, RowOfFields("abcde", "1", "Dentist"));
    // The undated line and the line with day "abcde" sit between the first two days and do not
    // break their set.
    EXPECT_EQ(FindSets(table, "Dentist", 39156), (SetInfo{true, 39155, 39156}));
    // No line with the text shows on the day: the set is that day alone.
    EXPECT_EQ(FindSets(table, "Dentist", 39158), (SetInfo{true, 39158, 39158}));
    // A text with no lines gives false and the asked day alone.
    EXPECT_EQ(FindSets(table, "Nobody", 39156), (SetInfo{false, 39156, 39156}));
}

}  // namespace
}  // namespace vestrino
