// Edit mode through the main window: each case writes a small file, browses to a line,
// answers the questions and compares the whole file afterwards.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextCursor>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "test_services.h"
#include "tests/common/data_line.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

// One line of the data file before encoding; FileOf turns a list of these into the file's bytes
// through testing::DataLine.
struct Line {
    int day;
    std::string code;  // "1", "" or the announced day's number as text
    std::string text;
};

// Day numbers in March 2007; kWeekly passes days past 31, such as 33 for its third week, straight
// to DayNumber.
int March(int day) {
    return DayNumber(2007, 3, day);
}

// An empty list gives an empty file, which the empty-file test uses.
std::string FileOf(const std::vector<Line>& lines) {
    std::string bytes;
    for (const Line& l : lines) {
        bytes += testing::DataLine(l.day, l.code, l.text);
    }
    return bytes;
}

// "Dentist" weekly for 3 weeks from Monday 19 March with 2 preview days, and "Call mum" on
// the two Tuesdays between.
const std::string kWeek1 = FiveDigits(March(19));
const std::string kWeek2 = FiveDigits(March(26));
const std::string kWeek3 = FiveDigits(March(33));
// Index map used by the cases below. 0-1, 4-5 and 8-9 are Dentist previews coded with the
// announced day. 2, 6 and 10 are the Dentist days coded 1. 3 and 7 are Call mum.
const std::vector<Line> kWeekly = {
    {March(17), kWeek1, "Dentist"}, {March(18), kWeek1, "Dentist"}, {March(19), "1", "Dentist"},
    {March(20), "1", "Call mum"},   {March(24), kWeek2, "Dentist"}, {March(25), kWeek2, "Dentist"},
    {March(26), "1", "Dentist"},    {March(27), "1", "Call mum"},   {March(31), kWeek3, "Dentist"},
    {March(32), kWeek3, "Dentist"}, {March(33), "1", "Dentist"},
};

// Copies the lines at the given indexes, in the order given, to build the file expected after a
// delete.
std::vector<Line> Pick(const std::vector<Line>& lines, const std::vector<int>& indexes) {
    std::vector<Line> picked;
    for (const int i : indexes) picked.push_back(lines[static_cast<size_t>(i)]);
    return picked;
}

// Takes the lines by value and replaces the text at the given indexes, to build the file expected
// after an edit.
std::vector<Line> Retext(std::vector<Line> lines, const std::vector<int>& indexes,
                         const std::string& text) {
    for (const int i : indexes) lines[static_cast<size_t>(i)].text = text;
    return lines;
}

class EditWindow : public ::testing::Test {
  protected:
    // Today is 15 March in every test, so the start lists that day and edit mode opens on it.
    EditWindow() { services.today = March(15); }
    // An ASSERT failure returns early and can skip a test's own ResetWriterCalls. Resetting here
    // keeps CountWrites' hook, which captures this fixture, from outliving it.
    ~EditWindow() override { ResetWriterCalls(); }

    MainWindow* Open(const std::vector<Line>& lines) {
        // The file is written before Startup is made, so the start reads it. Looping cases call
        // startup.reset() before the next Open.
        folder.write("vestrino.dat", FileOf(lines));
        startup = std::make_unique<Startup>(folder.path(), services);
        EXPECT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        cal = startup->mainWindow();
        return cal;
    }

    // Edit mode on, the browser standing on the line of `day` with `text`.
    void Browse(int day, const std::string& text) {
        if (!cal->browser->editButton->pressed()) cal->browser->editButton->setPressed(true);
        ASSERT_TRUE(cal->browser->editButton->pressed());
        const ReminderTable& table = startup->state().store.table();
        // Rows are 1-based, so 0 means not found. The loop stops at the first line with that day
        // and text.
        int row = 0;
        for (size_t i = 0; i < table.size() && row == 0; ++i)
            if (table[i].showDay == day && table[i].text == text) row = static_cast<int>(i) + 1;
        ASSERT_NE(row, 0) << text;
        // Moving the browser bar to the row must make it the current record and load its text for
        // editing.
        cal->browser->browserBar->setValue(row);
        ASSERT_EQ(startup->state().selection.CurrentRecord, row);
        ASSERT_EQ(startup->state().selection.EditText, text);
    }

    // Texts are held as CP-1252 bytes, so the test's std::string is converted before it is typed
    // into the record box.
    void Type(const std::string& text) { cal->browser->browserTextBox->setText(FromCp1252(text)); }

    std::string File() const { return folder.read("vestrino.dat"); }

    // Counts the files opened for writing from now on.
    void CountWrites() {
        WriterCalls calls = SystemWriterCalls();
        // The original open is captured by value, so the wrapper forwards to it and not to itself,
        // counting one per call.
        calls.open = [this, open = calls.open](const char* path, int flags, unsigned mode) {
            ++writes;
            return open(path, flags, mode);
        };
        // Stays in force until ResetWriterCalls, which each test calls after the action and the
        // destructor calls again.
        SetWriterCallsForTesting(calls);
    }

    TestServices services;
    DataFolder folder;
    int writes = 0;
    std::unique_ptr<Startup> startup;
    MainWindow* cal = nullptr;
};

// Expected scope-dialog labels. Only where a reminder has more than one set is the Current Set
// choice named.
const QString kSeveralDelete = QStringLiteral(
    "Click to delete All Reminders like this one, just this One or the Current Set of Reminders");
const QString kOneSetDelete =
    QStringLiteral("Click to delete All Reminders like this one or just this One");
const QString kSeveralEdit = QStringLiteral(
    "Click to edit All Reminders like this one, just this One or the Current Set of Reminders");
const QString kOneSetEdit =
    QStringLiteral("Click to edit All Reminders like this one or just this One");

TEST_F(EditWindow, EditModeOpensOnThePickedDayOrTheLineBeforeALaterDay) {
    // Today's line is row 2, so edit mode opens on it and the entry buttons switch to their edit
    // captions.
    Open({{March(10), "1", "Before"}, {March(15), "1", "Today"}, {March(20), "1", "Later"}});
    cal->browser->editButton->setPressed(true);
    EXPECT_TRUE(cal->browser->editButton->pressed());
    EXPECT_EQ(cal->browser->browserBar->value(), 2);
    EXPECT_EQ(cal->browser->browserTextBox->text(), QStringLiteral("Today"));
    EXPECT_EQ(cal->entry->setButton->text(), QStringLiteral("Save Changes"));
    EXPECT_EQ(cal->entry->clearButton->text(), QStringLiteral("Delete Record"));

    // Edit mode is left first, so that pressing the button again opens it on the newly picked day.
    cal->browser->editButton->setPressed(false);
    // Day 17 has no line and the next later line is on the 20th, so edit mode stands on the line
    // before it: row 2, on the 15th.
    for (int i = 0; i < 37; ++i)
        if (cal->month->dayCells[static_cast<size_t>(i)]->text() == QStringLiteral("17"))
            cal->SelectCell(i);
    cal->browser->editButton->setPressed(true);
    EXPECT_EQ(cal->browser->browserBar->value(), 2);
    EXPECT_EQ(startup->state().selection.EditText, "Today");
}

TEST_F(EditWindow, EmptyFileGivesNoEditMode) {
    // With no records the edit button does not stay pressed, and the day text says why.
    Open({});
    cal->browser->editButton->setPressed(true);
    EXPECT_FALSE(cal->browser->editButton->pressed());
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("No Data in the file to view or edit"));
}

TEST_F(EditWindow, DeleteWithScope) {
    struct Case {
        const char* name;
        int day;
        std::string shown;
        std::string typed;  // empty: Text5 left as shown
        DialogAnswer scope;
        std::vector<int> kept;
    };
    // In 'current set on week 2', indexes 4, 5 and 6 go: the 26 March Dentist and its two
    // previews. 'One' on that occurrence drops the same three. 'One' on the 25th preview drops
    // only 5. 'All' from the 24th drops every Dentist line, leaving Call mum at 3 and 7.
    const std::vector<Case> cases = {
        {"current set on week 2",
         March(26),
         "Dentist",
         "",
         DialogAnswer::CurrentSet,
         {0, 1, 2, 3, 7, 8, 9, 10}},
        {"one on an occurrence takes its previews",
         March(26),
         "Dentist",
         "",
         DialogAnswer::One,
         {0, 1, 2, 3, 7, 8, 9, 10}},
        {"one on a preview takes only it",
         March(25),
         "Dentist",
         "",
         DialogAnswer::One,
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"all", March(24), "Dentist", "", DialogAnswer::All, {3, 7}},
        {"all works on the changed text",
         March(20),
         "Call mum",
         "Dentist",
         DialogAnswer::All,
         {3, 7}},
        {"all of a text no line has",
         March(20),
         "Call mum",
         "Nobody",
         DialogAnswer::All,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"one still takes the shown line",
         March(20),
         "Call mum",
         "Nobody",
         DialogAnswer::One,
         {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kWeekly);
        Browse(c.day, c.shown);
        if (!c.typed.empty()) Type(c.typed);
        services.scopeAnswers = {c.scope};
        cal->entry->clearButton->click();
        // The whole file is compared, and the record count must match the number of kept lines.
        EXPECT_EQ(File(), FileOf(Pick(kWeekly, c.kept)));
        EXPECT_EQ(startup->state().store.recordCount(), static_cast<int>(c.kept.size()));
        EXPECT_FALSE(cal->browser->editButton->pressed());
        EXPECT_EQ(cal->entry->setButton->text(), QStringLiteral("Set Reminder"));
        ASSERT_FALSE(services.scopeQuestions.empty());
        EXPECT_EQ(services.scopeQuestions.back().caption, QStringLiteral("Delete Reminders"));
        // The startup is destroyed before the next case's Open, so each case runs against one main
        // window.
        startup.reset();
    }
}

TEST_F(EditWindow, OneOnTheSecondOfTwoLeavesALoneLineThatIsThenDeletedAsOne) {
    Open({{March(19), "1", "Meeting"}, {March(20), "1", "Call mum"}, {March(26), "1", "Meeting"}});
    Browse(March(26), "Meeting");
    services.scopeAnswers = {DialogAnswer::One};
    cal->entry->clearButton->click();
    // Deleting one of two Meeting lines leaves the other alone. Its code becomes empty and a tab
    // is appended as the lone mark.
    EXPECT_EQ(File(), FileOf({{March(19), "", "Meeting\t"}, {March(20), "1", "Call mum"}}));

    Browse(March(19), "Meeting\t");
    // A lone line is asked about with an OK/Cancel message instead of the scope dialog, so the
    // count of scope questions stays at one.
    services.messageAnswers = {kAnswerOK};
    cal->entry->clearButton->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(
        services.messages[0].text,
        QStringLiteral(
            "This is the only reminder for this event.  Press OK to delete it and any previews."));
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Delete Reminder"));
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(services.scopeQuestions.size(), 1u);
    EXPECT_EQ(File(), FileOf({{March(20), "1", "Call mum"}}));
}

TEST_F(EditWindow, DeletingALoneLineTakesItsPreviews) {
    const std::string announced = FiveDigits(March(19));
    // The two previews carry the 19th's number as code, which ties them to the lone line. Deleting
    // it removes them but keeps Call mum on the 18th.
    Open({{March(17), announced, "Dentist"},
          {March(18), announced, "Dentist"},
          {March(18), "1", "Call mum"},
          {March(19), "", "Dentist\t"}});
    Browse(March(19), "Dentist\t");
    services.messageAnswers = {kAnswerOK};
    cal->entry->clearButton->click();
    EXPECT_EQ(File(), FileOf({{March(18), "1", "Call mum"}}));
}

TEST_F(EditWindow, EditWithScope) {
    struct Case {
        const char* name;
        std::string typed;
        DialogAnswer scope;
        std::vector<int> changed;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"all takes the previews too",
         "Orthodontist",
         DialogAnswer::All,
         {0, 1, 2, 4, 5, 6, 8, 9, 10},
         "Orthodontist"},
        {"one takes only the shown line", "Orthodontist", DialogAnswer::One, {6}, "Orthodontist"},
        {"current set", "Orthodontist", DialogAnswer::CurrentSet, {4, 5, 6}, "Orthodontist"},
        {"a pasted line break stays on one line",
         "Dentist\nat noon",
         DialogAnswer::One,
         {6},
         "Dentist at noon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kWeekly);
        Browse(March(26), "Dentist");
        Type(c.typed);
        services.scopeAnswers = {c.scope};
        cal->SaveEdit();
        EXPECT_EQ(File(), FileOf(Retext(kWeekly, c.changed, c.written)));
        // The working table and the loaded table must both carry the new text, as the file does.
        EXPECT_EQ(startup->state().store.table()[6].text, c.written);
        EXPECT_EQ(startup->state().store.loadedTable()[6].text, c.written);
        EXPECT_FALSE(cal->browser->editButton->pressed());
        ASSERT_FALSE(services.scopeQuestions.empty());
        EXPECT_EQ(services.scopeQuestions.back().caption, QStringLiteral("Edit Reminders"));
        startup.reset();
    }
}

TEST_F(EditWindow, EditingALoneLineKeepsItsMark) {
    Open({{March(19), "", "Lone\t"}, {March(20), "1", "Call mum"}});
    Browse(March(19), "Lone\t");
    Type("Lonely");  // the mark was deleted with the old text
    // Only this message asks; no scope dialog appears, and the saved text gets its tab back.
    services.messageAnswers = {kAnswerOK};
    cal->SaveEdit();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(
        services.messages[0].text,
        QStringLiteral("This is the only reminder for this event.  Press OK to save this change."));
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Edit Reminder"));
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(services.scopeQuestions.empty());
    EXPECT_EQ(File(), FileOf({{March(19), "", "Lonely\t"}, {March(20), "1", "Call mum"}}));
    EXPECT_EQ(startup->state().store.table()[0].text, "Lonely\t");
    EXPECT_FALSE(cal->browser->editButton->pressed());
}

TEST_F(EditWindow, ScopeDialogTextsAndCurrentSet) {
    // Walk runs on three days in a row and forms one set. Dentist on the 22nd and the 29th forms
    // two, so only Dentist offers Current Set.
    const std::vector<Line> daily = {{March(19), "1", "Walk"},
                                     {March(20), "1", "Walk"},
                                     {March(21), "1", "Walk"},
                                     {March(22), "1", "Dentist"},
                                     {March(29), "1", "Dentist"}};
    struct Case {
        const char* name;
        int day;
        std::string text;
        bool save;
        QString caption;
        QString label;
        bool currentSet;
    };
    const std::vector<Case> cases = {
        {"delete, one set", March(20), "Walk", false, "Delete Reminders", kOneSetDelete, false},
        {"delete, several sets", March(22), "Dentist", false, "Delete Reminders", kSeveralDelete,
         true},
        {"edit, one set", March(20), "Walk", true, "Edit Reminders", kOneSetEdit, false},
        {"edit, several sets", March(29), "Dentist", true, "Edit Reminders", kSeveralEdit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.scopeQuestions.clear();
        Open(daily);
        Browse(c.day, c.text);
        c.save ? cal->SaveEdit() : cal->entry->clearButton->click();
        ASSERT_EQ(services.scopeQuestions.size(), 1u);
        EXPECT_EQ(services.scopeQuestions[0].caption, c.caption);
        EXPECT_EQ(services.scopeQuestions[0].label, c.label);
        EXPECT_EQ(services.scopeQuestions[0].currentSetEnabled, c.currentSet);
        startup.reset();
    }
}

TEST_F(EditWindow, CancelWritesNothingAndLeavesEditMode) {
    // The 20 March line is lone, so its cases meet the OK/Cancel message, answered Cancel. The
    // others meet the scope dialog, either cancelled or closed.
    const std::vector<Line> lines = {
        {March(19), "1", "Dentist"}, {March(20), "", "Lone\t"}, {March(26), "1", "Dentist"}};
    struct Case {
        const char* name;
        int day;
        std::string text;
        bool save;
        DialogAnswer scope;  // for the scope dialog
    };
    const std::vector<Case> cases = {
        {"edit, Cancel", March(19), "Dentist", true, DialogAnswer::Cancel},
        {"edit, dialog closed", March(19), "Dentist", true, DialogAnswer::None},
        {"delete, Cancel", March(26), "Dentist", false, DialogAnswer::Cancel},
        {"delete, dialog closed", March(26), "Dentist", false, DialogAnswer::None},
        {"edit a lone line, Cancel", March(20), "Lone\t", true, DialogAnswer::None},
        {"delete a lone line, Cancel", March(20), "Lone\t", false, DialogAnswer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(lines);
        Browse(c.day, c.text);
        Type("Changed");
        // A lone line is retyped with the tab, so the changed text keeps its mark.
        if (EndsWithLoneMark(c.text)) Type("Changed\t");
        services.scopeAnswers = {c.scope};
        services.messageAnswers = {kAnswerCancel};
        writes = 0;
        // Counting covers only the save or delete below, so zero writes shows the cancel stops
        // before any file is opened.
        CountWrites();
        c.save ? cal->SaveEdit() : cal->entry->clearButton->click();
        ResetWriterCalls();
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(File(), FileOf(lines));
        EXPECT_EQ(startup->state().store.recordCount(), 3);
        EXPECT_FALSE(cal->browser->editButton->pressed());
        startup.reset();
    }
}

TEST_F(EditWindow, AFailedWriteLeavesTheFileWholeAndSaysSo) {
    struct Case {
        const char* name;
        int day;
        std::string text;
        bool save;
        DialogAnswer scope;
    };
    const std::vector<Case> cases = {
        {"delete all", March(26), "Dentist", false, DialogAnswer::All},
        {"delete one", March(26), "Dentist", false, DialogAnswer::One},
        {"edit all", March(26), "Dentist", true, DialogAnswer::All},
        {"edit a lone line", March(20), "Lone\t", true, DialogAnswer::None},
        {"delete a lone line", March(20), "Lone\t", false, DialogAnswer::None},
    };
    const std::vector<Line> lines = {
        {March(19), "1", "Dentist"}, {March(20), "", "Lone\t"}, {March(26), "1", "Dentist"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        Open(lines);
        Browse(c.day, c.text);
        Type("Changed\t");
        services.scopeAnswers = {c.scope};
        // OK answers are queued so a lone line's confirmation does not end the case before the
        // write is tried.
        services.messageAnswers = {kAnswerOK, kAnswerOK};
        WriterCalls calls = SystemWriterCalls();
        // From here on every fsync sets errno to ENOSPC and returns -1.
        calls.fsync = [](int) { return errno = ENOSPC, -1; };
        SetWriterCallsForTesting(calls);
        c.save ? cal->SaveEdit() : cal->entry->clearButton->click();
        ResetWriterCalls();
        // The file and the in-memory store must both stay as before, lone mark included. The last
        // message names the file and the system text for ENOSPC.
        EXPECT_EQ(File(), FileOf(lines));
        EXPECT_EQ(startup->state().store.recordCount(), 3);
        EXPECT_EQ(startup->state().store.table()[1].text, "Lone\t");
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text,
                  QStringLiteral("Could not save vestrino.dat: No space left on device"));
        EXPECT_FALSE(cal->browser->editButton->pressed());
        startup.reset();
    }
}

// After a save the listing of the picked day shows what the file now holds.
TEST_F(EditWindow, SavingListsThePickedDayAgainFromTheFile) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::string shown;
        DialogAnswer scope;  // None: a lone line, answered OK
    };
    // Each case's lines sit on the 15th, which is today, so the start lists them. After saving,
    // the listing must show the new text and no line starting with Dentist.
    const std::vector<Case> cases = {
        {"one",
         {{March(15), "1", "Dentist"}, {March(22), "1", "Dentist"}},
         "Dentist",
         DialogAnswer::One},
        {"all",
         {{March(15), "1", "Dentist"}, {March(22), "1", "Dentist"}},
         "Dentist",
         DialogAnswer::All},
        {"a lone line", {{March(15), "", "Dentist\t"}}, "Dentist\t", DialogAnswer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.lines);
        ASSERT_TRUE(cal->dayText->text().contains(QStringLiteral("Dentist")));
        Browse(March(15), c.shown);
        Type("Orthodontist");
        services.scopeAnswers = {c.scope};
        services.messageAnswers = {kAnswerOK};
        // In edit mode this button reads Save Changes, so clicking it saves the edit as SaveEdit
        // does.
        cal->entry->setButton->click();
        ASSERT_TRUE(File().find("Orthodontist") != std::string::npos);
        EXPECT_TRUE(cal->dayText->text().contains(QStringLiteral("Orthodontist")));
        EXPECT_FALSE(cal->dayText->text().contains(QStringLiteral("\nDentist")));
        EXPECT_FALSE(cal->dayText->text().startsWith(QStringLiteral("Dentist")));
        startup.reset();
    }
}

// The lone mark is not shown, so typing at the end of the text goes before it, and the save
// puts it back once.
TEST_F(EditWindow, TheLoneMarkCannotBeTypedBehind) {
    Open({{March(19), "", "Call mom\t"}, {March(20), "1", "Dentist"}});
    Browse(March(19), "Call mom\t");
    EXPECT_EQ(cal->browser->browserTextBox->text(), QStringLiteral("Call mom"));
    cal->browser->browserTextBox->moveCursor(QTextCursor::End);
    cal->browser->browserTextBox->insertPlainText(QStringLiteral(" soon"));
    // The edit text has the tab back after typing at the end, though the shown text hides it.
    EXPECT_EQ(startup->state().selection.EditText, "Call mom soon\t");
    services.messageAnswers = {kAnswerOK};
    cal->SaveEdit();
    EXPECT_EQ(File(), FileOf({{March(19), "", "Call mom soon\t"}, {March(20), "1", "Dentist"}}));
}

// An edit that would leave no text, or characters the file cannot hold, writes nothing and
// keeps the panel in edit mode on that line.
TEST_F(EditWindow, AnEmptyOrUnstorableEditIsRefused) {
    const std::vector<Line> lines = {{March(19), "", "Lone\t"}, {March(20), "1", "Dentist"}};
    struct Case {
        const char* name;
        int day;
        std::string shown;
        QString typed;
        bool feedback;  // "Enter some text", else a message naming the characters
    };
    // Blanks, line breaks or a tab alone count as empty; these cases pause one second and show no
    // message. Kanji the file cannot hold instead raise one message naming them, and the typed
    // text stays in the box.
    const std::vector<Case> cases = {
        {"empty", March(20), "Dentist", QString(), true},
        {"blanks and a line break", March(20), "Dentist", QStringLiteral("  \n "), true},
        {"empty lone line", March(19), "Lone\t", QString(), true},
        {"a lone mark alone", March(19), "Lone\t", QStringLiteral(" \t"), true},
        {"kanji", March(20), "Dentist", QStringLiteral("\u6B6F\u79D1 Dentist"), false},
        {"kanji on a lone line", March(19), "Lone\t", QStringLiteral("\u6B6F\u79D1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        services.scopeQuestions.clear();
        // Reset for each case, because an empty edit is refused only through this pause.
        services.pausedMilliseconds = 0;
        Open(lines);
        Browse(c.day, c.shown);
        cal->browser->browserTextBox->setText(c.typed);
        writes = 0;
        CountWrites();
        services.messageAnswers = {kAnswerOK};
        services.scopeAnswers = {DialogAnswer::All};
        // Both dialogs have answers queued, yet no scope question may be asked: the refusal comes
        // before it.
        cal->entry->setButton->click();
        ResetWriterCalls();
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(File(), FileOf(lines));
        EXPECT_TRUE(services.scopeQuestions.empty());
        EXPECT_TRUE(cal->browser->editButton->pressed());
        if (c.feedback) {
            EXPECT_EQ(services.pausedMilliseconds, 1000);
            EXPECT_TRUE(services.messages.empty());
        } else {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("\u6B6F\u79D1")));
            EXPECT_EQ(cal->browser->browserTextBox->text(), c.typed);
        }
        startup.reset();
    }
}

// The record browser's bar is the only one beside the record text.
TEST_F(EditWindow, TheRecordTextHasNoScrollBarOfItsOwn) {
    // A 400-character line, so the box's own vertical bar is the one under test.
    Open({{March(19), "1", std::string(400, 'x')}});
    Browse(March(19), std::string(400, 'x'));
    EXPECT_TRUE(cal->browser->browserBar->isVisible());
    EXPECT_TRUE(cal->browser->browserTextBox->isVisible());
    EXPECT_FALSE(cal->browser->browserTextBox->verticalScrollBar()->isVisible());
}

TEST_F(EditWindow, ClearEmptiesThePanelAndListsThePickedDayAgain) {
    Open({{March(15), "1", "Dentist"}});
    // Outside edit mode, Clear drops the typed text, lists today again, and locks the day text. It
    // also puts the type list back to its placeholder, whose leading blanks are part of the text.
    cal->dayText->setText(QStringLiteral("half typed"));
    cal->entry->clearButton->click();
    EXPECT_TRUE(cal->dayText->text().contains(QStringLiteral("Dentist")));
    EXPECT_FALSE(cal->dayText->text().contains(QStringLiteral("half typed")));
    EXPECT_TRUE(cal->dayText->locked());
    EXPECT_EQ(cal->entry->typeList->currentText(), QStringLiteral("      Select Reminder Type"));
    EXPECT_EQ(File(), FileOf({{March(15), "1", "Dentist"}}));
}

TEST_F(EditWindow, DeletingAllOfAReminderFirstKeepsADatedCopy) {
    Open(kWeekly);
    // The start already kept today's copy; the delete adds one beside it.
    Browse(March(24), "Dentist");
    services.scopeAnswers = {DialogAnswer::All};
    cal->entry->clearButton->click();
    EXPECT_EQ(File(), FileOf(Pick(kWeekly, {3, 7})));
    // Backups are named by today's date. The copy made by the delete gets a -2 suffix beside the
    // one made at start, and both hold the file as it was before the delete.
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15.bak"), FileOf(kWeekly));
    EXPECT_EQ(folder.read("backups/vestrino-2007-03-15-2.bak"), FileOf(kWeekly));

    // Deleting one line removes too little to need a copy.
    Browse(March(20), "Call mum");
    services.scopeAnswers = {DialogAnswer::One};
    cal->entry->clearButton->click();
    EXPECT_FALSE(folder.exists("backups/vestrino-2007-03-15-3.bak"));
}

}  // namespace
}  // namespace vestrino
