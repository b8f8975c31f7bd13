/*
 * Checks how ReminderStore reads, writes back, appends to and backs up the data file. A line holds
 * a blank, a five-digit day field, a five-character code field, three blanks and then the text,
 * and the code decides the row's kind. Occurrence, Preview, Lone and OneDay build sample lines. A
 * row keeps its raw line, so lines outside the layout come back byte for byte. Rewrite and
 * AppendLines check every row first, and a refused or failed write leaves the file and the tables
 * as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "store/data_lines.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using testing::Join;
using testing::TempFolder;
using namespace std::string_literals;

// DayNumber gives the day, and FiveDigits pads it to fill the five-column day field.
std::string D(int year, int month, int day) {
    return FiveDigits(DayNumber(year, month, day));
}

// Sorting the split lines makes the comparison blind to order, for writes that reorder rows.
std::vector<std::string> SortedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const auto line : SplitDataLines(bytes)) lines.emplace_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The three lines of the layout table, and a one-day lone line, column range by column range.
std::string Occurrence() {
    return " " + D(2007, 1, 8) + "1    " + "   " + "Dentist";
}
std::string Preview() {
    // A preview carries the day it announces (8 January) in the code field and is shown from its
    // own day (5 January).
    return " " + D(2007, 1, 5) + D(2007, 1, 8) + "   " + "Dentist";
}
std::string Lone() {
    return " " + D(2007, 1, 1) + "     " + "   " + "New Year\t";
}
// The trailing TAB and the Windows-1252 bytes show that the text is kept as raw bytes.
std::string OneDay() {
    return " " + D(2007, 1, 9) + "0    " + "   " + "Caf\xE9 \x80 5\t";
}

TEST(ReminderFile, LayoutAndKindsRoundTrip) {
    TempFolder folder;
    const std::string bytes = Join({Lone(), Preview(), Occurrence(), OneDay()});
    folder.Write("vestrino.dat", bytes);
    ReminderStore store(folder.path());
    store.ReadDataFile();

    // The codes are given without their filler blanks: the field "1    " reads back as "1", and a
    // blank code reads back as empty.
    const ReminderTable expected = {
        RowOfFields(D(2007, 1, 1), "", "New Year\t"),
        RowOfFields(D(2007, 1, 5), D(2007, 1, 8), "Dentist"),
        RowOfFields(D(2007, 1, 8), "1", "Dentist"),
        RowOfFields(D(2007, 1, 9), "0", "Caf\xE9 \x80 5\t"),
    };
    EXPECT_EQ(store.table(), expected);
    EXPECT_EQ(store.loadedTable(), expected);
    EXPECT_EQ(store.recordCount(), 4);
    EXPECT_EQ(store.CountDataLines(), 4);
    // The length counts every byte of the file, CR LF included.
    EXPECT_EQ(store.dataFileLength(), static_cast<long long>(bytes.size()));
    for (const Record& row : expected) EXPECT_TRUE(IsWellFormedLine(FormatDataLine(row)));
    EXPECT_EQ(FormatDataLine(expected[2]), Occurrence());

    // Written back unchanged, byte for byte, TAB and Windows-1252 bytes included.
    ASSERT_TRUE(store.BackupDataFile().ok);
    EXPECT_EQ(folder.Read("vestrino.bak"), bytes);
    ASSERT_TRUE(store.Rewrite(store.table()).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), bytes);
    EXPECT_EQ(store.table(), expected);
}

TEST(ReminderFile, MissingFileIsCreatedEmptyAndNoBackupIsWritten) {
    TempFolder folder;
    folder.Write("vestrino.bak", "older backup\r\n");
    ReminderStore store(folder.path());
    store.ReadDataFile();
    EXPECT_TRUE(folder.Exists("vestrino.dat"));
    EXPECT_EQ(folder.Read("vestrino.dat"), "");
    EXPECT_EQ(store.recordCount(), 0);
    EXPECT_EQ(store.dataFileLength(), 0);
    EXPECT_TRUE(store.table().empty());
    // The data file is empty, so the backup leaves the older backup as it was instead of replacing
    // it with nothing.
    EXPECT_TRUE(store.BackupDataFile().ok);
    EXPECT_EQ(folder.Read("vestrino.bak"), "older backup\r\n");
}

TEST(ReminderFile, LastLineWithoutLineEndAndBlanksAroundText) {
    TempFolder folder;
    // After the "1" come four filler blanks, three separating blanks and five more blanks before
    // the text, which also ends in two blanks.
    const std::string padded = " " + D(2007, 1, 8) + "1            two blanks  ";
    folder.Write("vestrino.dat", Occurrence() + "\r\n" + padded + "\r\n" + Lone());
    ReminderStore store(folder.path());
    store.ReadDataFile();
    ASSERT_EQ(store.recordCount(), 3);
    EXPECT_EQ(store.table()[1].text, "two blanks");
    // Only blanks are trimmed: the TAB at the end of "New Year\t" stays.
    EXPECT_EQ(store.table()[2].text, "New Year\t");
    // The blanks are not lost: the line is written back as it was; the last line gets its end.
    ASSERT_TRUE(store.BackupDataFile().ok);
    EXPECT_EQ(folder.Read("vestrino.bak"), Join({Occurrence(), padded, Lone()}));
}

TEST(ReminderFile, LinesOutsideTheLayoutSurviveARewriteByteForByte) {
    TempFolder folder;
    const std::vector<std::string> odd = {
        " 39000 1 text in the wrong columns",
        "hand written note",
        "bin\0ary\x01\xFF junk"s,
        " 9999 1        a four-digit day",
        " 123456        six digits",
        " 39000",
        " 390001",
        " 39000abcde   unknown code",
        "\t",
        " 39001" + std::string(100000, 'x'),
        " 390011          text with a \r inside",
    };
    std::vector<std::string> all = odd;
    all.push_back(Occurrence());
    // The blank-only line and the empty line at the end add no records, so every record comes from
    // a line of all.
    folder.Write("vestrino.dat", Join(all) + "\r\n   \r\n\n");  // blank lines carry nothing
    ReminderStore store(folder.path());
    store.ReadDataFile();
    ASSERT_EQ(store.recordCount(), static_cast<int>(all.size()));
    // " 39000" has a day and an empty code, so it is a lone row. " 390001" has code 1, so it is an
    // occurrence, even though both lines lack the text columns.
    EXPECT_EQ(store.table()[5].showDay, 39000);
    EXPECT_EQ(store.table()[5].kind, RowKind::kLone);
    EXPECT_EQ(store.table()[6].kind, RowKind::kOccurrence);
    // "and w" is no day number: it is read as day 0 and never taken for a date.
    EXPECT_EQ(store.table()[1].showDay, 0);
    EXPECT_FALSE(store.table()[1].dayIsNumber);
    // The day field "9999 " still parses to 9999.
    EXPECT_EQ(store.table()[3].showDay, 9999);
    EXPECT_EQ(store.table()[7].kind, RowKind::kOtherCode);
    EXPECT_EQ(CodeText(store.table()[7]), "abcde");
    // Each odd line keeps its raw bytes whole, including the NUL, the CR inside the last line and
    // the 100,000-byte tail.
    for (size_t i = 0; i < odd.size(); ++i) EXPECT_EQ(store.table()[i].rawLine, odd[i]) << i;

    // Without sort the rows go out in table order, so the file equals the input minus its blank
    // lines. A sorted write may reorder the lines, so those results are compared as sorted lists.
    ASSERT_TRUE(store.Rewrite(store.table(), false).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join(all));
    ASSERT_TRUE(store.Rewrite(store.table()).ok);
    EXPECT_EQ(SortedLines(folder.Read("vestrino.dat")), SortedLines(Join(all)));
    ASSERT_TRUE(store.SortDataFile().ok);
    EXPECT_EQ(SortedLines(folder.Read("vestrino.dat")), SortedLines(Join(all)));
    ASSERT_TRUE(store.BackupDataFile().ok);
    EXPECT_EQ(SortedLines(folder.Read("vestrino.bak")), SortedLines(Join(all)));
}

TEST(ReminderFile, AnOddRowWhoseFieldsAreChangedIsWrittenInTheLayout) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({" 390001", "junk line"}));
    ReminderStore store(folder.path());
    store.ReadDataFile();
    ReminderTable rows = store.table();
    // Once a field changes, the raw line is no longer used: " 390001" is written in the layout
    // with its filler blanks and text. The untouched junk line still goes out raw.
    rows[0].text = "Fixed";
    ASSERT_TRUE(store.Rewrite(rows, false).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({" 390001       Fixed", "junk line"}));

    rows[1].text = "no day to write it on";
    // "junk line" has no numeric day, so once its text changes it cannot be formatted, and the
    // whole write is refused.
    const WriteResult refused = store.Rewrite(rows);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "Could not save vestrino.dat: a line has no day number");
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({" 390001       Fixed", "junk line"}));
}

TEST(ReminderFile, AppendGivesWhatAppendSortAndReadGive) {
    // The reference appends the lines by hand, which also adds the CR LF missing from the old last
    // line, then sorts and reads the file. AppendLines must match that in bytes, tables and
    // length.
    const std::string old = Join({Occurrence(), " " + D(2007, 1, 3) + "1       Zoo"}) + " " +
                            D(2007, 1, 3) + "1       Ant";  // last line without CR LF
    const std::vector<Record> added = {RowOfFields(D(2007, 1, 3), "1", "Bee"),
                                       RowOfFields(D(2007, 1, 2), D(2007, 1, 3), "Bee"),
                                       RowOfFields(D(2007, 1, 10), "", "Solo\t")};
    TempFolder byHand;
    std::string appended = old + "\r\n";
    for (const Record& row : added) appended += FormatDataLine(row) + "\r\n";
    byHand.Write("vestrino.dat", appended);
    ReminderStore reference(byHand.path());
    ASSERT_TRUE(reference.SortDataFile().ok);
    reference.ReadDataFile();

    TempFolder folder;
    folder.Write("vestrino.dat", old);
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.AppendLines(added).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), byHand.Read("vestrino.dat"));
    EXPECT_EQ(store.table(), reference.table());
    EXPECT_EQ(store.loadedTable(), reference.table());
    EXPECT_EQ(store.recordCount(), 6);
    EXPECT_EQ(store.dataFileLength(), reference.dataFileLength());
}

TEST(ReminderFile, DaysTheFileCannotHoldAreRefused) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({Occurrence()}));
    ReminderStore store(folder.path());
    store.ReadDataFile();
    // Rows made in memory, as the program makes new lines.
    const int day = DayNumber(2007, 1, 1);
    // Days below 10000 or above 99999 are refused, in the row's own day or in a preview's
    // announced day. One bad row refuses the whole batch, including the valid first row.
    const std::vector<std::vector<Record>> refused = {
        {OccurrenceRow(day, "ok"), OccurrenceRow(9999, "too early")},
        {OccurrenceRow(100000, "too late")},
        {PreviewRow(day, 9999, "announces a day too early")},
        {PreviewRow(day, 1, "code of day 1")},
    };
    for (const auto& lines : refused) {
        const WriteResult result = store.AppendLines(lines);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message,
                  "Could not save vestrino.dat: only dates from 18 May 1927 to 13 October 2173 "
                  "can be saved");
    }
    // A row with another kind of code and a text holding a line break are refused too, and Rewrite
    // applies the same day check.
    EXPECT_FALSE(store.AppendLines({MakeRecord(day, RowKind::kOtherCode, "bad code")}).ok);
    EXPECT_FALSE(store.AppendLines({OccurrenceRow(day, "two\r\nlines")}).ok);
    EXPECT_FALSE(store.Rewrite({OccurrenceRow(9999, "too early")}).ok);
    // A row whose day field is no number.
    Record undated = OccurrenceRow(day, "undated");
    undated.dayIsNumber = false;
    EXPECT_EQ(store.AppendLines({undated}).message,
              "Could not save vestrino.dat: a line has no day number");
    // After every refusal, the file and the count still hold only the one line read at the start.
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({Occurrence()}));
    EXPECT_EQ(store.recordCount(), 1);
    // The bounds themselves are accepted: day 10000 with code 99999.
    EXPECT_TRUE(store.AppendLines({RowOfFields("10000", "99999", "first and last day")}).ok);
}

TEST(ReminderFile, TheFileHoldsAtMost32767Lines) {
    TempFolder folder;
    // The store starts seven lines short of kMaxRecords and is never read with ReadDataFile, so
    // AppendLines must count the lines already in the file.
    std::vector<std::string> lines(kMaxRecords - 7, Occurrence());
    folder.Write("vestrino.dat", Join(lines));
    ReminderStore store(folder.path());
    const std::vector<Record> ten(10, RowOfFields(D(2007, 2, 1), "1", "More"));
    // Ten lines with room for only seven are refused outright, and none of them is written.
    const WriteResult result = store.AppendLines(ten);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              "Could not save vestrino.dat: this would add 10 lines, but only 7 more fit (the file "
              "holds at most 32,767 lines)");
    EXPECT_EQ(folder.Read("vestrino.dat"), Join(lines));

    ASSERT_TRUE(store.AppendLines(std::vector<Record>(ten.begin(), ten.begin() + 6)).ok);
    // Six lines leave room for one. The message uses "fits" for exactly one free line, "fit"
    // otherwise, and "line" for a single added line.
    EXPECT_EQ(store.AppendLines({ten[0], ten[0]}).message,
              "Could not save vestrino.dat: this would add 2 lines, but only 1 more fits (the "
              "file holds at most 32,767 lines)");
    ASSERT_TRUE(store.AppendLines({ten[0]}).ok);
    EXPECT_EQ(store.recordCount(), kMaxRecords);
    EXPECT_EQ(store.AppendLines({ten[0]}).message,
              "Could not save vestrino.dat: this would add 1 line, but only 0 more fit (the file "
              "holds at most 32,767 lines)");
    ReminderTable grown = store.table();
    grown.push_back(ten[0]);
    // Rewrite keeps the same limit when given one row more than the maximum.
    EXPECT_FALSE(store.Rewrite(grown).ok);
    EXPECT_EQ(store.recordCount(), kMaxRecords);
}

TEST(ReminderFile, FailedWriteKeepsFileAndTables) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({Occurrence()}));
    ReminderStore store(folder.path());
    store.ReadDataFile();
    WriterCalls calls = SystemWriterCalls();
    // A failing fsync makes all three writers fail at the same step, and each message names its
    // own file.
    calls.fsync = [](int) { return errno = ENOSPC, -1; };
    SetWriterCallsForTesting(calls);
    const WriteResult appended = store.AppendLines({RowOfFields(D(2007, 3, 1), "1", "Lost?")});
    const WriteResult rewritten = store.Rewrite({});
    const WriteResult backup = store.BackupDataFile();
    ResetWriterCalls();
    EXPECT_EQ(appended.message, "Could not save vestrino.dat: No space left on device");
    EXPECT_EQ(rewritten.message, "Could not save vestrino.dat: No space left on device");
    EXPECT_EQ(backup.message, "Could not save vestrino.bak: No space left on device");
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({Occurrence()}));
    // The backup would have been a new file, so its failed write leaves no vestrino.bak at all.
    EXPECT_FALSE(folder.Exists("vestrino.bak"));
    EXPECT_EQ(store.recordCount(), 1);
    EXPECT_EQ(store.table().size(), 1u);
}

TEST(ReminderFile, UpperCaseFileNameIsTheDataFile) {
    TempFolder folder;
    folder.Write("VESTRINO.DAT", Join({Occurrence()}));
    ReminderStore store(folder.path());
    store.ReadDataFile();
    EXPECT_EQ(store.recordCount(), 1);
    ASSERT_TRUE(store.AppendLines({RowOfFields(D(2007, 1, 5), D(2007, 1, 8), "Dentist")}).ok);
    // The upper-case file is written in place, with no lower-case twin. The appended preview sorts
    // before the occurrence because its day is earlier.
    EXPECT_FALSE(folder.Exists("vestrino.dat"));
    EXPECT_EQ(folder.Read("VESTRINO.DAT"), Join({Preview(), Occurrence()}));
}

TEST(ReminderFile, RewriteWithoutSortKeepsTheTableAsGiven) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({Lone(), Occurrence()}));
    ReminderStore store(folder.path());
    store.ReadDataFile();
    const ReminderTable loaded = store.loadedTable();
    const ReminderTable reversed = {loaded[1], loaded[0]};
    // Without sort, the file and table() take the given order, while loadedTable() keeps the rows
    // as read.
    ASSERT_TRUE(store.Rewrite(reversed, false).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({Occurrence(), Lone()}));
    EXPECT_EQ(store.table(), reversed);
    EXPECT_EQ(store.loadedTable(), loaded);
    // An empty rewrite leaves a zero-byte file and no records.
    ASSERT_TRUE(store.Rewrite({}).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), "");
    EXPECT_EQ(store.recordCount(), 0);
    EXPECT_EQ(store.dataFileLength(), 0);
}

}  // namespace
}  // namespace vestrino
