// The row form: each line read once into its day, kind, announced day and text, the same way
// for every reader, with the bytes of a line outside the layout kept for writing it back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/field_values.h"
#include "store/data_lines.h"
#include "store/reminder_store.h"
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

}  // namespace
}  // namespace vestrino
