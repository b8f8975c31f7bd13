/*
 * Tests how Startup runs the program from a data folder. A command line of exactly one word
 * "reminder", in any case, asks for the reminder run, which reads the settings but opens no main
 * window. Any other command line opens the main window, creates the data file and writes the
 * backups once the window paints or first takes input. Each fixture test gets a fresh temporary
 * DataFolder holding a skin picture, plus TestServices that fix today and record every message
 * box. Further tests cover the folder lock, the refusal of an unreadable data file and the exit
 * corner.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QSysInfo>
#include <QTest>

#include "calendar/ui/main_window.h"
#include "platform/system/instance_lock.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

class StartupTest : public ::testing::Test {
  protected:
    // A fixed today makes state().today and the month selected at start predictable: 15 March 2007
    // gives SelectedMonth 3.
    StartupTest() { services.today = DayNumber(2007, 3, 15); }
    TestServices services;
    DataFolder folder;
};

// An extra argument, a longer word or an empty command line all mean a normal run.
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
    // Run gives false here, as it does for runs that end, and no main window is ever made.
    EXPECT_FALSE(startup.Run({"REMINDER"}));
    EXPECT_EQ(startup.mainWindow(), nullptr);
    // The settings file is written even on the reminder run, but the data file is never backed up.
    EXPECT_TRUE(folder.exists("vestrino.ini"));
    EXPECT_FALSE(folder.exists("vestrino.bak"));
}

TEST_F(StartupTest, NormalRunCreatesTheDataFileAndShowsTheMainWindow) {
    Startup startup(folder.path(), services);
    // Two words are not the reminder command, so this is a normal run.
    ASSERT_TRUE(startup.Run({"reminder", "x"}));
    ASSERT_NE(startup.mainWindow(), nullptr);
    EXPECT_TRUE(folder.exists("vestrino.dat"));
    // A data file created on first start is empty.
    EXPECT_EQ(folder.read("vestrino.dat"), "");
    EXPECT_FALSE(folder.exists("vestrino.bak"));  // nothing to back up
    EXPECT_EQ(startup.state().today, DayNumber(2007, 3, 15));
    EXPECT_EQ(startup.state().selection.SelectedMonth, 3);
    MainWindow* cal = startup.mainWindow();
    // Nine entry types, with "More reminder options..." last at index 8.
    EXPECT_EQ(cal->entry->typeList->count(), 9);
    EXPECT_EQ(cal->entry->typeList->itemText(8), QStringLiteral("More reminder options..."));
    EXPECT_EQ(cal->entry->typeList->currentIndex(), -1);  // no type picked until a double-click
    EXPECT_TRUE(cal->entry->countBar->isHidden());
    EXPECT_TRUE(cal->entry->countValue->isHidden());
    // FitTypeList lets the drop-down show all nine types without scrolling.
    cal->entry->FitTypeList();
    EXPECT_GE(cal->entry->typeList->maxVisibleItems(), 9);
    // The drawing surface takes the 570 x 360 size of the skin picture that DataFolder provides.
    EXPECT_EQ(cal->surface()->size(), QSize(570, 360));
}

TEST_F(StartupTest, TheMainWindowStartsInTheMiddleOfTheScreen) {
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The offset between the window's centre and the centre of the screen area free for windows.
    const QPoint offset = startup.mainWindow()->geometry().center() - screen.center();
    // Within the width of the window's border, which is not known before it shows.
    EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << "," << offset.y();
}

TEST_F(StartupTest, BackupCopiesTheDataFileByteForByte) {
    // Three records with CRLF line ends and a tab, so any rewriting of line ends or spaces would
    // break the byte-for-byte check.
    const std::string data =
        " 391561       Dentist\r\n 39157         Lone\t\r\n 3915839160   Preview\r\n";
    folder.write("vestrino.dat", data);
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    EXPECT_EQ(startup.state().store.recordCount(), 3);
    // Written once the window has painted, or before the first input reaches it.
    EXPECT_FALSE(folder.exists("vestrino.bak"));
    // sendEvent delivers the key at once, so this first input must already have written the backup
    // when it returns.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(startup.mainWindow(), &key);
    EXPECT_EQ(folder.read("vestrino.bak"), data);
    // One copy also lands in the backups folder.
    EXPECT_EQ(QDir(folder.path() + "/backups").entryList(QDir::Files).size(), 1);
}

TEST_F(StartupTest, TheBackupsFollowTheFirstPaint) {
    const std::string data = " 391561       Dentist\r\n";
    folder.write("vestrino.dat", data);
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(startup.mainWindow()));
    // Polls for up to about one second (100 waits of 10 ms) after the window is exposed.
    for (int i = 0; i < 100 && !folder.exists("vestrino.bak"); ++i) QTest::qWait(10);
    EXPECT_EQ(folder.read("vestrino.bak"), data);
}

TEST_F(StartupTest, ASecondCopyOnTheSameFolderEndsAtOnce) {
    // The first Startup keeps the lock for as long as it lives, so the second one finds the folder
    // taken.
    Startup first(folder.path(), services);
    ASSERT_TRUE(first.Run({}));
    Startup second(folder.path(), services);
    EXPECT_FALSE(second.Run({}));
    EXPECT_EQ(second.mainWindow(), nullptr);
}

TEST_F(StartupTest, ALockLeftByACrashedRunDoesNotBlockTheNextStart) {
    const std::string host = QSysInfo::machineHostName().toStdString();
    // The lock text names this host and the program, with process id 999999 taken as no longer
    // running.
    folder.write(".vestrino.lock", "999999\nvestrino\n" + host + "\n");
    Startup startup(folder.path(), services);
    EXPECT_TRUE(startup.Run({}));
}

// Reminders that cannot be read end both runs with a message, before anything is written.
TEST_F(StartupTest, UnreadableRemindersEndTheRunWithAMessageAndWriteNothing) {
    // Both the normal run and the reminder run must refuse the file.
    for (const QStringList& arguments : {QStringList{}, QStringList{"reminder"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        DataFolder bad(DataFolder::Contents::Empty);
        // A folder where the data file should be cannot be read as the data file.
        ASSERT_TRUE(QDir(bad.path()).mkdir(QStringLiteral("vestrino.dat")));
        // Its own TestServices, so that the messages counted come only from this run.
        TestServices answers;
        answers.today = services.today;
        Startup startup(bad.path(), answers);
        EXPECT_FALSE(startup.Run(arguments));
        EXPECT_EQ(startup.mainWindow(), nullptr);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].text.startsWith(
            QStringLiteral("Vestrino cannot read ") + bad.path() +
            QStringLiteral("/vestrino.dat: it is a folder, not a file.")))
            << answers.messages[0].text.toStdString();
        EXPECT_FALSE(bad.exists("vestrino.ini"));
        EXPECT_FALSE(bad.exists("vestrino.bak"));
    }
}

TEST(LockText, OnlyALiveCopyOnThisHostCounts) {
    // Stands in for the process check: only id 4242 is running.
    const auto runs = [](long long pid) { return pid == 4242; };
    struct Case {
        std::string text;
        bool live;
    };
    const std::vector<Case>
        cases =
            {
                {"4242\nvestrino\nhere\n", true},
                {"4242\nvestrino\nhere", true},
                {"", false},
                {"\x01garbage\xff", false},
                {"4242\nvestrino\nelsewhere\n", false},  // another host: cannot be checked
                {"999\nvestrino\nhere\n", false},        // the process is gone
                {"4242\nsomething\nhere\n", false},      // the id now belongs to another program
                {"77\nvestrino\nhere\n", false},         // this copy's own id
                {"-4242\nvestrino\nhere\n", false},
                {"4242x\nvestrino\nhere\n", false},
            };
    // 77 is passed as this copy's own id, so a lock naming 77 never counts as another live copy.
    for (const Case& c : cases)
        EXPECT_EQ(LockTextShowsLiveCopy(c.text, "here", 77, runs), c.live) << c.text;
}

// The lock is the system's: any lock file nobody holds is taken over, whatever it says.
TEST_F(StartupTest, LockFilesNobodyHoldsAreTakenOver) {
    const std::string host = QSysInfo::machineHostName().toStdString();
    for (const std::string& text :
         {std::string(), std::string("garbage\n\x01"), "1\nvestrino\n" + host + "\n",
          std::string("1\nvestrino\nfaraway\n")}) {
        folder.write(".vestrino.lock", text);
        // Each lock is released at the end of its loop pass, so the next pass finds only the text
        // written before it. Even the text naming process 1 on this host is taken over.
        InstanceLock lock(folder.path().toStdString());
        EXPECT_EQ(lock.outcome(), LockOutcome::kHeld) << text;
    }
    EXPECT_FALSE(folder.exists(".vestrino.lock"));  // gone with its last holder
}

TEST_F(StartupTest, ALockThatCannotBeMadeIsSaidAndTheWindowStillOpens) {
    // A folder with the lock file's name keeps the lock file from being made.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".vestrino.lock")));
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    // The failure is reported once, and the run still goes on.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.startsWith(
        QStringLiteral("Vestrino cannot lock its data folder ") + folder.path() +
        QStringLiteral(": ")))
        << services.messages[0].text.toStdString();
}

// Sends a left-button press at widget coordinates (x, y), with the matching global position, and
// delivers it at once.
void PressOn(QWidget* widget, int x, int y) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST_F(StartupTest, ExitCornerEndsTheProgramOnlyInsideTheCorner) {
    Startup startup(folder.path(), services);
    ASSERT_TRUE(startup.Run({}));
    MainWindow* cal = startup.mainWindow();
    // The corner's right edge is at x 30 and its top edge at y 332; a point one pixel past either
    // edge leaves the window open.
    PressOn(cal->surface(), 31, 332);
    EXPECT_TRUE(cal->isVisible());
    PressOn(cal->surface(), 30, 331);
    EXPECT_TRUE(cal->isVisible());
    PressOn(cal->surface(), 30, 332);
    EXPECT_FALSE(cal->isVisible());
}

}  // namespace
}  // namespace vestrino
