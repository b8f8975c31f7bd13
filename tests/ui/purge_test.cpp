// Tools, "Purge Old Reminders" with today fixed at 15 March 2007.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "test_services.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::DataLine;
using testing::TestServices;

// Turns a day of March 2007 into the store's day number, so that today and every data line can be
// written by day of month.
int March(int day) {
    return DayNumber(2007, 3, day);
}

// Each test gets a fresh data folder and services whose today is the 15th. Lines shown before that
// day are purged, and a line shown on the 15th stays.
class PurgeWindow : public ::testing::Test {
  protected:
    PurgeWindow() { services.today = March(15); }
    // Puts the writer hooks back even when an ASSERT ends a test before its own reset, so a
    // failing rename or fsync hook cannot reach the next test.
    ~PurgeWindow() override { ResetWriterCalls(); }

    // The data file is written before Startup is built, because the start reads it and takes the
    // day's dated copy from it.
    MainWindow* Open(const std::string& data) {
        folder.write("vestrino.dat", data);
        startup = std::make_unique<Startup>(folder.path(), services);
        EXPECT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        return startup->mainWindow();
    }
    // Reads the data file from disk, so checks see what the purge wrote rather than what the
    // in-memory store holds.
    std::string File() const { return folder.read("vestrino.dat"); }

    // Exactly one message must have been shown. The ASSERT only returns from this helper, so the
    // caller's own checks still run after a failure here.
    void ExpectFinished() {
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, QStringLiteral("Finished Purging"));
        EXPECT_EQ(services.messages[0].title, QStringLiteral("Purge"));
        EXPECT_EQ(services.messages[0].buttons, MsgButtons::OK);
        EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
    }

    TestServices services;
    DataFolder folder;
    std::unique_ptr<Startup> startup;
};

TEST_F(PurgeWindow, EachLineGoesByItsOwnShowDayAndTheRestKeepTheirOrder) {
    // Two lines carry the 16th in their second field, yet the one shown on the 14th goes, because
    // only the first date decides. Of six lines, the 13th and both 14th lines drop, and the three
    // for the 15th and 16th stay in file order.
    const std::string party = FiveDigits(March(16));
    // The last two lines are out of date order, as a hand-edited file may be.
    MainWindow* cal =
        Open(DataLine(March(13), "1", "Old") + DataLine(March(14), "1", "Yesterday") +
             DataLine(March(14), party, "Party") + DataLine(March(15), party, "Party") +
             DataLine(March(16), "1", "Party") + DataLine(March(15), "1", "Today"));
    // Edit mode is turned on first so the test can see the purge turn it off and disable the set
    // button.
    cal->browser->editButton->setPressed(true);
    ASSERT_TRUE(cal->browser->editButton->pressed());

    cal->purgeAction->trigger();
    EXPECT_EQ(File(), DataLine(March(15), party, "Party") + DataLine(March(16), "1", "Party") +
                          DataLine(March(15), "1", "Today"));
    ExpectFinished();
    EXPECT_FALSE(cal->browser->editButton->pressed());
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
    // The in-memory store is purged along with the file: six records in, three left.
    EXPECT_EQ(startup->state().store.recordCount(), 3);
    // The browser reaches exactly the last remaining row.
    EXPECT_EQ(cal->browser->browserBar->maximum(), 3);
    EXPECT_EQ(cal->browser->browserBar->value(), 1);
}

TEST_F(PurgeWindow, AnAllPastFileIsLeftEmptyAndEditModeHasNothingToShow) {
    // Both lines fall before the 15th, one of them with an empty second field, so nothing is left
    // and the file is written as zero bytes.
    MainWindow* cal = Open(DataLine(March(1), "1", "Old") + DataLine(March(14), "", "Lone\t"));
    cal->purgeAction->trigger();
    EXPECT_EQ(File(), "");
    ExpectFinished();
    // With no records, pressing edit does not stay down and the day text says there is nothing to
    // show.
    cal->browser->editButton->setPressed(true);
    EXPECT_FALSE(cal->browser->editButton->pressed());
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("No Data in the file to view or edit"));
}

TEST_F(PurgeWindow, AFailedWriteKeepsTheFileAndIsNotReportedAsFinished) {
    const std::string data =
        DataLine(March(14), "1", "Yesterday") + DataLine(March(15), "1", "Today");
    MainWindow* cal = Open(data);
    // Starts from the system calls and swaps only rename, so every other step of the save runs for
    // real.
    WriterCalls calls = SystemWriterCalls();
    // The dated copy made first goes through; the file's own write fails.
    calls.rename = [](const char* from, const char* to) {
        // The comma expression sets errno to EROFS and returns -1, and the saver reports that
        // error with the system's text for it.
        if (std::string(to).ends_with("vestrino.dat")) return errno = EROFS, -1;
        return ::rename(from, to);
    };
    SetWriterCallsForTesting(calls);
    cal->purgeAction->trigger();
    // Reset straight after the trigger, so the file reads below use the real calls.
    ResetWriterCalls();
    EXPECT_EQ(File(), data);
    // A failed save leaves the store unpurged as well, and the error message takes the place of
    // "Finished Purging".
    EXPECT_EQ(startup->state().store.recordCount(), 2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino.dat: Read-only file system"));
}

TEST_F(PurgeWindow, TheFileAsItStoodIsKeptAsADatedCopyFirst) {
    // The 1st is past and the 16th is ahead, so only Party survives.
    const std::string before = DataLine(March(1), "1", "Old") + DataLine(March(16), "1", "Party");
    MainWindow* cal = Open(before);
    // Lines added after the day's first start are in the purge's copy too.
    folder.write("vestrino.dat", before + DataLine(March(2), "1", "Added"));
    cal->purgeAction->trigger();
    EXPECT_EQ(File(), DataLine(March(16), "1", "Party"));
    // The day's first start already took the plain dated name with the old contents, so the
    // purge's copy gets the "-2" suffix.
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15.bak"), before);
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15-2.bak"),
              before + DataLine(March(2), "1", "Added"));
}

TEST_F(PurgeWindow, NoPurgeWhenTheCopyCannotBeSaved) {
    const std::string before = DataLine(March(1), "1", "Old") + DataLine(March(16), "1", "Party");
    MainWindow* cal = Open(before);
    WriterCalls calls = SystemWriterCalls();
    // Every fsync fails, so the first write, the dated copy, fails and the purge stops before
    // vestrino.dat is touched. That is why the message names the "-2" copy.
    calls.fsync = [](int) { return errno = ENOSPC, -1; };
    SetWriterCallsForTesting(calls);
    cal->purgeAction->trigger();
    EXPECT_EQ(File(), before);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino-2007-03-15-2.bak: No space left on device"));
}

}  // namespace
}  // namespace vestrino
