/*
 * Drives the reminder entry panel of the main window from end to end. Each test builds the program
 * over a temporary data folder with fake services, double-clicks a day of March 2007 while today
 * is fixed at 10 March, then sets the type list and the count bars and presses Set Reminder. It
 * checks the exact bytes left in vestrino.dat and the messages the fake services recorded. The
 * cases cover row captions and ranges for each type, the past-date question, each refusal (blank
 * text, characters the file cannot hold, dates out of range, a full file, a failed write) and the
 * panel's rest state after a save.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "scheduling/ui/custom_cycle_window.h"
#include "store/data_files.h"
#include "store/day_number.h"
#include "test_services.h"

namespace vestrino {
namespace {

using testing::DataFolder;
using testing::TestServices;

// The question must match word for word, double space included, because every check compares the
// recorded message text with it exactly.
const QString kPastQuestion =
    QStringLiteral("The date you selected has already occurred.  Continue anyway?");

class EntryTest : public ::testing::Test {
  protected:
    // With today at 10 March, day 10 and earlier count as past, so DoubleClick(10) or
    // DoubleClick(2) asks the question and DoubleClick(11) or later does not.
    EntryTest() { services.today = DayNumber(2007, 3, 10); }
    // Restores the real writer calls even when a test fails before its own reset, so a write
    // replaced with a failing one cannot reach the next test.
    ~EntryTest() override { ResetWriterCalls(); }

    // The file is written before Startup reads the folder, so the data given here is what the
    // program loads; an empty string gives an empty file.
    void Start(const std::string& data = "") {
        folder.write("vestrino.dat", data);
        startup = std::make_unique<Startup>(folder.path(), services);
        ASSERT_TRUE(startup->Run({}));
        startup->FinishStartup();  // as once the window is on screen
        cal = startup->mainWindow();
    }
    ProgramState& state() { return startup->state(); }
    // Maps a day of the shown month to its grid index, with firstCell being the cell of day 1: for
    // example firstCell 4 and day 20 give cell 23.
    int Cell(int day) const { return cal->monthGrid().firstCell + day - 1; }
    // A double-click comes after the single click that picks the day.
    void DoubleClick(int day) {
        cal->SelectCell(Cell(day));
        // StartReminder is the double-click handler, so it runs after SelectCell, just as a real
        // double-click follows the click that picks the day.
        cal->StartReminder(Cell(day));
    }
    // Both steps go through the widgets. A click on a disabled button does nothing in Qt, so
    // pressing Set Reminder while it is disabled leaves the file untouched.
    void SetReminder(const QString& text) {
        cal->dayText->setText(text);
        cal->entry->setButton->click();
    }
    std::string DataFile() const { return folder.read("vestrino.dat"); }

    // Records the message boxes shown, plays back the queued answers and takes the place of the
    // pause, the clock and the desktop.
    TestServices services;
    DataFolder folder;
    // Owns the whole program; cal points into it and is valid only while startup lives.
    std::unique_ptr<Startup> startup;
    MainWindow* cal = nullptr;
};

// What one type shows in the three count rows: caption, range, value and arrow step of row 1;
// caption, range and value of rows 2 and 3 (a null caption: the row is hidden).
struct RowsCase {
    // Index in the type list, where 0 is one day only and 8 is the custom cycle.
    int type;
    const char* row1;
    int min1, max1, value1, step1;
    const char* row2;
    int min2, max2, value2;
    const char* row3;
    int min3, max3, value3;
};

TEST_F(EntryTest, EachTypeShowsItsRowsRangesAndStartingValues) {
    Start();
    // The default preview days give the preview row its starting value, capped by the row's
    // maximum: weekly allows 0 to 6, so a default of 10 shows as 6.
    state().settings.defaultPreviewDays.Set(10);
    DoubleClick(20);
    // The cases run in order on one open panel, so each type starts from the state the previous
    // type left. The last case checks that returning to one day only hides rows 2 and 3 again and
    // renames row 1.
    const RowsCase cases[] = {
        {1, "# of days", 1, 365, 1, 1, "# of preview days", 0, 365, 10, nullptr, 0, 0, 0},
        {2, "# of weeks", 1, 365, 1, 1, "# of consecutive days", 1, 6, 1, "# of preview days", 0, 6,
         6},
        {3, "# of months", 1, 365, 1, 1, "# of consecutive days", 1, 29, 1, "# of preview days", 0,
         29, 10},
        {4, "# of months", 4, 365, 4, 2, "# of consecutive days", 1, 59, 1, "# of preview days", 0,
         59, 10},
        {5, "# of quarters", 1, 365, 1, 1, "# of consecutive days", 1, 89, 1, "# of preview days",
         0, 89, 10},
        {6, "# of \xc2\xbd years", 1, 365, 1, 1, "# of consecutive days", 1, 365, 1,
         "# of preview days", 0, 182, 10},
        {7, "# of years", 1, 365, 1, 1, "# of consecutive days", 1, 365, 1, "# of preview days", 0,
         364, 10},
        // Back to one day after the others: rows 2 and 3 go, row 1 counts preview days.
        {0, "# preview days", 0, 365, 10, 1, nullptr, 0, 0, 0, nullptr, 0, 0, 0},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Every check that follows relies on the panel updating as soon as the index changes, with
        // no turn of an event loop in between.
        cal->entry->typeList->setCurrentIndex(c.type);
        EXPECT_EQ(cal->entry->countCaption->text(), QString::fromUtf8(c.row1));
        EXPECT_FALSE(cal->entry->countBar->isHidden());
        EXPECT_FALSE(cal->entry->countValue->isHidden());
        EXPECT_EQ(cal->entry->countBar->minimum(), c.min1);
        EXPECT_EQ(cal->entry->countBar->maximum(), c.max1);
        EXPECT_EQ(cal->entry->countBar->value(), c.value1);
        EXPECT_EQ(cal->entry->countBar->singleStep(), c.step1);
        EXPECT_EQ(cal->entry->countValue->text(), QString::number(c.value1));

        // A hidden row must hide all three of its widgets, and a shown row must show all three.
        EXPECT_EQ(cal->entry->daysBar->isHidden(), c.row2 == nullptr);
        EXPECT_EQ(cal->entry->daysCaption->isHidden(), c.row2 == nullptr);
        EXPECT_EQ(cal->entry->daysValue->isHidden(), c.row2 == nullptr);
        if (c.row2) {
            EXPECT_EQ(cal->entry->daysCaption->text(), QString::fromUtf8(c.row2));
            EXPECT_EQ(cal->entry->daysBar->minimum(), c.min2);
            EXPECT_EQ(cal->entry->daysBar->maximum(), c.max2);
            EXPECT_EQ(cal->entry->daysBar->value(), c.value2);
            EXPECT_EQ(cal->entry->daysValue->text(), QString::number(c.value2));
        }

        EXPECT_EQ(cal->entry->previewDaysBar->isHidden(), c.row3 == nullptr);
        EXPECT_EQ(cal->entry->previewCaption->isHidden(), c.row3 == nullptr);
        EXPECT_EQ(cal->entry->previewValue->isHidden(), c.row3 == nullptr);
        if (c.row3) {
            EXPECT_EQ(cal->entry->previewCaption->text(), QString::fromUtf8(c.row3));
            EXPECT_EQ(cal->entry->previewDaysBar->minimum(), c.min3);
            EXPECT_EQ(cal->entry->previewDaysBar->maximum(), c.max3);
            EXPECT_EQ(cal->entry->previewDaysBar->value(), c.value3);
            EXPECT_EQ(cal->entry->previewValue->text(), QString::number(c.value3));
        }
    }
}

// Type 4 starts its first row at 4 with an arrow step of 2, so two single-step presses give 6 and
// then 8. The other two rows' labels must also follow plain setValue calls.
TEST_F(EntryTest, BiMonthlyArrowsStepByTwoMonthsAndLabelsFollowEveryChange) {
    Start();
    DoubleClick(20);
    cal->entry->typeList->setCurrentIndex(4);
    // triggerAction applies the bar's singleStep, whereas setValue would jump straight to a value.
    cal->entry->countBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(cal->entry->countValue->text(), QStringLiteral("6"));
    cal->entry->countBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(cal->entry->countValue->text(), QStringLiteral("8"));
    cal->entry->daysBar->setValue(12);
    EXPECT_EQ(cal->entry->daysValue->text(), QStringLiteral("12"));
    cal->entry->previewDaysBar->setValue(0);
    EXPECT_EQ(cal->entry->previewValue->text(), QStringLiteral("0"));
}

// Day 11 lies after today, so no question is asked and the panel opens at one day only with an
// empty, editable box.
TEST_F(EntryTest, FirstDoubleClickOnAFutureDayOpensOneDayOnlyWithoutAQuestion) {
    Start();
    DoubleClick(11);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(state().selection.StartDay, DayNumber(2007, 3, 11));
    EXPECT_EQ(cal->entry->typeList->currentIndex(), 0);
    EXPECT_TRUE(cal->entry->typeList->isEnabled());
    EXPECT_EQ(cal->textTitle->text(), QStringLiteral("Enter Reminder Text Here"));
    EXPECT_TRUE(cal->entry->setButton->isEnabled());
    EXPECT_EQ(cal->dayText->text(), QString());
    EXPECT_FALSE(cal->dayText->locked());
}

// Today itself counts as a past date. Answering No refuses the entry: the box shows a locked hint,
// Set Reminder stays off and the type list shows no type.
TEST_F(EntryTest, TodayAsksThePastDateQuestionAndNoRefusesTheEntry) {
    Start();
    // The fake message box takes its answers from this list in order.
    services.messageAnswers = {kAnswerNo};
    DoubleClick(10);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPastQuestion);
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Vestrino"));
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("Past date"));
    EXPECT_TRUE(cal->dayText->locked());
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
    EXPECT_EQ(cal->entry->typeList->currentIndex(), -1);
}

// After a Yes the day is open like any future day. A count of 0 for one day only means no preview
// lines, so a single lone line is written.
TEST_F(EntryTest, YesToThePastDateQuestionOpensTheEntryAndSavesOnThatDay) {
    Start();
    services.messageAnswers = {kAnswerYes};
    DoubleClick(2);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPastQuestion);
    EXPECT_TRUE(cal->entry->setButton->isEnabled());
    EXPECT_FALSE(cal->dayText->locked());
    cal->entry->countBar->setValue(0);
    SetReminder(QStringLiteral("pay rent"));
    // The first letter is capitalised, and a lone line with code 0 ends its text with a tab before
    // the CR LF.
    EXPECT_EQ(DataFile(), " 391430       Pay rent\t\r\n");
}

// A second double-click keeps the type and all count values from the first one, empties the
// half-typed text and moves the start day to the new date.
TEST_F(EntryTest, ASecondDoubleClickKeepsTypeAndCountsAndEmptiesTheText) {
    Start();
    DoubleClick(20);
    cal->entry->typeList->setCurrentIndex(2);
    cal->entry->countBar->setValue(5);
    cal->entry->daysBar->setValue(2);
    cal->dayText->setText(QStringLiteral("half typed"));
    DoubleClick(22);
    EXPECT_EQ(cal->entry->typeList->currentIndex(), 2);
    EXPECT_EQ(cal->entry->countBar->value(), 5);
    EXPECT_EQ(cal->entry->daysBar->value(), 2);
    EXPECT_EQ(cal->entry->countValue->text(), QStringLiteral("5"));
    EXPECT_EQ(cal->dayText->text(), QString());
    EXPECT_EQ(state().selection.StartDay, DayNumber(2007, 3, 22));
}

// Text made only of spaces and line breaks counts as blank. The panel shows a hint for one second
// through the fake pause and then empties the box, leaving the panel open with nothing written.
TEST_F(EntryTest, BlankTextAsksForTextForOneSecondAndWritesNothing) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(20);
    cal->entry->typeList->setCurrentIndex(2);
    QString shownDuringPause;
    // The fake pause runs this callback halfway through, which is the only moment the hint can be
    // seen; afterwards the box is empty again.
    services.duringPause = [&] { shownDuringPause = cal->dayText->text(); };
    SetReminder(QStringLiteral("  \n \r  "));
    EXPECT_EQ(services.pausedMilliseconds, 1000);
    EXPECT_EQ(shownDuringPause, QStringLiteral("Enter some text"));
    EXPECT_EQ(cal->dayText->text(), QString());
    EXPECT_FALSE(cal->dayText->locked());
    EXPECT_TRUE(cal->entry->setButton->isEnabled());
    EXPECT_EQ(cal->entry->typeList->currentIndex(), 2);  // the panel keeps its type
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
    EXPECT_TRUE(services.messages.empty());
}

// A single click after a double-click leaves the day's hint in the box, which must never be
// saved: every pick disables "Set Reminder", also on an empty file where edit mode is refused.
TEST_F(EntryTest, OnlyADoubleClickReadiesSetReminder) {
    // Runs once on an empty file and once on a file with one line. Because startup is reset at the
    // end of each pass, every pass builds a fresh program over the rewritten file.
    for (const std::string& data : {std::string(), std::string(" 391601       Lunch\r\n")}) {
        SCOPED_TRACE(data.empty() ? "empty file" : "one line");
        Start(data);
        EXPECT_FALSE(cal->entry->setButton->isEnabled()) << "at start";
        DoubleClick(20);
        EXPECT_TRUE(cal->entry->setButton->isEnabled());
        cal->SelectCell(Cell(22));
        EXPECT_FALSE(cal->entry->setButton->isEnabled());
        // The button is disabled after the single click, so this press must change neither the
        // file nor the messages.
        cal->entry->setButton->click();
        EXPECT_EQ(DataFile(), data);
        EXPECT_TRUE(services.messages.empty());
        startup.reset();
    }
}

// The file holds Windows-1252 only; anything else is named and refused before a write, and
// the text stays in the box to be changed.
TEST_F(EntryTest, CharactersTheFileCannotHoldAreRefusedByName) {
    // The box must keep what the user typed so it can be corrected, and nothing is written while
    // any character cannot be stored.
    Start(" 391601       Lunch\r\n");
    DoubleClick(20);
    // The é and € characters exist in Windows-1252 and are written as the single bytes E9 and 80.
    // The two CJK characters do not exist there, so the message must name them and must not name
    // é.
    const QString typed = QStringLiteral("Visit \u65E5\u672C, caf\u00E9 \u20AC");
    SetReminder(typed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("\u65E5\u672C")));
    EXPECT_FALSE(services.messages[0].text.contains(QStringLiteral("\u00E9")));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
    EXPECT_EQ(cal->dayText->text(), typed);
    EXPECT_FALSE(cal->dayText->locked());
    EXPECT_TRUE(cal->entry->setButton->isEnabled());

    // Without the CJK characters the same press succeeds and shows no new message, so the message
    // count stays at 1.
    SetReminder(QStringLiteral("Visit Japan, caf\u00E9 \u20AC"));
    EXPECT_EQ(services.messages.size(), 1u);
    // The new lines are sorted into the file after the Lunch line and are not added to its end.
    EXPECT_EQ(DataFile(),
              " 391601       Lunch\r\n 3916039161   Visit Japan, caf\xE9 \x80\r\n"
              " 391611       Visit Japan, caf\xE9 \x80\r\n");  // with the default preview day
}

// Three weeks of two consecutive days with one preview day give three lines per week: a preview
// line the day before, which carries the start day in its code field, then one line for each
// consecutive day, with code 1. Counted out, 3 × 3 = 9 new lines plus Lunch makes 10 records.
TEST_F(EntryTest, WeeklyReminderWritesItsLinesSortedIntoTheFileAndListsTheStartDay) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(15);
    cal->entry->typeList->setCurrentIndex(2);
    cal->entry->countBar->setValue(3);        // weeks
    cal->entry->daysBar->setValue(2);         // consecutive days
    cal->entry->previewDaysBar->setValue(1);  // preview days
    // Leading spaces and the trailing line break are trimmed and the first letter is capitalised.
    // Unlike a code 0 line, these lines have no trailing tab.
    SetReminder(QStringLiteral("  dentist\n"));
    EXPECT_EQ(DataFile(),
              " 3915539156   Dentist\r\n"
              " 391561       Dentist\r\n"
              " 391571       Dentist\r\n"
              " 391601       Lunch\r\n"
              " 3916239163   Dentist\r\n"
              " 391631       Dentist\r\n"
              " 391641       Dentist\r\n"
              " 3916939170   Dentist\r\n"
              " 391701       Dentist\r\n"
              " 391711       Dentist\r\n");
    // The in-memory store must hold as many records as the file has lines.
    EXPECT_EQ(state().store.recordCount(), 10);
    EXPECT_TRUE(services.messages.empty());

    // The panel is back at rest, the grid marks the new days and the start day is listed.
    EXPECT_EQ(cal->entry->typeList->currentIndex(), -1);
    EXPECT_EQ(cal->entry->typeList->currentText(), QStringLiteral("      Select Reminder Type"));
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
    EXPECT_TRUE(cal->entry->countBar->isHidden());
    EXPECT_TRUE(cal->entry->daysBar->isHidden());
    EXPECT_TRUE(cal->entry->previewDaysBar->isHidden());
    EXPECT_EQ(cal->entry->countCaption->text(), QString());
    EXPECT_EQ(cal->entry->previewCaption->text(), QString());
    // After a save the selection returns to the start day of the new reminder.
    EXPECT_EQ(state().selection.SelectedDay, 15);
    EXPECT_EQ(state().selection.SelectedMonth, 3);
    // Preview days are marked as well: days 14, 21 and 28 each hold only a preview line.
    for (int day : {14, 15, 16, 21, 22, 23, 28, 29, 30})
        EXPECT_TRUE(cal->monthGrid().cells[static_cast<size_t>(Cell(day))].marked) << day;
    // The locked box then lists the reminders of the selected day, which here is the single
    // Dentist occurrence.
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("Dentist\n\n"));
    EXPECT_TRUE(cal->dayText->locked());

    // The next reminder starts again at "One day only".
    DoubleClick(17);
    // A finished save resets the type, so the next double-click opens at index 0 and not at
    // weekly.
    EXPECT_EQ(cal->entry->typeList->currentIndex(), 0);
}

// With no preview days, one day only writes a single line with code 0. Line breaks inside the text
// become spaces and the trailing space is trimmed: "call\nthe dentist " is written as "Call the
// dentist" followed by a tab.
TEST_F(EntryTest, OneDayOnlyWithoutPreviewsWritesALoneLineWithCodeZero) {
    Start();
    DoubleClick(15);
    cal->entry->countBar->setValue(0);
    SetReminder(QStringLiteral("call\nthe dentist "));
    EXPECT_EQ(DataFile(), " 391560       Call the dentist\t\r\n");
}

TEST_F(EntryTest, CustomCycleSavedInItsWindowIsUsedBySetReminder) {
    // With today on 20 February, 1 March is in the future and no past-date question is asked.
    services.today = DayNumber(2007, 2, 20);
    Start();
    // PickMonth takes a zero-based index, so 2 is March.
    cal->PickMonth(2);  // March
    DoubleClick(1);
    // Type 8 opens the custom cycle window as a child of the main window; the findChild call below
    // depends on that parent.
    cal->entry->typeList->setCurrentIndex(8);
    CustomCycleWindow* custom = cal->findChild<CustomCycleWindow*>();
    ASSERT_NE(custom, nullptr);
    custom->unitList->setCurrentIndex(1);  // weeks
    custom->intervalBar->setValue(2);
    custom->cyclesBar->setValue(3);
    // Only a saved cycle is used; Set Reminder then writes one code 1 line for each of the three
    // cycles.
    custom->saveButton->click();
    SetReminder(QStringLiteral("Water the plants"));
    EXPECT_EQ(DataFile(),
              " 391421       Water the plants\r\n"
              " 391561       Water the plants\r\n"
              " 391701       Water the plants\r\n");
}

TEST_F(EntryTest, AReminderReachingPastTheFileDaysIsRefusedWithNothingWritten) {
    Start(" 391601       Lunch\r\n");
    struct Case {
        int year;
        int type;
        int count;
    };
    // 365 years from 2007 end after 2173; a day of 1927 before 18 May lies before the first.
    for (const Case& c : {Case{2007, 7, 365}, Case{1927, 0, 0}}) {
        SCOPED_TRACE(c.year);
        services.messages.clear();
        state().selection.SelectedYear = c.year;
        cal->ShowMonth(3, c.year, 15);
        // Only the 1927 pass asks the question. In 2007, 15 March lies after today, so the queued
        // answer goes unused there.
        services.messageAnswers = {kAnswerYes};  // the past-date question for 1927
        cal->StartReminder(Cell(15));
        cal->entry->typeList->setCurrentIndex(c.type);
        cal->entry->countBar->setValue(c.count);
        SetReminder(QStringLiteral("far away"));
        // back() is used because in 1927 the past-date question is recorded before the refusal.
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text,
                  QStringLiteral("This reminder reaches past the dates the reminder file can hold "
                                 "(18 May 1927 to 13 October 2173).  Nothing was saved."));
        EXPECT_EQ(services.messages.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
        // The panel stays as it was, so the counts can be changed.
        EXPECT_TRUE(cal->entry->setButton->isEnabled());
        EXPECT_EQ(cal->entry->typeList->currentIndex(), c.type);
        EXPECT_NE(cal->dayText->text(), QStringLiteral("Reminder Set"));
    }
}

// The file already holds 32,760 lines. Ten days with no preview days add 10 lines, while 32,767 −
// 32,760 = 7 more fit, so the reminder is refused as a whole instead of being written in part.
TEST_F(EntryTest, AReminderThatWouldOverfillTheFileIsRefusedWhole) {
    std::string full;
    for (int i = 0; i < 32760; ++i) full += " 391601       Lunch\r\n";
    Start(full);
    DoubleClick(20);
    cal->entry->typeList->setCurrentIndex(1);
    cal->entry->countBar->setValue(10);
    // For the daily type the second row counts preview days, so 0 means one line per day.
    cal->entry->daysBar->setValue(0);
    SetReminder(QStringLiteral("too much"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino.dat: this would add 10 lines, but only 7 "
                             "more fit (the file holds at most 32,767 lines)"));
    EXPECT_EQ(DataFile(), full);
    // The store must not keep the refused lines in memory either.
    EXPECT_EQ(state().store.recordCount(), 32760);
    EXPECT_TRUE(cal->entry->setButton->isEnabled());
}

TEST_F(EntryTest, AFailedWriteLeavesTheFileAndNeverSaysReminderSet) {
    Start(" 391601       Lunch\r\n");
    DoubleClick(20);
    cal->entry->countBar->setValue(0);
    WriterCalls calls = SystemWriterCalls();
    // The comma expression sets errno to ENOSPC and then returns -1, which is the failure a full
    // disk gives a write call. The message text below is built from that errno.
    calls.write = [](int, const void*, std::size_t) -> long { return errno = ENOSPC, -1; };
    SetWriterCallsForTesting(calls);
    SetReminder(QStringLiteral("dentist"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Could not save vestrino.dat: No space left on device"));
    EXPECT_EQ(services.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n");
    // The store stays at one record, so memory keeps matching the unchanged file.
    EXPECT_EQ(state().store.recordCount(), 1);
    EXPECT_NE(cal->dayText->text(), QStringLiteral("Reminder Set"));
    EXPECT_TRUE(cal->entry->setButton->isEnabled());

    // Once the disk has room again the same press goes through.
    ResetWriterCalls();
    cal->entry->setButton->click();
    EXPECT_EQ(DataFile(), " 391601       Lunch\r\n 391610       Dentist\t\r\n");
}

}  // namespace
}  // namespace vestrino
