#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSysInfo>

#include "calendar/ui/main_window.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

class StartupTest : public ::testing::Test {
  protected:
    StartupTest() { services.today = DayNumber(2007, 3, 15); }
    TestServices services;
    DataFolder folder;
};

TEST(CommandLine, OnlyTheWordReminderInAnyCaseAsksForThePopup) {
    EXPECT_TRUE(IsReminderRun({"reminder"}));
    EXPECT_TRUE(IsReminderRun({"REMINDER"}));
    EXPECT_TRUE(IsReminderRun({"Reminder"}));
    EXPECT_FALSE(IsReminderRun({"reminder", "x"}));
    EXPECT_FALSE(IsReminderRun({"reminders"}));
    EXPECT_FALSE(IsReminderRun({}));
}

TEST_F(StartupTest, ReminderRunReadsSettingsButShowsNoMainWindow) {
    Startup startup(folder.path(), services);
    EXPECT_FALSE(startup.Run({"REMINDER"}));
    EXPECT_EQ(startup.mainWindow(), nullptr);
    EXPECT_TRUE(folder.exists("vestrino.ini"));
    EXPECT_FALSE(folder.exists("vestrino.bak"));
}

TEST_F(StartupTest, NormalRunCreatesTheDataFileAndShowsTheMainWindow) {
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({"reminder", "x"}));
    ASSERT_NE(startup.mainWindow(), nullptr);
    EXPECT_TRUE(folder.exists("vestrino.dat"));
    EXPECT_EQ(folder.read("vestrino.dat"), "");
    EXPECT_FALSE(folder.exists("vestrino.bak"));  // nothing to back up
    EXPECT_EQ(startup.state().today, DayNumber(2007, 3, 15));
    EXPECT_EQ(startup.state().selection.SelectedMonth, 3);
    MainWindow* cal = startup.mainWindow();
    EXPECT_EQ(cal->entry->typeList->count(), 9);
    EXPECT_EQ(cal->entry->typeList->itemText(8), QStringLiteral("More reminder options..."));
    EXPECT_EQ(cal->entry->typeList->currentIndex(), -1);  // no type picked until a double-click
    EXPECT_TRUE(cal->entry->countBar->isHidden());
    EXPECT_TRUE(cal->entry->countValue->isHidden());
    cal->entry->FitTypeList();
    EXPECT_GE(cal->entry->typeList->maxVisibleItems(), 9);
    EXPECT_EQ(cal->surface()->size(), QSize(570, 360));
}

TEST_F(StartupTest, BackupCopiesTheDataFileByteForByte) {
    const std::string data =
        " 391561       Dentist\r\n 39157         Lone\t\r\n 3915839160   Preview\r\n";
    folder.write("vestrino.dat", data);
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    EXPECT_EQ(folder.read("vestrino.bak"), data);
    EXPECT_EQ(startup.state().store.recordCount(), 3);
}

TEST_F(StartupTest, ASecondCopyOnTheSameFolderEndsAtOnce) {
    Startup first(folder.path(), services);
    ASSERT_TRUE(first.Run({}));
    Startup second(folder.path(), services);
    EXPECT_FALSE(second.Run({}));
    EXPECT_EQ(second.mainWindow(), nullptr);
}

TEST_F(StartupTest, ALockLeftByACrashedRunDoesNotBlockTheNextStart) {
    const std::string host = QSysInfo::machineHostName().toStdString();
    folder.write(".vestrino.lock", "999999\nvestrino\n" + host + "\n");
    Startup startup(folder.path(), services);
    EXPECT_TRUE(startup.Run({}));
}

void PressOn(QWidget* widget, int x, int y) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST_F(StartupTest, ExitCornerEndsTheProgramOnlyInsideTheCorner) {
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    MainWindow* cal = startup.mainWindow();
    PressOn(cal->surface(), 31, 332);
    EXPECT_TRUE(cal->isVisible());
    PressOn(cal->surface(), 30, 331);
    EXPECT_TRUE(cal->isVisible());
    PressOn(cal->surface(), 30, 332);
    EXPECT_FALSE(cal->isVisible());
}

}  // namespace
}  // namespace vestrino
