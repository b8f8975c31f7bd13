// The day's first start keeps a dated copy; Tools, "Restore from Backup..." puts one back.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "store/day_number.h"
#include "store/ui/restore_backup_window.h"
#include "test_services.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::DataLine;
using testing::TestServices;

// Day number of a day in March 2007; the fixture sets today to the 15th.
int March(int day) {
    return DayNumber(2007, 3, day);
}

class RestoreWindow : public ::testing::Test {
  protected:
    RestoreWindow() { services.today = March(15); }

    // Each call builds a new Startup on the same folder, so a test that starts twice resets the
    // previous one first.
    MainWindow* Start() {
        startup = std::make_unique<Startup>(folder.path(), services);
        EXPECT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        return startup->mainWindow();
    }
    void WriteBackup(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder.file("backups"));
        folder.write(("backups/" + name).c_str(), bytes);
    }
    // Day d of the month sits at firstCell + d - 1. With firstCell 4, the 20th is cell 23.
    bool Marked(MainWindow* cal, int dayOfMonth) {
        const MonthGrid& grid = cal->monthGrid();
        return grid.cells[static_cast<size_t>(grid.firstCell + dayOfMonth - 1)].marked;
    }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
};

TEST_F(RestoreWindow, TheDaysFirstStartKeepsACopyAndLaterStartsLeaveIt) {
    const std::string morning = DataLine(March(20), "1", "Dentist");
    folder.write("vestrino.dat", morning);
    Start();
    // The first Startup is destroyed before the next is built, as a real restart would be.
    startup.reset();
    folder.write("vestrino.dat", DataLine(March(21), "1", "Changed"));
    Start();
    startup.reset();
    // The copy still holds the morning text although the file has changed, and the second start on
    // the same day adds no "-2" copy.
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15.bak"), morning);
    EXPECT_FALSE(folder.exists("backups/vestrino-2007-03-15-2.bak"));
    // An empty file is never copied.
    services.today = March(16);
    folder.write("vestrino.dat", "");
    Start();
    EXPECT_FALSE(folder.exists("backups/vestrino-2007-03-16.bak"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(RestoreWindow, ListsTheCopiesAndRestoresTheChosenOneAfterTheQuestion) {
    const std::string now = DataLine(March(20), "1", "Now");
    const std::string older =
        DataLine(March(22), "1", "Dentist") + DataLine(March(23), "1", "Party");
    // One older copy is placed beforehand. The start adds today's copy, so the list has two
    // entries.
    WriteBackup("vestrino-2007-03-10.bak", older);
    folder.write("vestrino.dat", now);
    MainWindow* cal = Start();
    ASSERT_TRUE(Marked(cal, 20));

    cal->restoreAction->trigger();
    RestoreBackupWindow* window = cal->restoreWindow;
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->backupList->topLevelItemCount(), 2);
    // Newest first: the copy this start just made, then the older one.
    EXPECT_EQ(window->backupList->topLevelItem(0)->text(0), QStringLiteral("2007-03-15"));
    // Line counts are singular for one line and plural otherwise.
    EXPECT_EQ(window->backupList->topLevelItem(0)->text(1), QStringLiteral("1 line"));
    EXPECT_EQ(window->backupList->topLevelItem(1)->text(0), QStringLiteral("2007-03-10"));
    EXPECT_EQ(window->backupList->topLevelItem(1)->text(1), QStringLiteral("2 lines"));

    window->backupList->setCurrentItem(window->backupList->topLevelItem(1));
    // The first click is answered No, so the file keeps its current text.
    services.messageAnswers = {kAnswerNo};
    window->restoreButton->click();
    EXPECT_EQ(folder.read("vestrino.dat"), now);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Restore from Backup"));
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("2007-03-10 (2 lines)")));

    // Answered Yes, the old copy goes in. The current file is first saved as today's "-2" copy,
    // because the start's copy already has today's plain name. Two messages in all means only the
    // questions were shown, with nothing after the restore.
    services.messageAnswers = {kAnswerYes};
    window->restoreButton->click();
    EXPECT_EQ(folder.read("vestrino.dat"), older);
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15-2.bak"), now);
    EXPECT_EQ(services.messages.size(), 2u);
    // The main window shows the restored reminders.
    EXPECT_EQ(startup->state().store.recordCount(), 2);
    // The grid marks follow the restored data: the 20th is cleared, and the 22nd and 23rd are
    // marked.
    EXPECT_FALSE(Marked(cal, 20));
    EXPECT_TRUE(Marked(cal, 22));
    EXPECT_TRUE(Marked(cal, 23));
}

TEST_F(RestoreWindow, WithNoCopiesThereIsNothingToRestore) {
    // With no data file the start makes no copy, so the list is empty and Restore stays disabled.
    MainWindow* cal = Start();
    cal->restoreAction->trigger();
    ASSERT_NE(cal->restoreWindow, nullptr);
    EXPECT_EQ(cal->restoreWindow->backupList->topLevelItemCount(), 0);
    EXPECT_FALSE(cal->restoreWindow->restoreButton->isEnabled());
}

}  // namespace
}  // namespace vestrino
