// After a write the store builds its tables from the lines it has just written instead of
// reading the file again: they must be exactly what loading the written file gives.

#include <gtest/gtest.h>

#include <random>

#include "store/reminder_store.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using testing::Join;
using testing::TempFolder;

void ExpectAsLoaded(const ReminderStore& store, const TempFolder& folder) {
    ReminderStore fresh(folder.path());
    fresh.ReadDataFile();
    EXPECT_EQ(store.table(), fresh.table());
    EXPECT_EQ(store.loadedTable(), fresh.loadedTable());
    EXPECT_EQ(store.recordCount(), fresh.recordCount());
    EXPECT_EQ(store.dataFileLength(), fresh.dataFileLength());
}

// Rows of every kind, some as a sort leaves them (codes with their filler blanks), some
// with blanks around the text, some from lines outside the layout, in no order.
std::vector<std::string> RandomFile(std::mt19937& random, size_t count) {
    const char* codes[] = {"1    ", "0", "", "     ", "39004", "1", "0    "};
    const char* texts[] = {"Dentist", "Zoo", "apple", " padded ", "Caf\xE9\t", "Same", "x\t"};
    const char* odd[] = {" 39000", "junk", " 3900 1        short day", " 39001\r        cr"};
    std::vector<std::string> lines;
    for (size_t n = 0; n < count; ++n) {
        if (random() % 20 == 0) {
            lines.push_back(odd[random() % 4]);
            continue;
        }
        lines.push_back(testing::LayoutLine(std::to_string(39000 + random() % 5),
                                            codes[random() % 7], texts[random() % 7]));
    }
    return lines;
}

TEST(ReloadAfterWrite, RewriteAndAppendGiveWhatLoadingTheFileGives) {
    std::mt19937 random(39083);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        folder.Write("vestrino.dat", Join(RandomFile(random, 1 + random() % 60)));
        ReminderStore store(folder.path());
        store.ReadDataFile();
        if (round % 2) {
            ASSERT_TRUE(store.SortDataFile().ok);  // rows as the sort leaves them
        }

        ReminderTable rows = store.table();
        std::shuffle(rows.begin(), rows.end(), random);
        if (!rows.empty()) rows.pop_back();
        // Edits as a caller makes them: blanks around a text are trimmed when read back.
        for (Record& row : rows)
            if (row.rawLine.empty() && random() % 8 == 0)
                row.text = random() % 2 ? " edited " : "edited";
        ASSERT_TRUE(store.Rewrite(rows).ok);
        ExpectAsLoaded(store, folder);

        const std::vector<Record> added = {RowOfFields("39002", "1", "New"),
                                           RowOfFields("39000", "39002", " New "),
                                           RowOfFields("39003", "0    ", "Lone\t")};
        ASSERT_TRUE(store.AppendLines(added).ok);
        ExpectAsLoaded(store, folder);
        // The table itself written back: in order already, as the sort leaves it, and out
        // of order after a rewrite without sort.
        ASSERT_TRUE(store.Rewrite(store.table()).ok);
        ExpectAsLoaded(store, folder);
        ASSERT_TRUE(store.SortDataFile().ok);
        ASSERT_TRUE(store.Rewrite(store.table()).ok);
        ExpectAsLoaded(store, folder);
        std::shuffle(rows.begin(), rows.end(), random);
        ASSERT_TRUE(store.Rewrite(rows, false).ok);
        ASSERT_TRUE(store.Rewrite(store.table()).ok);
        ExpectAsLoaded(store, folder);
        // The loaded rows written back, after the table has moved on from them.
        ASSERT_TRUE(store.Rewrite(rows, false).ok);
        ASSERT_TRUE(store.Rewrite(store.loadedTable()).ok);
        ExpectAsLoaded(store, folder);
    }
}

TEST(ReloadAfterWrite, MadeUpRawLinesThatSplitDifferently) {
    // Rows whose kept line holds a line feed, or only blanks: written as they are, they read
    // back as two lines and as none.
    const ReminderTable rows = {testing::RowOf("junk\nmore"), testing::RowOf("   "),
                                RowOfFields("39000", "1", "Kept")};
    TempFolder folder;
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.Rewrite({rows[0], rows[2]}).ok);
    EXPECT_EQ(store.recordCount(), 3);
    ExpectAsLoaded(store, folder);
    ASSERT_TRUE(store.Rewrite(rows).ok);
    ExpectAsLoaded(store, folder);

    ASSERT_TRUE(store.Rewrite({rows[1]}).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), "   \r\n");
    EXPECT_EQ(store.recordCount(), 0);
    EXPECT_EQ(store.dataFileLength(), 0);
    ExpectAsLoaded(store, folder);
}

}  // namespace
}  // namespace vestrino
