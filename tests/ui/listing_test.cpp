/*
 * Drives the real main window over a small reminder file and checks what the day text box, the
 * window title and the record browser show. The checks cover a picked day's listing with its
 * preview line, the centred hint or "Past date" on empty days, the browser's date line and text
 * for each record, and the switch into and out of edit mode. Each test calls Start with its data
 * first. It then sets state such as ukDates before picking a day or row, because the expected
 * texts follow the settings in force at the pick. The parameterised suites carry each case's
 * expected strings, so the same checks run for US and UK date order and for dates after 2036.
 */
#include <gtest/gtest.h>

#include <QTextBlock>

#include "appearance/colour.h"
#include "main_window_fixture.h"
#include "platform/locale_names.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::MainWindowTest;
using testing::TextColorOf;

// Abbreviated weekday name of a day number, passed through FromCp1252 so it compares with the
// QString the window shows.
QString Abbreviated(int dayNumber) {
    return FromCp1252(AbbreviatedWeekdayName(SystemWeekdayNames(), dayNumber));
}
QString Full(int dayNumber) {
    return FromCp1252(FullWeekdayName(SystemWeekdayNames(), dayNumber));
}

// Only the first block of the box's document is checked, so a two-line hint counts as centred by
// its first line.
bool Centred(const TextBox* box) {
    return box->document()->begin().blockFormat().alignment() == Qt::AlignHCenter;
}

const int kTuesday = DayNumber(2007, 3, 20);
const int kThursday = DayNumber(2007, 3, 22);
// A day in 2037, so the rows built on it check that dates past 2036 still list and still print a
// two-digit year, as in "1/12/37".
const int kAfter2036 = DayNumber(2037, 1, 10);
const int kAnnounced2037 = DayNumber(2037, 1, 12);  // a five-digit day number starting with 5

// Four data lines, three of them shown on kTuesday: one with code "1", one whose code is
// kThursday's day number in five digits, which the listing shows as a preview of that day, and a
// lone line with an empty code whose text keeps a trailing tab. The fourth line, on kAfter2036,
// previews kAnnounced2037.
std::string Reminders() {
    return DataLine(kTuesday, "1", "Dentist") +
           DataLine(kTuesday, FiveDigits(kThursday), "Haircut") +
           DataLine(kTuesday, "", "Call Bob\t") +
           DataLine(kAfter2036, FiveDigits(kAnnounced2037), "Ten-year check");
}

class ListingTest : public MainWindowTest {
  protected:
    // Sets the year and day of the selection before picking the month, zero-based and hence month
    // - 1, so the pick resolves to this day. A failing ASSERT here returns only from this helper,
    // and the calling test goes on.
    void ShowDay(int dayNumber) {
        const CivilDate d = DateOf(dayNumber);
        state->selection.SelectedYear = d.year;
        state->selection.SelectedDay = d.day;
        cal->PickMonth(d.month - 1);
        ASSERT_EQ(state->selection.SelectedDayNumber, dayNumber);
    }
};

// before and after hold each entry's text followed by an empty line, exactly as the listing joins
// them.
struct ListedDay {
    const char* name;
    bool ukDates;
    int day;
    int announced;
    const char* announcedText;  // the announced date as the listing writes it
    const char* before;         // the entries before the preview's
    const char* after;          // the preview's text and the entries after it
};

class DayListingText : public ListingTest, public ::testing::WithParamInterface<ListedDay> {};

// For "Usa" the expected text is "Dentist\n\n", then "Preview for ", the abbreviated Thursday and
// " 3/22/07\n", then "Haircut\n\nCall Bob\t\n\n". The preview heading stands on its own line, and
// the lone line keeps its tab.
TEST_P(DayListingText, ListsEveryLineOfTheDayWithAnEmptyLineAfterEach) {
    const ListedDay c = GetParam();
    Start(Reminders());
    // Set after Start but before the pick, so the listing that ShowDay builds uses this date
    // order.
    state->settings.ukDates = c.ukDates;
    ShowDay(c.day);
    EXPECT_EQ(cal->dayText->text(), QString::fromLatin1(c.before) + "Preview for " +
                                        Abbreviated(c.announced) + " " + c.announcedText + "\n" +
                                        c.after);
    EXPECT_EQ(cal->textTitle->text(), QStringLiteral("Scheduled Reminders"));
    EXPECT_FALSE(Centred(cal->dayText));
    EXPECT_TRUE(cal->dayText->locked());
    EXPECT_EQ(cal->windowTitle(), QStringLiteral(" Vestrino - ") + LongDateText(c.day));
}

// UK order swaps day and month ("22/3/07" against "3/22/07"). Neither order pads the day or month
// with a zero, and the year is always two digits. The After2036 cases have nothing before the
// preview line.
INSTANTIATE_TEST_SUITE_P(Days, DayListingText,
                         ::testing::Values(ListedDay{"Usa", false, kTuesday, kThursday, "3/22/07",
                                                     "Dentist\n\n", "Haircut\n\nCall Bob\t\n\n"},
                                           ListedDay{"Uk", true, kTuesday, kThursday, "22/3/07",
                                                     "Dentist\n\n", "Haircut\n\nCall Bob\t\n\n"},
                                           ListedDay{"After2036", false, kAfter2036, kAnnounced2037,
                                                     "1/12/37", "", "Ten-year check\n\n"},
                                           ListedDay{"After2036Uk", true, kAfter2036,
                                                     kAnnounced2037, "12/1/37", "",
                                                     "Ten-year check\n\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A day of March 2007 with no data lines; past is true when that day falls before the fixture's
// today.
struct EmptyDay {
    int day;
    const char* text;
    bool past;
};

class EmptyDayText : public ListingTest, public ::testing::WithParamInterface<EmptyDay> {};

// A green user font colour is set before the pick. A past day's text must come out grey (96, 96,
// 96) instead, while today and later days show the hint in the user's colour. The year label stays
// "2007" because PickDay stays in the month shown.
TEST_P(EmptyDayText, ShowsPastDateOrTheHintCentred) {
    Start(Reminders());
    const int fontColour = static_cast<int>(Rgb(0, 128, 0));
    state->settings.userFontColor.Set(fontColour);
    PickDay(GetParam().day);
    EXPECT_EQ(cal->dayText->text(), QString::fromLatin1(GetParam().text));
    EXPECT_TRUE(Centred(cal->dayText));
    EXPECT_EQ(TextColorOf(cal->dayText),
              GetParam().past ? static_cast<int>(Rgb(96, 96, 96)) : fontColour);
    EXPECT_EQ(cal->month->yearLabel->text(), QStringLiteral("2007"));
}

// The fixture's today is 15 March 2007, so only the 14th is past; the 15th itself shows the hint
// like the 16th.
INSTANTIATE_TEST_SUITE_P(
    Days, EmptyDayText,
    ::testing::Values(EmptyDay{14, "Past date", true},
                      EmptyDay{15, "Double click a date\nto create a Reminder", false},
                      EmptyDay{16, "Double click a date\nto create a Reminder", false}),
    [](const auto& info) { return "March" + std::to_string(info.param.day); });

// Cell 0 lies before the month's first day. The selection must stay on 20 March, at firstCell + 20
// - 1 = firstCell + 19, with the title and listing unchanged. The box, unlocked just before, must
// be locked again.
TEST_F(ListingTest, AnEmptyCellChangesNothing) {
    Start(Reminders());
    ShowDay(kTuesday);
    const QString title = cal->windowTitle();
    const QString listing = cal->dayText->text();
    cal->dayText->setLocked(false);
    cal->SelectCell(0);  // March 2007 starts on a Thursday, in cell 4
    EXPECT_EQ(state->selection.SelectedCell, cal->monthGrid().firstCell + 19);
    EXPECT_EQ(cal->windowTitle(), title);
    EXPECT_EQ(cal->dayText->text(), listing);
    EXPECT_TRUE(cal->dayText->locked());
}

// 5 January 2007 previews the 8th; the 9th holds a lone line with a blank code; 10 January
// 2037 previews the 12th.
struct BrowsedRow {
    bool ukDates;
    // One-based record number; row - 1 indexes the store's table below.
    int row;
    const char* shown;  // the show day as a date text
    int announced;      // 0 for an occurrence or lone line
    const char* announcedText;
    // The expected EditText, including a lone line's trailing tab.
    const char* text;
};

class BrowserLine : public MainWindowTest, public ::testing::WithParamInterface<BrowsedRow> {};

// Switches edit mode on, moves the browser bar to the row and shows it. A preview row's date line
// is the show date, ": Preview - ", the abbreviated announced weekday and its date; for row 1 in
// US order that is "1/5/07: Preview - " plus Jan 8's abbreviation plus " 1/8/07". Any other row
// shows the full weekday of its show day, then its date.
TEST_P(BrowserLine, ShowsTheDateLineAndTheTextOfTheRow) {
    const BrowsedRow c = GetParam();
    Start(DataLine(DayNumber(2007, 1, 5), FiveDigits(DayNumber(2007, 1, 8)), "Dentist") +
          DataLine(DayNumber(2007, 1, 8), "1", "Dentist") +
          DataLine(DayNumber(2007, 1, 9), "", "Lone\t") +
          DataLine(kAfter2036, FiveDigits(kAnnounced2037), "Ten-year check"));
    state->settings.ukDates = c.ukDates;
    cal->browser->editButton->setPressed(true);
    cal->ApplyEditMode();
    cal->browser->browserBar->setValue(c.row);
    cal->browser->ShowRow();

    // The weekday comes from the show day held in the store's table, not from the case.
    const int showDay = state->store.table()[static_cast<size_t>(c.row - 1)].showDay;
    const QString expected = c.announced == 0
                                 ? Full(showDay) + " " + c.shown
                                 : QString::fromLatin1(c.shown) + ": Preview - " +
                                       Abbreviated(c.announced) + " " + c.announcedText;
    EXPECT_EQ(cal->browser->browserDateBox->text(), expected);
    // A lone line's mark is held in EditText but not shown, so nothing is typed behind it.
    QString shownText = QString::fromLatin1(c.text);
    // The text box shows the text without the lone line's trailing tab, so one is chopped before
    // comparing.
    if (shownText.endsWith(QLatin1Char('\t'))) shownText.chop(1);
    EXPECT_EQ(cal->browser->browserTextBox->text(), shownText);
    EXPECT_EQ(state->selection.EditText, c.text);
    // The current record follows the bar's value.
    EXPECT_EQ(state->selection.CurrentRecord, c.row);
}

const int kJan8 = DayNumber(2007, 1, 8);

// The lone line, row 3, is checked only in US order; row 4 checks a show day after 2036 that
// previews another.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrowserLine,
    ::testing::Values(BrowsedRow{false, 1, "1/5/07", kJan8, "1/8/07", "Dentist"},
                      BrowsedRow{true, 1, "5/1/07", kJan8, "8/1/07", "Dentist"},
                      BrowsedRow{false, 2, "1/8/07", 0, "", "Dentist"},
                      BrowsedRow{true, 2, "8/1/07", 0, "", "Dentist"},
                      BrowsedRow{false, 3, "1/9/07", 0, "", "Lone\t"},
                      BrowsedRow{false, 4, "1/10/37", kAnnounced2037, "1/12/37", "Ten-year check"}),
    [](const auto& info) {
        return "Row" + std::to_string(info.param.row) + (info.param.ukDates ? "Uk" : "Usa");
    });

// Turning edit mode on must show the browser's date box, text box and bar, unlock the text box,
// relabel the entry buttons and disable the type list. Turning it off, with the bar first moved to
// 2, must hide those controls, empty both boxes and restore the labels and title.
TEST_F(ListingTest, EditModeSwitchesBetweenBrowserAndListing) {
    Start(Reminders());
    cal->browser->editButton->setPressed(true);
    cal->ApplyEditMode();
    EXPECT_FALSE(cal->browser->browserDateBox->isHidden());
    EXPECT_FALSE(cal->browser->browserTextBox->isHidden());
    EXPECT_FALSE(cal->browser->browserBar->isHidden());
    EXPECT_FALSE(cal->browser->browserTextBox->locked());
    EXPECT_EQ(cal->textTitle->text(), QStringLiteral("Edit or Delete Reminders"));
    EXPECT_TRUE(cal->entry->setButton->isEnabled());
    EXPECT_EQ(cal->entry->setButton->text(), QStringLiteral("Save Changes"));
    EXPECT_EQ(cal->entry->clearButton->text(), QStringLiteral("Delete Record"));
    EXPECT_FALSE(cal->entry->typeList->isEnabled());

    cal->browser->browserBar->setValue(2);
    cal->browser->editButton->setPressed(false);
    cal->ApplyEditMode();
    EXPECT_TRUE(cal->browser->browserDateBox->isHidden());
    EXPECT_TRUE(cal->browser->browserTextBox->isHidden());
    EXPECT_TRUE(cal->browser->browserBar->isHidden());
    EXPECT_EQ(cal->browser->browserDateBox->text(), QString());
    EXPECT_EQ(cal->browser->browserTextBox->text(), QString());
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
    EXPECT_EQ(cal->entry->setButton->text(), QStringLiteral("Set Reminder"));
    EXPECT_TRUE(cal->entry->clearButton->isEnabled());
    EXPECT_EQ(cal->entry->clearButton->text(), QStringLiteral("Clear"));
    EXPECT_TRUE(cal->entry->typeList->isEnabled());
    EXPECT_EQ(cal->textTitle->text(), QStringLiteral("Scheduled Reminders"));

    cal->browser->editButton->setPressed(true);
    ShowDay(kTuesday);  // a pick ends edit mode
    EXPECT_FALSE(cal->browser->editButton->pressed());
}

// With an empty file, edit mode reports that there is no data, releases the edit button and leaves
// the bar hidden.
TEST_F(ListingTest, EditModeOnAnEmptyFileSaysSoAndStaysOff) {
    Start("");
    cal->browser->editButton->setPressed(true);
    cal->ApplyEditMode();
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("No Data in the file to view or edit"));
    EXPECT_FALSE(cal->browser->editButton->pressed());
    EXPECT_TRUE(cal->browser->browserBar->isHidden());
    PickDay(15);  // a pick still shows the hint
    EXPECT_EQ(cal->dayText->text(), QStringLiteral("Double click a date\nto create a Reminder"));
}

// Every control is first moved away from its resting state, so each expectation after
// ResetReminderEntry sees a real change. The type list ends with no current index yet shows its
// placeholder text.
TEST_F(ListingTest, ResetsPutTheEntryPanelAndTheBrowserAtRest) {
    Start(Reminders());
    cal->entry->countCaption->setText(QStringLiteral("Days"));
    cal->entry->countValue->setText(QStringLiteral("3"));
    cal->entry->countBar->show();
    cal->textTitle->hide();
    cal->dayText->setLocked(false);
    cal->entry->typeList->setCurrentIndex(2);
    cal->browser->editButton->setPressed(true);
    cal->entry->setButton->setEnabled(true);
    cal->ResetReminderEntry();
    EXPECT_EQ(cal->entry->countCaption->text(), QString());
    EXPECT_EQ(cal->entry->countValue->text(), QString());
    EXPECT_TRUE(cal->entry->countBar->isHidden());
    EXPECT_FALSE(cal->textTitle->isHidden());
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
    EXPECT_TRUE(cal->dayText->locked());
    EXPECT_FALSE(cal->browser->editButton->pressed());
    EXPECT_EQ(cal->entry->typeList->currentIndex(), -1);
    EXPECT_EQ(cal->entry->typeList->currentText(), QStringLiteral("      Select Reminder Type"));

    cal->browser->browserBar->setValue(3);
    cal->browser->browserBar->show();
    cal->entry->setButton->setEnabled(true);
    cal->ResetRecordBrowser();
    // The maximum matches the four data lines of Reminders(), and the value returns to the first
    // record.
    EXPECT_EQ(cal->browser->browserBar->maximum(), 4);
    EXPECT_EQ(cal->browser->browserBar->value(), 1);
    EXPECT_TRUE(cal->browser->browserBar->isHidden());
    EXPECT_FALSE(cal->entry->setButton->isEnabled());
}

}  // namespace
}  // namespace vestrino
