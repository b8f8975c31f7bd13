// Dated copies of the reminder file: names, pruning, listing, and the all-or-nothing restore.

#include "store/dated_backups.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::Join;
using testing::TempFolder;

int March(int day) {
    return DayNumber(2007, 3, day);
}

std::string Line(int day, const std::string& text) {
    return " " + FiveDigits(day) + "1       " + text;
}

TEST(DatedBackupNames, NameAndParseAgree) {
    EXPECT_EQ(DatedBackupName(March(5)), "vestrino-2007-03-05.bak");
    EXPECT_EQ(DatedBackupName(March(5), 2), "vestrino-2007-03-05-2.bak");
    EXPECT_EQ(DatedBackupName(DayNumber(1927, 5, 18), 12), "vestrino-1927-05-18-12.bak");
    for (const int copy : {1, 2, 10}) {
        const auto parsed = ParseDatedBackupName(DatedBackupName(March(31), copy));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->day, March(31));
        EXPECT_EQ(parsed->copy, copy);
    }
}

TEST(DatedBackupNames, OtherFilesAreNotBackups) {
    for (const char* name :
         {"vestrino.bak", "vestrino-2007-03-05.dat", "vestrino-2007-3-05.bak",
          "vestrino-2007-02-30.bak", "vestrino-2007-13-01.bak", "vestrino-2007-03-05-1.bak",
          "vestrino-2007-03-05-02.bak", "vestrino-2007-03-05-.bak", "vestrino-2007-03-05x.bak",
          "VESTRINO-2007-03-05.BAK", "vestrino-2007-03-05-2x.bak", "vestrino-abcd-03-05.bak"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ParseDatedBackupName(name));
    }
}

TEST(DatedBackupPruning, KeepsEveryCopyOfTheNewestFourteenDays) {
    std::vector<DatedBackup> backups;
    for (int day = 1; day <= 16; ++day)
        backups.push_back({DatedBackupName(March(day)), March(day)});
    // A second copy of the oldest kept day and of a pruned day.
    backups.push_back({DatedBackupName(March(3), 2), March(3), 2});
    backups.push_back({DatedBackupName(March(2), 2), March(2), 2});
    std::vector<std::string> pruned = BackupsToPrune(backups);
    std::sort(pruned.begin(), pruned.end());
    EXPECT_EQ(pruned,
              (std::vector<std::string>{"vestrino-2007-03-01.bak", "vestrino-2007-03-02-2.bak",
                                        "vestrino-2007-03-02.bak"}));
    backups.resize(14);
    EXPECT_TRUE(BackupsToPrune(backups).empty());
}

class DatedBackups : public ::testing::Test {
  protected:
    ~DatedBackups() override { ResetWriterCalls(); }
    std::string Backups() const { return BackupsFolder(folder.path()); }
    void WriteBackup(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(Backups());
        std::ofstream(Backups() + "/" + name, std::ios::binary) << bytes;
    }
    std::string ReadBackup(const std::string& name) const {
        return folder.Read(std::string(kBackupsFolderName) + "/" + name);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const DatedBackup& backup : ListDatedBackups(folder.path()))
            names.push_back(backup.name);
        return names;
    }

    TempFolder folder;
    ReminderStore store{folder.path()};
};

TEST_F(DatedBackups, ListingIsNewestFirstWithLineCountsAndSkipsOtherFiles) {
    WriteBackup("vestrino-2007-03-01.bak", Join({Line(March(1), "a"), Line(March(2), "b")}));
    WriteBackup("vestrino-2007-03-04.bak", Join({Line(March(4), "c")}));
    WriteBackup("vestrino-2007-03-04-2.bak", "");
    WriteBackup("notes.txt", "x\r\n");
    std::filesystem::create_directories(Backups() + "/vestrino-2007-03-09.bak");
    const std::vector<DatedBackup> backups = ListDatedBackups(folder.path());
    ASSERT_EQ(backups.size(), 4u);
    EXPECT_EQ(backups[0].name, "vestrino-2007-03-09.bak");
    EXPECT_EQ(BackupLinesText(backups[0]), "cannot be read");
    EXPECT_EQ(BackupDateText(backups[1]), "2007-03-04 (copy 2)");
    EXPECT_EQ(BackupLinesText(backups[1]), "0 lines");
    EXPECT_EQ(BackupDateText(backups[2]), "2007-03-04");
    EXPECT_EQ(BackupLinesText(backups[2]), "1 line");
    EXPECT_EQ(BackupLinesText(backups[3]), "2 lines");
    // No folder: no backups.
    EXPECT_TRUE(ListDatedBackups(folder.File("missing")).empty());
}

TEST_F(DatedBackups, DailyCopyOncePerDayThenPrunedToFourteenDays) {
    folder.Write("vestrino.dat", Join({Line(March(20), "Dentist")}));
    ASSERT_TRUE(store.ReadDataFile().ok);
    for (int day = 1; day <= 16; ++day) ASSERT_TRUE(store.KeepDailyBackup(March(day)).ok);
    // A later start the same day keeps the morning's copy.
    folder.Write("vestrino.dat", Join({Line(March(20), "Changed")}));
    ASSERT_TRUE(store.KeepDailyBackup(March(16)).ok);
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names.front(), "vestrino-2007-03-16.bak");
    EXPECT_EQ(names.back(), "vestrino-2007-03-03.bak");
    EXPECT_EQ(ReadBackup("vestrino-2007-03-16.bak"), Join({Line(March(20), "Dentist")}));
    // Before a change, a further copy beside it.
    ASSERT_TRUE(store.BackupBeforeChange(March(16)).ok);
    EXPECT_EQ(ReadBackup("vestrino-2007-03-16-2.bak"), Join({Line(March(20), "Changed")}));
    EXPECT_EQ(ReadBackup("vestrino-2007-03-16.bak"), Join({Line(March(20), "Dentist")}));
}

TEST_F(DatedBackups, NoCopyOfAnEmptyFileOrAFailedRead) {
    folder.Write("vestrino.dat", "\r\n\r\n");
    ASSERT_TRUE(store.ReadDataFile().ok);
    EXPECT_TRUE(store.KeepDailyBackup(March(1)).ok);
    EXPECT_TRUE(store.BackupBeforeChange(March(1)).ok);
    std::filesystem::remove(folder.File("vestrino.dat"));
    std::filesystem::create_directory(folder.File("vestrino.dat"));
    EXPECT_FALSE(store.ReadDataFile().ok);
    EXPECT_TRUE(store.KeepDailyBackup(March(2)).ok);
    EXPECT_TRUE(Names().empty());
}

TEST_F(DatedBackups, RestorePutsTheCopyInPlaceAndKeepsTheFileAsItStood) {
    const std::string before = Join({Line(March(1), "Old"), Line(March(2), "Kept")});
    WriteBackup("vestrino-2007-03-01.bak", before);
    const std::string now = Join({Line(March(9), "Now")});
    folder.Write("vestrino.dat", now);
    ASSERT_TRUE(store.ReadDataFile().ok);
    const WriteResult result = store.RestoreBackup("vestrino-2007-03-01.bak", March(9));
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(folder.Read("vestrino.dat"), before);
    EXPECT_EQ(store.recordCount(), 2);
    EXPECT_EQ(ReadBackup("vestrino-2007-03-09.bak"), now);
}

TEST_F(DatedBackups, ARestoreThatCannotFinishChangesNothing) {
    const std::string now = Join({Line(March(9), "Now")});
    WriteBackup("vestrino-2007-03-01.bak", Join({Line(March(1), "Old")}));
    WriteBackup("vestrino-2007-03-02.bak", "");
    folder.Write("vestrino.dat", now);
    ASSERT_TRUE(store.ReadDataFile().ok);

    // A missing or empty copy, or a name outside the backups, is refused.
    EXPECT_EQ(store.RestoreBackup("vestrino-2007-03-03.bak", March(9)).message,
              "Could not restore vestrino-2007-03-03.bak: it no longer exists");
    EXPECT_EQ(store.RestoreBackup("vestrino-2007-03-02.bak", March(9)).message,
              "Could not restore vestrino-2007-03-02.bak: it holds no reminders");
    EXPECT_FALSE(store.RestoreBackup("../vestrino.bak", March(9)).ok);

    // The file as it stands cannot be kept: it is not replaced.
    WriterCalls calls = SystemWriterCalls();
    calls.fsync = [](int) { return errno = ENOSPC, -1; };
    SetWriterCallsForTesting(calls);
    EXPECT_EQ(store.RestoreBackup("vestrino-2007-03-01.bak", March(9)).message,
              "Could not save vestrino-2007-03-09.bak: No space left on device");
    EXPECT_EQ(folder.Read("vestrino.dat"), now);

    // The copy is kept but the file's own write fails: the file stays whole.
    calls = SystemWriterCalls();
    calls.rename = [](const char* from, const char* to) {
        if (std::strstr(to, "vestrino.dat")) return errno = EIO, -1;
        return ::rename(from, to);
    };
    SetWriterCallsForTesting(calls);
    EXPECT_EQ(store.RestoreBackup("vestrino-2007-03-01.bak", March(9)).message,
              "Could not save vestrino.dat: Input/output error");
    EXPECT_EQ(folder.Read("vestrino.dat"), now);
    EXPECT_EQ(store.recordCount(), 1);
    EXPECT_EQ(store.table()[0].text, "Now");
}

}  // namespace
}  // namespace vestrino
