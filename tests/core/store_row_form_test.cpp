// The row form: each line read once into its day, kind, announced day and text, the same way
// for every reader, with the bytes of a line outside the layout kept for writing it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calendar/field_values.h"
#include "store/data_lines.h"
#include "store/reminder_store.h"
#include "store/row_fast_paths.h"
#include "store/row_order.h"
#include "store/table_order.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::Join;
using testing::RowOf;
using testing::TempFolder;

struct RowCase {
    const char* name;
    std::string line;
    int showDay;
    bool dayIsNumber;
    RowKind kind;
    int announcedDay;
    std::string text;
    bool kept;  // the line is kept as it stands (outside the layout)
};

std::string PrintRowCase(const ::testing::TestParamInfo<RowCase>& info) {
    return info.param.name;
}

class RowForm : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowForm, ReadsTheLineOnce) {
    const RowCase& c = GetParam();
    const Record row = RowOf(c.line);
    EXPECT_EQ(row.showDay, c.showDay);
    EXPECT_EQ(row.dayIsNumber, c.dayIsNumber);
    EXPECT_EQ(row.kind, c.kind);
    EXPECT_EQ(row.announcedDay, c.announcedDay);
    EXPECT_EQ(row.text, c.text);
    EXPECT_EQ(row.rawLine.empty(), !c.kept);
    EXPECT_EQ(IsWellFormedLine(c.line), !c.kept);
    // Every line is written back as it was read.
    EXPECT_EQ(FormatDataLine(row), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RowForm,
    ::testing::Values(
        RowCase{"Occurrence", " 391561       Dentist", 39156, true, RowKind::kOccurrence, 0,
                "Dentist", false},
        RowCase{"Preview", " 3915439156   Dentist", 39154, true, RowKind::kPreview, 39156,
                "Dentist", false},
        RowCase{"LoneOneDay", " 391560       Dentist\t", 39156, true, RowKind::kLoneDay, 0,
                "Dentist\t", false},
        RowCase{"LonePlain", " 39156        Dentist\t", 39156, true, RowKind::kLone, 0, "Dentist\t",
                false},
        RowCase{"EmptyText", " 391561       ", 39156, true, RowKind::kOccurrence, 0, "", false},
        RowCase{"BlanksAroundText", " 391561          Dentist  ", 39156, true, RowKind::kOccurrence,
                0, "Dentist", true},
        RowCase{"FourDigitDay", " 3916 1        x", 3916, true, RowKind::kOccurrence, 0, "x", true},
        RowCase{"DayNoNumber", " 39a561       x", 39, false, RowKind::kOccurrence, 0, "x", true},
        RowCase{"NoDay", "hand written note", 0, false, RowKind::kOtherCode, 0, "ote", true},
        RowCase{"PreviewCodeWithZero", " 3915400001   x", 39154, true, RowKind::kPreview, 1, "x",
                true},
        RowCase{"UnknownCode", " 39156abcde   x", 39156, true, RowKind::kOtherCode, 0, "x", true},
        RowCase{"ShortLine", " 39156", 39156, true, RowKind::kLone, 0, "", true}),
    PrintRowCase);

TEST(RowFormReaders, PreviewTestsOfTheReadersStayAsTheyWere) {
    // The listing and the pop-up take any five-digit code for a preview; the record browser
    // only one whose first digit is 2 to 9.
    const Record early = RowOf(" 1500015001   Early");
    EXPECT_TRUE(IsPreview(early));
    EXPECT_FALSE(IsPreviewByFirstDigit(early));
    const Record late = RowOf(" 3915439156   Late");
    EXPECT_TRUE(IsPreview(late));
    EXPECT_TRUE(IsPreviewByFirstDigit(late));
    EXPECT_EQ(AnnouncedByLeadingDigits(late), 39156);
    const Record odd = RowOf(" 391542x     Odd");
    EXPECT_FALSE(IsPreview(odd));
    EXPECT_TRUE(IsPreviewByFirstDigit(odd));
    EXPECT_EQ(AnnouncedByLeadingDigits(odd), 2);
    EXPECT_EQ(CodeText(odd), "2x");
}

TEST(RowFormTables, LoadAndSortGiveTheSameRowsSharingTheFileBytes) {
    TempFolder folder;
    const std::string file = Join({" 391581       B", " 39156        A\t", " 3915739158   B",
                                   " 39157 1 odd columns", " 391561       C"});
    folder.Write("vestrino.dat", file);
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.SortDataFile().ok);
    const ReminderTable sorted = store.table();
    ASSERT_TRUE(store.ReadDataFile().ok);
    // The same rows whichever of the two filled the table.
    EXPECT_EQ(store.table(), sorted);
    // The two tables share each text: no second copy of the file's strings.
    ASSERT_EQ(store.table().size(), 5u);
    for (size_t i = 0; i < store.table().size(); ++i)
        EXPECT_EQ(store.table()[i].text.data(), store.loadedTable()[i].text.data()) << i;
    // A row copied out of the table outlives the table it came from.
    const Record kept = store.table()[0];
    folder.Write("vestrino.dat", Join({" 391601       Other"}));
    ASSERT_TRUE(store.ReadDataFile().ok);
    EXPECT_EQ(kept.text, "A\t");
}

TEST(RowFormTables, EditedTextsAreTheirOwn) {
    Record row = RowOf(" 391561       Dentist");
    const Record before = row;
    row.text = std::string("Doctor");
    EXPECT_EQ(before.text, "Dentist");
    EXPECT_EQ(FormatDataLine(row), " 391561       Doctor");
}

// The writer of many plain rows at once makes the lines the one-row writer makes, in turn.
TEST(RowFormWriter, PlainRowsAtOnceAreTheLinesOneByOne) {
    std::mt19937 random(40000);
    ReminderTable rows;
    for (int n = 0; n < 500; ++n) {
        // Half the rows on a few days and previews of a few days, so that runs of one day
        // and of one announced day come up as in a file in order.
        const bool few = n % 2 == 0;
        const int day = few ? 39000 + static_cast<int>(random() % 3)
                            : 10000 + static_cast<int>(random() % 90000);
        std::string text(random() % 40, 'a');  // each way the writer copies a text
        for (char& c : text) c = static_cast<char>('A' + random() % 26);
        if (random() % 3 == 0) text += kLoneMark;
        switch (random() % 4) {
            case 0:
                rows.push_back(OccurrenceRow(day, text));
                break;
            case 1:
                rows.push_back(MakeRecord(day, RowKind::kLoneDay, text));
                break;
            case 2:
                rows.push_back(MakeRecord(day, RowKind::kLone, text));
                break;
            default:
                rows.push_back(PreviewRow(day,
                                          few ? 39005 + static_cast<int>(random() % 2)
                                              : 10000 + static_cast<int>(random() % 90000),
                                          text));
        }
    }
    rows.push_back(PreviewRow(99999, 10000, "edges"));
    std::string oneByOne = "kept";
    for (const Record& row : rows) {
        ASSERT_TRUE(IsPlainRow(row)) << row;
        WriteDataLine(oneByOne, row);
    }
    std::string atOnce = "kept";
    WritePlainDataLines(atOnce, rows);
    EXPECT_EQ(atOnce, oneByOne);
}

// `count` lines of the days 39000 to 39002, each with a code and a text picked at random.
template <size_t Codes, size_t Texts>
std::vector<std::string> FewDayLines(std::mt19937& random, size_t count,
                                     const char* const (&codes)[Codes],
                                     const char* const (&texts)[Texts]) {
    std::vector<std::string> lines;
    for (size_t n = 0; n < count; ++n)
        lines.push_back(testing::LayoutLine(std::to_string(39000 + random() % 3),
                                            codes[random() % Codes], texts[random() % Texts]));
    return lines;
}

// The lines as the sort puts them.
std::vector<std::string> InFileOrder(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    std::vector<std::string> sorted;
    for (const std::size_t i : FileOrder(views)) sorted.push_back(lines[i]);
    return sorted;
}

// The reader of a whole file gives the rows that splitting it and reading each line give,
// and finds it laid out and in order as the writer and the order check on those rows would:
// files of well-formed lines with one character changed here and there.
TEST(RowFormReader, TheWholeFileReadsAsItsLinesOneByOne) {
    std::mt19937 random(2173);
    const char* codes[] = {"1", "0", "", "39004", "39003"};
    const char* texts[] = {"Dentist",         "Zoo",    "",
                           "Caf\xE9 au lait", "Same\t", "a longer text of many words"};
    const char odd[] = {' ', '\r', '\n', '0', '9', 'x', '\t', '\xE9', '\0'};
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::string> lines = FewDayLines(random, 1 + random() % 6, codes, texts);
        if (round % 3 == 0) lines = InFileOrder(lines);
        std::string file = Join(lines);
        // Most rounds change a character or two; some drop the last line end.
        for (unsigned changes = random() % 3; changes > 0 && !file.empty(); --changes)
            file[random() % file.size()] = odd[random() % sizeof odd];
        if (round % 7 == 0 && !file.empty()) file.pop_back();
        SCOPED_TRACE(::testing::PrintToString(file));

        const SharedBytes bytes{std::string(file)};
        ReminderTable rows;
        std::vector<std::string_view> read;
        FileOrderCheck order;
        bool laidOut = false;
        ReadFileRows(bytes, rows, &read, &order, &laidOut);

        const std::vector<std::string_view> split = SplitDataLines(bytes.view());
        ASSERT_EQ(read, split);
        ReminderTable expected;
        for (const std::string_view line : split) expected.push_back(ReadDataLine(RowText(line)));
        ASSERT_EQ(rows, expected);
        std::string written;
        for (const Record& row : expected) WriteDataLine(written, row);
        EXPECT_EQ(laidOut, written == file);
        EXPECT_EQ(order.inOrder(), PlainRowsInFileOrder(expected));
    }
}

// Whether a file holds any line is told as listing its lines tells it.
TEST(RowFormLines, HasDataLinesAgreesWithTheSplit) {
    std::mt19937 random(7);
    const char bytes[] = {' ', '\r', '\n', 'x'};
    for (int round = 0; round < 5000; ++round) {
        std::string file(random() % 9, ' ');
        // Mostly blanks and line ends, which is where the two could part.
        for (char& c : file) c = bytes[random() % (round % 2 ? 3 : 4)];
        EXPECT_EQ(HasDataLines(file), !SplitDataLines(file).empty())
            << ::testing::PrintToString(file);
    }
}

// The order check on rows agrees with the sort of their lines: rows of few days and few
// texts, so that ties and occurrences among them are common.
TEST(RowFormOrder, TheCheckOnRowsAgreesWithTheSortOfTheLines) {
    std::mt19937 random(39156);
    const char* codes[] = {"1", "0", "", "39004", "39003", "1"};
    const char* texts[] = {"Dentist", "Zoo", "apple", "Caf\xE9", "Same", "Same\t", "Dentist1"};
    int inOrder = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> lines = FewDayLines(random, 1 + random() % 7, codes, texts);
        // Half the rounds start from the sorted lines, which must be found in order.
        if (round % 2) lines = InFileOrder(lines);
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        const std::vector<std::size_t> order = FileOrder(views);
        bool identity = true;
        for (size_t i = 0; i < order.size(); ++i) identity = identity && order[i] == i;
        const bool checked = PlainRowsInFileOrder(testing::TableOf(lines));
        // In order by the check means the sort leaves the lines where they are; the sort may
        // leave rows in place that the check, unsure of the quicksort, does not pass.
        if (checked) {
            EXPECT_TRUE(identity) << ::testing::PrintToString(lines);
        }
        inOrder += checked;
    }
    EXPECT_GT(inOrder, 1000);
}

TEST(RowFormStore, AFileChangedBehindTheStoreIsReadAgain) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({" 391561       Dentist", " 391571       Gym"}));
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.ReadDataFile().ok);
    const ReminderTable& table = store.table();
    // The same length, one letter changed: read again, not taken for the file it knows.
    folder.Write("vestrino.dat", Join({" 391561       Dentist", " 391571       Gyn"}));
    ASSERT_TRUE(store.ReadDataFile().ok);
    EXPECT_EQ(table[1].text, "Gyn");  // a reference to the table stays good
    ASSERT_TRUE(store.SortDataFile().ok);
    folder.Write("vestrino.dat", Join({" 391561       Dentist", " 391571       Gym"}));
    ASSERT_TRUE(store.Rewrite(ReminderTable(store.table())).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({" 391561       Dentist", " 391571       Gyn"}));
    EXPECT_EQ(store.loadedTable(), store.table());
}

TEST(RowFormStore, AFileInOrderWithOtherLineEndsIsWrittenInTheLayout) {
    TempFolder folder;
    const std::string bare = " 391561       Dentist\n 391571       Gym";
    folder.Write("vestrino.dat", bare);
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.ReadDataFile().ok);
    // The rewrite lays the rows out, with CR LF after every line.
    ASSERT_TRUE(store.Rewrite(store.table()).ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({" 391561       Dentist", " 391571       Gym"}));
    // The sort rewrites a file in order whose line ends are not the writer's.
    folder.Write("vestrino.dat", bare + "\n\n");
    ASSERT_TRUE(store.SortDataFile().ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), Join({" 391561       Dentist", " 391571       Gym"}));
    ASSERT_TRUE(store.BackupDataFile().ok);
    EXPECT_EQ(folder.Read("vestrino.bak"), Join({" 391561       Dentist", " 391571       Gym"}));
}

TEST(RowFormStore, TheLoadedTableKeepsItsRowsWhenTheTableChanges) {
    TempFolder folder;
    folder.Write("vestrino.dat", Join({" 391571       B", " 391561       A"}));
    ReminderStore store(folder.path());
    ASSERT_TRUE(store.ReadDataFile().ok);
    ASSERT_TRUE(store.SortDataFile().ok);
    EXPECT_EQ(store.table()[0].text, "A");
    EXPECT_EQ(store.loadedTable()[0].text, "B");
    ReminderTable edited = store.table();
    edited[0].text = std::string("C");
    ASSERT_TRUE(store.Rewrite(std::move(edited), false).ok);
    EXPECT_EQ(store.table()[0].text, "C");
    EXPECT_EQ(store.loadedTable()[0].text, "B");
    ASSERT_TRUE(store.ReadDataFile().ok);
    EXPECT_EQ(store.loadedTable()[0].text, "C");
}

}  // namespace
}  // namespace vestrino
