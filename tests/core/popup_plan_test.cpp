/*
 * Tests PlanPopup and LoadDueLines against real files in a temporary folder. PlanPopup reads the
 * data file through a ReminderStore, decides whether the pop-up shows, and returns updated
 * settings with a run count and the days since the last pop-up. LoadDueLines sorts the data file
 * on disk and returns the rows that are due, each flagged late or not.
 */
#include "popup/popup_plan.h"

#include <gtest/gtest.h>

#include "store/settings_file.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::TempFolder;

constexpr int kToday = 39156;  // Thursday 15 March 2007

TEST(PopupPlan, AMissingOrEmptyDataFileEndsTheRunWithoutTouchingTheSettings) {
    TempFolder folder;
    const ReminderStore store(folder.path());
    Settings settings = FirstRunSettings(kToday);
    // A nonzero count that comes back unchanged proves that no run was counted.
    settings.popupShowCount.Set(1);
    const PopupPlan plan = PlanPopup(store, settings, kToday);
    EXPECT_TRUE(plan.noData);
    EXPECT_FALSE(plan.show);
    EXPECT_EQ(plan.settings.popupShowCount.value(), 1);
    // PlanPopup creates the missing data file empty but writes no settings file.
    EXPECT_TRUE(folder.Exists("vestrino.dat"));  // made, empty
    EXPECT_EQ(folder.Read("vestrino.dat"), "");
    EXPECT_FALSE(folder.Exists("vestrino.ini"));
}

TEST(PopupPlan, CountsTheRunAndTakesTheFontLinesFromTheFileAsItStandsNow) {
    TempFolder folder;
    folder.Write("vestrino.dat", DataLine(kToday, "1", "Dentist"));
    Settings onDisk = FirstRunSettings(kToday);
    onDisk.userFontName.Set("Arial");
    onDisk.userFontColor.Set(255);
    // The file holds font Arial and colour 255, while memory holds the defaults. Getting Arial
    // back shows the font lines are read from the file at planning time.
    ASSERT_TRUE(updateini(folder.path(), onDisk, true).ok);

    const ReminderStore store(folder.path());
    Settings inMemory = FirstRunSettings(kToday);
    // The last pop-up four days before today gives daysSinceLastPopup 4, and bootShowCount 3 is
    // the cap on the count.
    inMemory.lastPopupDay.Set(kToday - 4);
    inMemory.popupCountDay.Set(kToday);
    inMemory.bootShowCount.Set(3);
    struct Case {
        int countBefore;
        int countAfter;
        bool show;
    };
    // The count rises by one until it reaches bootShowCount (3) and then stays there. Only the run
    // starting from 0 shows.
    for (const Case c : {Case{0, 1, true}, Case{2, 3, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.countBefore);
        inMemory.popupShowCount.Set(c.countBefore);
        const PopupPlan plan = PlanPopup(store, inMemory, kToday);
        EXPECT_FALSE(plan.noData);
        EXPECT_EQ(plan.show, c.show);
        EXPECT_EQ(plan.settings.popupShowCount.value(), c.countAfter);
        EXPECT_EQ(plan.settings.userFontName.value(), "Arial");
        EXPECT_EQ(plan.settings.userFontColor.value(), 255);
        EXPECT_EQ(plan.daysSinceLastPopup, 4);
    }
}

TEST(PopupPlan, DueLinesComeFromTheSortedFile) {
    TempFolder folder;
    const std::string late = DataLine(kToday - 2, "1", "Late");
    const std::string today = DataLine(kToday, "1", "Today");
    const std::string later = DataLine(kToday + 5, "1", "Later");
    // The file is written in reverse day order to check that LoadDueLines sorts it.
    folder.Write("vestrino.dat", later + today + late);
    ReminderStore store(folder.path());
    const DueLines lines = LoadDueLines(store, kToday, 3);
    EXPECT_TRUE(lines.sorted.ok);
    // The sorted order is written back to disk.
    EXPECT_EQ(folder.Read("vestrino.dat"), late + today + later);
    // Only the row two days back (flagged late) and today's row are due; the row five days ahead
    // is not.
    ASSERT_EQ(lines.due.size(), 2u);
    EXPECT_TRUE(lines.due[0].late);
    EXPECT_EQ(lines.due[0].record.text, "Late");
    EXPECT_FALSE(lines.due[1].late);
    EXPECT_EQ(lines.due[1].record.text, "Today");
}

}  // namespace
}  // namespace vestrino
