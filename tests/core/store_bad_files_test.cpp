// Data files that cannot be read, and data files reached through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "store/reminder_store.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

namespace fs = std::filesystem;
using testing::Join;
using testing::TempFolder;

const std::string kLine = " 391561       Dentist";

// A read that fails must leave the tables, the file and the backup as they were: never an
// empty table that a later save or backup would write out.
TEST(UnreadableDataFile, IsRefusedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); },
         "it is a folder, not a file"},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is not a plain file"},
        {"a link to a folder",
         [](const std::string& p) {
             fs::create_directory(p + ".d");
             fs::create_symlink(p + ".d", p);
         },
         "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Write("vestrino.bak", Join({kLine}));
        ReminderStore store(folder.path());
        c.make(folder.File("vestrino.dat"));
        const ReadResult read = store.ReadDataFile();
        EXPECT_FALSE(read.ok);
        EXPECT_FALSE(store.lastReadOk());
        EXPECT_EQ(read.message,
                  "Vestrino cannot read " + folder.File("vestrino.dat") + ": " + c.reason + ".");
        EXPECT_TRUE(store.BackupDataFile().ok);
        EXPECT_EQ(folder.Read("vestrino.bak"), Join({kLine}));
        EXPECT_FALSE(store.SortDataFile().ok);
        const WriteResult sorted = store.ReadAndSortDataFile();
        EXPECT_FALSE(sorted.ok);
        EXPECT_EQ(sorted.message, "Could not save vestrino.dat: " + c.reason);
        EXPECT_FALSE(store.lastReadOk());
        EXPECT_FALSE(store.AppendLines({RowOfFields("39157", "1", "Lost?")}).ok);
        EXPECT_FALSE(fs::is_regular_file(folder.File("vestrino.dat")));
    }
}

TEST(UnreadableDataFile, WithoutPermissionIsRefusedAndTheTablesStay) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder folder;
    folder.Write("vestrino.dat", Join({kLine}));
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.ReadDataFile().ok);
    ::chmod(folder.File("vestrino.dat").c_str(), 0);
    const ReadResult read = store.ReadDataFile();
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "Vestrino cannot read " + folder.File("vestrino.dat") + ": Permission denied.");
    EXPECT_EQ(store.table().size(), 1u);
}

// Users link the file into a synced folder: saves go to the link's target, made whole in
// the target's own folder, and the link stays a link.
TEST(LinkedDataFile, SavesGoToTheTargetAndTheLinkStays) {
    TempFolder folder;
    TempFolder synced;
    synced.Write("mine.dat", Join({kLine}));
    fs::create_directory(folder.File("links"));
    fs::create_symlink(synced.File("mine.dat"), folder.File("links/hop"));
    fs::create_symlink("links/hop", folder.File("vestrino.dat"));  // relative, two hops

    ReminderStore store(folder.path());
    ASSERT_TRUE(store.ReadDataFile().ok);
    ASSERT_TRUE(store.AppendLines({RowOfFields("39157", "1", "Added")}).ok);
    EXPECT_TRUE(fs::is_symlink(folder.File("vestrino.dat")));
    EXPECT_TRUE(fs::is_symlink(folder.File("links/hop")));
    EXPECT_EQ(synced.Read("mine.dat"), Join({kLine, " 391571       Added"}));
    // No temporary file is left on either side.
    EXPECT_EQ(std::distance(fs::directory_iterator(synced.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);

    // A link whose target is gone gets the target made.
    fs::remove(synced.File("mine.dat"));
    ASSERT_TRUE(store.Rewrite({}).ok);
    EXPECT_TRUE(fs::is_symlink(folder.File("vestrino.dat")));
    EXPECT_TRUE(synced.Exists("mine.dat"));
}

}  // namespace
}  // namespace vestrino
