/*
 * Tests that PurgeOldReminders drops every row dated before today and keeps the remaining rows in
 * their order, including a hand-written line without date fields. Each data line is a blank, a
 * five-digit day, a code field, then the text.
 */
#include "scheduling/purge.h"

#include <gtest/gtest.h>

#include "store/day_number.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::TableOf;

TEST(Purge, KeepsTodayAndLaterInTheirOrder) {
    const int today = DayNumber(2007, 3, 15);  // 39156
    ReminderTable table = TableOf({
        " 3915339158   Dentist",  // preview of a future occurrence, past: goes
        " 391551       Gym",      // yesterday: goes
        " 391561       Gym",      // today: stays
        " 3915739158   Dentist",  // stays
        " 391581       Dentist",
        " 391501       Old",
    });
    const Record handWritten = testing::RowOf("hand-written line");
    // The hand-written line sits after the two removed rows, so it ends up first among the kept
    // rows.
    table.insert(table.begin() + 2, handWritten);
    ReminderTable expected =
        TableOf({" 391561       Gym", " 3915739158   Dentist", " 391581       Dentist"});
    expected.insert(expected.begin(), handWritten);
    EXPECT_EQ(PurgeOldReminders(table, today), expected);

    // When every row is old, the result is empty.
    EXPECT_TRUE(PurgeOldReminders(TableOf({" 391001       Old"}), today).empty());
}

}  // namespace
}  // namespace vestrino
