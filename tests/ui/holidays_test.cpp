// Tools, "Holidays and Observances": the window on the real main window, with a fixed today.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <cerrno>
#include <cstdio>

#include "appearance/ui/appearance.h"
#include "calendar/ui/day_colours.h"
#include "holidays/ui/holidays_window.h"
#include "main_window_fixture.h"
#include "store/data_files.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::MainWindowTest;
using testing::TextColorOf;

// Builds holiday-file contents with one line per holiday index: " 1 " for each index listed in
// `ticked` and " 0 " otherwise, each ending in CRLF. Duplicates or indices outside
// 0..kHolidayCount-1 change nothing, so HolidayFile({}) is the all-unticked file.
std::string HolidayFile(std::initializer_list<int> ticked) {
    std::string bytes;
    for (int h = 0; h < kHolidayCount; ++h)
        bytes += std::find(ticked.begin(), ticked.end(), h) != ticked.end() ? " 1 \r\n" : " 0 \r\n";
    return bytes;
}

// Day number of a December day, so Dec(2009, 25) is Christmas 2009. Most tests pin today to
// Dec(2009, 1).
int Dec(int year, int day) {
    return DayNumber(year, 12, day);
}

class HolidaysTest : public MainWindowTest {
  protected:
    // A test may install a failing rename through SetWriterCallsForTesting; resetting here keeps
    // it from reaching later tests.
    ~HolidaysTest() override { ResetWriterCalls(); }

    // Starts the main window on `data` and `holidayFile` (none when empty) and opens the
    // holiday window from the menu.
    void Open(const std::string& data, const std::string& holidayFile, int today) {
        // With no holiday file on disk, the window has to create one itself; the first-opening
        // test checks it comes out all unticked.
        if (!holidayFile.empty()) folder.write("Vestrino_Holiday.ini", holidayFile);
        Start(data, today);
        cal->holidaysAction->trigger();
        window = cal->holidaysWindow;
        ASSERT_NE(window, nullptr);
    }
    QCheckBox* Box(int index) const { return window->holidayBoxes[static_cast<size_t>(index)]; }
    void Save() { window->saveButton->click(); }
    bool Closed() {
        // Closing the window deletes it later, so the pending DeferredDelete events are flushed
        // before checking that the main window's pointer has gone null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return cal->holidaysWindow == nullptr;
    }
    // The control Tab moves to from `from`.
    static QWidget* NextTabStop(QWidget* from) {
        // Walks the focus chain past widgets that Tab would skip: those without Tab focus, hidden
        // ones and disabled ones. If nothing qualifies, the loop comes back round to `from` and
        // returns it.
        QWidget* next = from->nextInFocusChain();
        while (next != from && !((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                                 next->isVisible() && next->isEnabled()))
            next = next->nextInFocusChain();
        return next;
    }
    std::string Data() const { return folder.read("vestrino.dat"); }
    // The holiday file, whatever the letter case of its name.
    std::string Ticks() const {
        std::string bytes;
        ReadWholeFile(ResolveFilePath(folder.path().toStdString(), kHolidayFileName), bytes);
        return bytes;
    }

    // An existing reminder dated 5 January 2009. Tests compare the data file against it to show
    // that saving leaves it in place and in order.
    const std::string dentist = DataLine(DayNumber(2009, 1, 5), "1", "Dentist");
    HolidaysWindow* window = nullptr;
};

TEST_F(HolidaysTest, FirstOpeningCreatesTheFileAndShowsTheDesign) {
    Open(dentist, "", Dec(2009, 1));
    EXPECT_EQ(Ticks(), HolidayFile({}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Holidays and Observances"));
    EXPECT_EQ(window->size(), QSize(669, 375));
    EXPECT_EQ(window->previewDaysValue->text(), QStringLiteral("1"));
    EXPECT_EQ(window->yearsValue->text(), QStringLiteral("5"));
    EXPECT_EQ(window->previewDaysBar->minimum(), 0);
    EXPECT_EQ(window->previewDaysBar->maximum(), 30);
    EXPECT_EQ(window->yearsBar->minimum(), 1);
    EXPECT_EQ(window->yearsBar->maximum(), 10);
    EXPECT_EQ(window->instructions->text(),
              QStringLiteral("Select Holidays and Observances from the list below. To have "
                             "different preview days and/or years you need to add each holiday "
                             "one at a time. You can delete a holiday reminder by unchecking it.   "
                             "  Do NOT uncheck existing holidays when you add new ones.  "
                             "Unchecking existing holidays will cause them to be deleted. Adding "
                             "new holidays will not change any settings of existing ones."));
    const char* captions[] = {
        "New Year's Day",    "M. L. King Day", "Valentine's Day",  "Presidents' Day",
        "St. Patrick's Day", "Easter",         "Mother's Day",     "Memorial Day",
        "Flag Day",          "Father's Day",   "Independence Day", "Labor Day",
        "Columbus Day",      "Halloween",      "Election Day",     "Veterans Day",
        "Thanksgiving",      "Christmas Eve",  "Christmas",        "New Year's Eve"};
    for (int h = 0; h < kHolidayCount; ++h) {
        EXPECT_EQ(Box(h)->text(), QString::fromLatin1(captions[h]));
        EXPECT_FALSE(Box(h)->isChecked());
        EXPECT_EQ(Box(h)->objectName(), QStringLiteral("Check1(%1)").arg(h));
    }
    // Column 3, row 1 and column 4, row 5, at twips / 15.
    EXPECT_EQ(Box(10)->geometry(), QRect(358, 85, 134, 21));
    EXPECT_EQ(Box(19)->geometry(), QRect(525, 205, 119, 21));
    EXPECT_EQ(window->saveButton->geometry(), QRect(282, 305, 105, 25));
    EXPECT_EQ(window->saveButton->text(), QStringLiteral("Save and Exit"));

    // A second press brings the same window forward.
    window->hide();
    // Triggering the action again must reuse the hidden window; there must be no second
    // HolidaysWindow child.
    cal->holidaysAction->trigger();
    EXPECT_EQ(cal->holidaysWindow, window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(cal->findChildren<HolidaysWindow*>().size(), 1);
}

TEST_F(HolidaysTest, ColoursFollowTheSkinAndTicksReadOnDarkOnes) {
    Open("", "", Dec(2009, 1));
    const int navy = 0x400000;  // red + 256 green + 65536 blue
    state->settings.backgroundColor.Set(navy);
    state->settings.buttonsColor.Set(0x008000);
    // Text colours are worked out again from the new background before ApplyColours. This is why
    // labels and captions turn white on the dark navy.
    state->appearance = ContrastingTextColours(state->settings);
    window->ApplyColours();
    EXPECT_EQ(ToVbColor(window->palette().color(QPalette::Window)), navy);
    EXPECT_EQ(TextColorOf(window->instructions), 0xFFFFFF);
    EXPECT_EQ(TextColorOf(window->yearsValue), 0xFFFFFF);
    EXPECT_EQ(ToVbColor(window->saveButton->palette().color(QPalette::Button)), 0x008000);
    for (int h : {0, 19}) {
        EXPECT_EQ(TextColorOf(Box(h)), 0xFFFFFF);
        // The tick: black on a white square.
        EXPECT_EQ(ToVbColor(Box(h)->palette().color(QPalette::Text)), 0);
        EXPECT_EQ(ToVbColor(Box(h)->palette().color(QPalette::Base)), 0xFFFFFF);
    }
}

TEST_F(HolidaysTest, ChristmasWithTwoPreviewDaysForOneYear) {
    struct Case {
        int today;
        int year;  // of the Christmas written
    };
    // On 1 December, Christmas 2009 is still ahead and is written for 2009. On 25 December itself
    // the first Christmas written is 2010, so a holiday falling on today is not taken.
    for (const Case& c : {Case{Dec(2009, 1), 2009}, Case{Dec(2009, 25), 2010}}) {
        SCOPED_TRACE(c.year);
        // Each pass saves into both files, so they are restored before Open. Resetting startup at
        // the end of the pass tears the window down.
        folder.write("vestrino.dat", dentist);
        folder.write("Vestrino_Holiday.ini", HolidayFile({}));
        Open(dentist, "", c.today);
        Box(18)->setChecked(true);
        window->previewDaysBar->setValue(2);
        window->yearsBar->setValue(1);
        EXPECT_EQ(window->previewDaysValue->text(), QStringLiteral("2"));
        EXPECT_EQ(window->yearsValue->text(), QStringLiteral("1"));
        Save();
        const int christmas = DayNumber(c.year, 12, 25);
        // Each preview line carries the occurrence's day number in five digits, and the occurrence
        // line carries "1". Two preview days for one year give three lines, all after the January
        // dentist.
        EXPECT_EQ(Data(), dentist + DataLine(christmas - 2, FiveDigits(christmas), "Christmas") +
                              DataLine(christmas - 1, FiveDigits(christmas), "Christmas") +
                              DataLine(christmas, "1", "Christmas"));
        EXPECT_EQ(Ticks(), HolidayFile({18}));
        EXPECT_TRUE(services.messages.empty());
        EXPECT_TRUE(Closed());
        startup.reset();
    }
}

TEST_F(HolidaysTest, NoPreviewDaysWritesOnlyOccurrences) {
    Open("", "", Dec(2009, 1));
    Box(16)->setChecked(true);  // Thanksgiving, already past: 2010 and 2011
    window->previewDaysBar->setValue(0);
    window->yearsBar->setValue(2);
    Save();
    // With zero preview days only occurrence lines are written: the fourth Thursdays, 25 November
    // 2010 and 24 November 2011.
    EXPECT_EQ(Data(), DataLine(DayNumber(2010, 11, 25), "1", "Thanksgiving") +
                          DataLine(DayNumber(2011, 11, 24), "1", "Thanksgiving"));
}

TEST_F(HolidaysTest, AHolidayKeptTickedIsNotWrittenAgain) {
    const std::string data = dentist +
                             DataLine(Dec(2009, 24), FiveDigits(Dec(2009, 25)), "Christmas") +
                             DataLine(Dec(2009, 25), "1", "Christmas");
    // Christmas is already ticked and its lines are in the data. The bars are moved and then set
    // back, so only their values at Save time count.
    Open(data, HolidayFile({18}), Dec(2009, 1));
    EXPECT_TRUE(Box(18)->isChecked());
    window->previewDaysBar->setValue(5);
    window->yearsBar->setValue(10);
    Box(17)->setChecked(true);
    window->yearsBar->setValue(1);
    window->previewDaysBar->setValue(0);
    Save();
    // Christmas keeps its original two lines and is not rewritten with the new bar values.
    // Christmas Eve gets one line, with no preview, placed by day number between the Christmas
    // lines.
    EXPECT_EQ(Data(), dentist + DataLine(Dec(2009, 24), FiveDigits(Dec(2009, 25)), "Christmas") +
                          DataLine(Dec(2009, 24), "1", "Christmas Eve") +
                          DataLine(Dec(2009, 25), "1", "Christmas"));
    EXPECT_EQ(Ticks(), HolidayFile({17, 18}));
}

TEST_F(HolidaysTest, UntickingChristmasAsksThenKeepsChristmasEve) {
    const std::string eve = DataLine(Dec(2009, 24), "1", "Christmas Eve");
    const std::string data = dentist +
                             DataLine(Dec(2009, 24), FiveDigits(Dec(2009, 25)), "Christmas") + eve +
                             DataLine(Dec(2009, 25), "1", "Christmas");
    const std::string ticks = HolidayFile({17, 18});
    Open(data, ticks, Dec(2009, 1));
    Box(18)->setChecked(false);

    // Queued answers are consumed one per question, in order; Cancel here aborts the whole save.
    services.messageAnswers = {kAnswerCancel};
    Save();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].buttons, MsgButtons::OKCancel);
    // The question counts the lines to be deleted per unticked holiday. Christmas's preview line
    // and occurrence make two; the Christmas Eve line is neither counted nor named.
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("Christmas: 2 lines\n")));
    EXPECT_FALSE(services.messages[0].text.contains(QStringLiteral("Christmas Eve")));
    EXPECT_EQ(Data(), data);
    EXPECT_EQ(Ticks(), ticks);
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(window->isVisible());

    services.messageAnswers = {kAnswerOK};
    Save();
    // After OK, both Christmas lines go and the Christmas Eve line stays, leaving two records.
    EXPECT_EQ(Data(), dentist + eve);
    EXPECT_EQ(Ticks(), HolidayFile({17}));
    EXPECT_EQ(state->store.recordCount(), 2);
    EXPECT_TRUE(Closed());
}

TEST_F(HolidaysTest, SavingWithoutChangeKeepsTheTicksAndPutsTheRowsInOrder) {
    const std::string later = DataLine(DayNumber(2009, 8, 1), "1", "Party");
    const std::string ticks = HolidayFile({3, 7});
    // The later reminder is deliberately put first in the file. A save with no tick changes still
    // rewrites the data in day order, and asks nothing because nothing was unticked.
    Open(later + dentist, ticks, Dec(2009, 1));
    Save();
    EXPECT_EQ(Data(), dentist + later);
    EXPECT_EQ(Ticks(), ticks);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(HolidaysTest, TheMainWindowShowsTheCurrentYearAfterwards) {
    Open(dentist, "", Dec(2009, 1));
    // Moves the selection to 2011 and scrolls the browser, so the assertions show that the save
    // resets both.
    cal->NextYear();
    cal->NextYear();
    ASSERT_EQ(state->selection.SelectedYear, 2011);
    cal->browser->browserBar->setValue(1);
    Box(18)->setChecked(true);
    Save();
    EXPECT_EQ(state->selection.SelectedYear, 2009);
    EXPECT_EQ(state->selection.SelectedMonth, 12);
    // The dentist and five Christmases with one preview day each.
    EXPECT_EQ(cal->browser->browserBar->maximum(), 11);
    EXPECT_EQ(cal->browser->browserBar->value(), 1);
    EXPECT_TRUE(cal->browser->browserTextBox->isHidden());
    // 25 December 2009 now has lines.
    EXPECT_EQ(BackOf(CellOfDay(25)), kMarkedDayBack);
}

TEST_F(HolidaysTest, ASaveThatCannotBeDoneWritesNothingAndStaysOpen) {
    // Christmas of 2173 lies past the last day the file can hold.
    Open(dentist, HolidayFile({}), DayNumber(2173, 1, 1));
    Box(18)->setChecked(true);
    // When any occurrence falls past the limit, nothing is written: both files keep their earlier
    // bytes and the window stays open for another try.
    window->yearsBar->setValue(1);
    Save();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("13 October 2173")));
    EXPECT_EQ(Data(), dentist);
    EXPECT_EQ(Ticks(), HolidayFile({}));
    EXPECT_FALSE(Closed());

    // A write that fails leaves both files whole and says which.
    services.messages.clear();
    window->yearsBar->setValue(1);
    Box(18)->setChecked(false);
    // Labor Day 2173 lies within the limit, so this save gets as far as writing files and fails
    // only at the rename.
    Box(11)->setChecked(true);  // Labor Day 2173, 5 September
    WriterCalls failing = SystemWriterCalls();
    // Every rename fails, so the new vestrino.dat never replaces the old one. The message names
    // the data file, and the holiday file is not attempted either.
    failing.rename = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    SetWriterCallsForTesting(failing);
    Save();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(
        services.messages[0].text.startsWith(QStringLiteral("Could not save vestrino.dat")));
    EXPECT_EQ(Data(), dentist);
    EXPECT_EQ(Ticks(), HolidayFile({}));
    EXPECT_FALSE(Closed());
}

TEST_F(HolidaysTest, AHolidayFileThatCannotBeWrittenIsReportedAfterTheReminders) {
    Open(dentist, HolidayFile({}), Dec(2009, 1));
    Box(18)->setChecked(true);
    window->yearsBar->setValue(1);
    WriterCalls failing = SystemWriterCalls();
    // Only renames whose target contains "oliday" fail, so the data file is replaced and the
    // holiday file is not. That gives three records (dentist, one preview, Christmas), unchanged
    // ticks, and a message saying the reminders were saved.
    failing.rename = [](const char* from, const char* to) {
        if (std::string(to).find("oliday") != std::string::npos) {
            errno = ENOSPC;
            return -1;
        }
        return ::rename(from, to);
    };
    SetWriterCallsForTesting(failing);
    Save();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.startsWith(
        QStringLiteral("Could not save Vestrino_Holiday.ini")));
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("reminders were saved")));
    EXPECT_EQ(Ticks(), HolidayFile({}));
    EXPECT_EQ(state->store.recordCount(), 3);
    // Saving again from the same window would write the lines twice.
    EXPECT_TRUE(Closed());
}

TEST_F(HolidaysTest, TheCloseBoxAndEscapeWriteNothing) {
    // Both ways of leaving discard tick changes: Box 0 ticked and Christmas unticked must leave
    // both files as they were.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        Open(dentist, HolidayFile({18}), Dec(2009, 1));
        Box(0)->setChecked(true);
        Box(18)->setChecked(false);
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Escape goes to a checkbox rather than the window, so it has to reach the window as a
            // key the focused control does not use.
            QApplication::sendEvent(Box(0), &key);
        } else {
            window->close();
        }
        EXPECT_TRUE(Closed());
        EXPECT_EQ(Data(), dentist);
        EXPECT_EQ(Ticks(), HolidayFile({18}));
        startup.reset();
    }
}

TEST_F(HolidaysTest, EnterSavesFromTheKeyboard) {
    Open("", "", Dec(2009, 1));
    // Tab goes down each column, then to the bars and the button.
    EXPECT_EQ(NextTabStop(Box(4)), Box(5));
    EXPECT_EQ(NextTabStop(Box(19)), window->previewDaysBar);
    EXPECT_EQ(NextTabStop(window->previewDaysBar), window->yearsBar);
    EXPECT_EQ(NextTabStop(window->yearsBar), window->saveButton);
    EXPECT_EQ(NextTabStop(window->saveButton), Box(0));
    Box(19)->setFocus();
    // The box toggles only after both the press and the release of Space.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(Box(19), &space);
    QApplication::sendEvent(Box(19), &spaceUp);
    ASSERT_TRUE(Box(19)->isChecked());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return pressed on a checkbox acts as Save and Exit, so the window saves and closes.
    QApplication::sendEvent(Box(19), &enter);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Ticks(), HolidayFile({19}));
    EXPECT_EQ(state->store.recordCount(), 10);  // five years, one preview day each
}

TEST_F(HolidaysTest, ABadHolidayFileReadsAsUntickedAndIsMendedOnSave) {
    // Only a line reading " 1 " counts as ticked. "junk", "2" and the lines missing after the
    // third all read as unticked, and saving writes out the full file with only index 1 ticked.
    Open(dentist, "junk\r\n 1 \r\n2\r\n", Dec(2009, 1));
    for (int h = 0; h < kHolidayCount; ++h) EXPECT_EQ(Box(h)->isChecked(), h == 1) << h;
    Save();
    EXPECT_EQ(Ticks(), HolidayFile({1}));
    EXPECT_EQ(Data(), dentist);
}

}  // namespace
}  // namespace vestrino
