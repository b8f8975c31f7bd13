/*
 * Exercises deleting and editing reminder lines under the scope chosen in a dialog. The scopes are
 * one line, the current set, all lines with the same text, or no change on Cancel or None. Every
 * function returns the resulting table, which is compared line by line through FileLines. Lone
 * lines, marked by a trailing tab, have their own delete and edit functions. The pop-up variants
 * name a day number instead of a 1-based row.
 */
#include "scheduling/edit_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::FileLines;
using testing::TableOf;
using Lines = std::vector<std::string>;

// Weekly for 3 weeks with 2 preview days from 15 March 2007, and another reminder.
const Lines kWeekly = {
    " 3915439156   Dentist",  // 1
    " 3915539156   Dentist",  // 2
    " 391561       Dentist",  // 3
    " 391571       Gym",      // 4
    " 3916139163   Dentist",  // 5
    " 3916239163   Dentist",  // 6
    " 391631       Dentist",  // 7
    " 3916839170   Dentist",  // 8
    " 3916939170   Dentist",  // 9
    " 391701       Dentist",  // 10
};

// Picks the given 1-based rows of lines, in the order listed.
Lines Keep(const Lines& lines, std::initializer_list<int> rows) {
    Lines kept;
    for (int row : rows) kept.push_back(lines[row - 1]);
    return kept;
}

// Row 7 is week 2's occurrence on 39163. CurrentSet there removes that week's rows 5 to 7, and so
// does One, since an occurrence takes its previews along. Row 8 is a preview in the last week, so
// CurrentSet removes rows 8 to 10. One on preview row 5 removes only row 5. All removes every
// "Dentist" row and leaves Gym.
TEST(Delete, ScopesOnAWeeklyReminder) {
    const ReminderTable table = TableOf(kWeekly);
    struct Case {
        const char* name;
        int row;
        DialogAnswer scope;
        Lines expected;
    };
    const Case cases[] = {
        {"current set on the second week's occurrence", 7, DialogAnswer::CurrentSet,
         Keep(kWeekly, {1, 2, 3, 4, 8, 9, 10})},
        {"current set on the last week", 8, DialogAnswer::CurrentSet,
         Keep(kWeekly, {1, 2, 3, 4, 5, 6, 7})},
        {"one on an occurrence takes its previews along", 7, DialogAnswer::One,
         Keep(kWeekly, {1, 2, 3, 4, 8, 9, 10})},
        {"one on a preview takes only the preview", 5, DialogAnswer::One,
         Keep(kWeekly, {1, 2, 3, 4, 6, 7, 8, 9, 10})},
        {"all", 2, DialogAnswer::All, Keep(kWeekly, {4})},
        {"cancel", 7, DialogAnswer::Cancel, kWeekly},
        {"closed without an answer", 7, DialogAnswer::None, kWeekly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileLines(DeleteWithScope(table, c.row, "Dentist", c.scope)), c.expected);
    }
    // Row 11 is past the ten rows, so even All deletes nothing.
    EXPECT_EQ(FileLines(DeleteWithScope(table, 11, "Dentist", DialogAnswer::All)), kWeekly);
}

TEST(Delete, ChangedTextBeforeDelete) {
    // The text passed in picks the lines, not the text of the row shown.
    const ReminderTable table = TableOf(kWeekly);
    // All finds no line with the changed text.
    EXPECT_EQ(FileLines(DeleteWithScope(table, 7, "Dentist at 9", DialogAnswer::All)), kWeekly);
    // One still deletes the shown line; its previews carry the old text and stay.
    EXPECT_EQ(FileLines(DeleteWithScope(table, 7, "Dentist at 9", DialogAnswer::One)),
              Keep(kWeekly, {1, 2, 3, 4, 5, 6, 8, 9, 10}));
}

TEST(Delete, OneOfTwoOccurrencesLeavesALoneLine) {
    // After One removes row 3, a single "Dentist" line remains. MarkLastLineLone clears its code
    // and appends a tab, turning " 391561" into " 39156" plus spaces and "Dentist\t".
    const ReminderTable table =
        TableOf({" 391561       Dentist", " 391571       Gym", " 391631       Dentist"});
    const ReminderTable afterOne = DeleteWithScope(table, 3, "Dentist", DialogAnswer::One);
    const ReminderTable marked = MarkLastLineLone(afterOne, "Dentist");
    EXPECT_EQ(FileLines(marked), (Lines{" 39156        Dentist\t", " 391571       Gym"}));
    // Deleting that lone line afterwards leaves only the other reminder.
    EXPECT_EQ(FileLines(DeleteLoneLine(marked, 1)), (Lines{" 391571       Gym"}));

    // Two or no lines left: nothing becomes lone.
    EXPECT_EQ(MarkLastLineLone(table, "Dentist"), table);
    EXPECT_EQ(MarkLastLineLone(table, "Nobody"), table);
}

TEST(Delete, LoneLineTakesItsPreviewsOnly) {
    // Weekly, count 1, 2 preview days: the previews carry the text without the lone mark.
    // A preview of another reminder with the same text announces another day and stays.
    const Lines lines = {" 3915439156   Dentist", " 3915539156   Dentist", " 3915539160   Dentist",
                         " 39156        Dentist\t", " 391571       Gym"};
    // Deleting lone row 4 on 39156 also removes rows 1 and 2, whose codes announce 39156. Row 3
    // announces 39160, so it stays even though its text is the same.
    EXPECT_EQ(FileLines(DeleteLoneLine(TableOf(lines), 4)),
              (Lines{" 3915539160   Dentist", " 391571       Gym"}));
}

TEST(Edit, ScopesOnAWeeklyReminder) {
    const ReminderTable table = TableOf(kWeekly);
    // Keeps the first 14 characters and replaces the text: the space, the five-digit day, the code
    // field and the padding.
    auto withText = [](Lines lines, std::initializer_list<int> rows, const std::string& text) {
        for (int row : rows) lines[row - 1] = lines[row - 1].substr(0, 14) + text;
        return lines;
    };
    // All on row 7 retexts the nine "Dentist" rows but not Gym's row 4. One changes row 7 alone.
    // CurrentSet on preview row 6 changes that week's rows 5 to 7.
    EXPECT_EQ(FileLines(EditWithScope(table, table, 7, "Dentist at 9", DialogAnswer::All)),
              withText(kWeekly, {1, 2, 3, 5, 6, 7, 8, 9, 10}, "Dentist at 9"));
    EXPECT_EQ(FileLines(EditWithScope(table, table, 7, "Dentist at 9", DialogAnswer::One)),
              withText(kWeekly, {7}, "Dentist at 9"));
    EXPECT_EQ(FileLines(EditWithScope(table, table, 6, "Dentist at 9", DialogAnswer::CurrentSet)),
              withText(kWeekly, {5, 6, 7}, "Dentist at 9"));
    // Written as typed: no upper-casing, no lone mark, but kept on one line.
    EXPECT_EQ(FileLines(EditWithScope(table, table, 7, "dentist\r\nat 9", DialogAnswer::One)),
              withText(kWeekly, {7}, "dentist  at 9"));
    EXPECT_EQ(EditWithScope(table, table, 7, "x", DialogAnswer::Cancel), table);
}

TEST(Edit, RowsAreChosenByTheirTextsAsLoaded) {
    // Rows are picked by their texts in loaded, not in the current table. Row 1, now "Changed", is
    // still rewritten to "Doctor". Row 2 was loaded as Gym, so it keeps its current text "Dentist"
    // untouched.
    const ReminderTable loaded =
        TableOf({" 391561       Dentist", " 391571       Gym", " 391581       Dentist"});
    ReminderTable table = loaded;
    table[0].text = "Changed";  // changed since the load
    table[1].text = "Dentist";
    EXPECT_EQ(FileLines(EditWithScope(table, loaded, 3, "Doctor", DialogAnswer::All)),
              (Lines{" 391561       Doctor", " 391571       Dentist", " 391581       Doctor"}));
}

TEST(Edit, ChangedRowsAreWrittenFromTheirFields) {
    ReminderTable table = TableOf({" 391561       Dentist", " 391571       Gym"});
    table[1].rawLine = "391571 Gym";  // read back as it stood
    table[0].rawLine = "391561 Dentist";
    // The edited row's rawLine is cleared, so it is written from its fields. The untouched row
    // keeps its rawLine as read.
    const ReminderTable edited = EditWithScope(table, table, 1, "Doctor", DialogAnswer::One);
    EXPECT_EQ(edited[0].rawLine, "");
    EXPECT_EQ(edited[1].rawLine, "391571 Gym");
}

TEST(Edit, LoneLine) {
    const ReminderTable table =
        TableOf({" 3915539156   Dentist", " 39156        Dentist\t", " 391571       Gym"});
    // The lone mark removed in the edit box is written back.
    EXPECT_EQ(FileLines(EditLoneLine(table, 2, "Doctor")),
              (Lines{" 3915539156   Dentist", " 39156        Doctor\t", " 391571       Gym"}));
    EXPECT_EQ(FileLines(EditLoneLine(table, 2, "Doctor\t")),
              (Lines{" 3915539156   Dentist", " 39156        Doctor\t", " 391571       Gym"}));
    EXPECT_EQ(FileLines(EditLoneLine(table, 2, "Doctor\nat 9")),
              (Lines{" 3915539156   Dentist", " 39156        Doctor at 9\t", " 391571       Gym"}));
    EXPECT_EQ(EditLoneLine(table, 0, "Doctor"), table);
}

TEST(PopupDelete, Variants) {
    const ReminderTable table = TableOf(kWeekly);
    // One leaves the previews that announce the line.
    EXPECT_EQ(FileLines(PopupDeleteWithScope(table, 39163, "Dentist", DialogAnswer::One)),
              Keep(kWeekly, {1, 2, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(FileLines(PopupDeleteWithScope(table, 39170, "Dentist", DialogAnswer::CurrentSet)),
              Keep(kWeekly, {1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(FileLines(PopupDeleteWithScope(table, 39162, "Dentist", DialogAnswer::All)),
              Keep(kWeekly, {4}));
    EXPECT_EQ(PopupDeleteWithScope(table, 39163, "Dentist", DialogAnswer::Cancel), table);

    // A lone line goes alone; its previews stay.
    const Lines lone = {" 3915539156   Dentist", " 39156        Dentist\t",
                        " 39156        Dentist"};
    // Only the tab-marked line on 39156 goes. The preview announcing 39156 and the unmarked line
    // on the same day stay.
    EXPECT_EQ(FileLines(PopupDeleteLone(TableOf(lone), 39156, "Dentist\t")),
              (Lines{" 3915539156   Dentist", " 39156        Dentist"}));
}

}  // namespace
}  // namespace vestrino
