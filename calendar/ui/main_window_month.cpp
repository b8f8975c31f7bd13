// The month grid and the listing of the picked day.

#include <QLabel>

#include "calendar/day_listing.h"
#include "calendar/ui/day_colours.h"
#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "platform/locale_names.h"
#include "store/day_number.h"

namespace vestrino {

namespace {

// The core ends lines with CR LF; the text boxes hold one line per paragraph.
QString BoxText(const std::string& cp1252) {
    QString text = FromCp1252(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace

void MainWindow::ShowMonth(int monthNumber, int year, int day) {
    const int pick = month->ShowMonth(state_.store.table(), monthNumber, year, day, state_.today);
    if (pick >= 0) SelectCell(pick);
}

void MainWindow::PickMonth(int index) {
    const int shapesText = ContrastingTextColours(state_.settings).ShapesTextColor;
    state_.appearance.ShapesTextColor = shapesText;
    month->ColourMonthButtons(index, shapesText);
    Selection& sel = state_.selection;
    sel.SelectedMonth = index + 1;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    HideRecordBrowser();
}

// The year buttons keep the red month button and leave the record browser as it is.
void MainWindow::NextYear() {
    Selection& sel = state_.selection;
    ++sel.SelectedYear;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

void MainWindow::PreviousYear() {
    Selection& sel = state_.selection;
    --sel.SelectedYear;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

void MainWindow::StepPickedDay(int days) {
    const Selection& sel = state_.selection;
    if (sel.SelectedCell < 0) return;
    const int target = DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay) + days;
    const CivilDate date = DateOf(target);
    if (date.month == sel.SelectedMonth && date.year == sel.SelectedYear)
        SelectCell(PickCell(month->grid(), date.day));
    else
        ShowFoundDay(target);
}

void MainWindow::StepMonth(int months) {
    Selection& sel = state_.selection;
    const int index = sel.SelectedYear * 12 + sel.SelectedMonth - 1 + months;
    sel.SelectedYear = index / 12;
    PickMonth(index % 12);
}

// A search hit: its month is shown with its day picked.
void MainWindow::ShowFoundDay(int dayNumber) {
    const CivilDate date = DateOf(dayNumber);
    Selection& sel = state_.selection;
    sel.SelectedDay = date.day;
    sel.SelectedYear = date.year;
    sel.SelectedMonth = date.month;
    PickMonth(date.month - 1);
}

void MainWindow::SelectCell(int index) {
    dayText->setCentred(false);
    dayText->setLocked(true);
    if (index < 0 || index >= kGridCells) return;
    const GridCell& cell = month->grid().cells[static_cast<size_t>(index)];
    if (cell.day == 0) return;

    Selection& sel = state_.selection;
    // The cell that held the previous pick gets its own day's colours back.
    if (sel.SelectedCell != -1) month->PaintCell(sel.SelectedCell);
    sel.SelectedCell = index;
    sel.SelectedDay = cell.day;
    month->MarkPicked(index);

    const int day = DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay);
    setWindowTitle(QStringLiteral(" Vestrino - ") + LongDateText(day));
    month->yearLabel->setText(QString::number(sel.SelectedYear));
    ApplyEditMode();
    browser->editButton->setPressed(false);  // a pick always leaves edit mode
    // Only a double-click readies "Set Reminder"; with an empty file the step above stops
    // before doing it, and the hint now in the box must never be saved as a reminder.
    entry->setButton->setEnabled(false);

    sel.SelectedDayNumber = day;
    const Settings& settings = state_.settings;
    ColourListing();
    const DayListing listing = ListDay(state_.store.table(), day, cell.marked, state_.today,
                                       settings.ukDates, SystemWeekdayNames());
    if (listing.kind != ListingKind::Reminders) {
        dayText->setCentred(true);
        dayText->setText(BoxText(listing.text));
        return;
    }
    textTitle->setText(QStringLiteral("Scheduled Reminders"));
    dayText->setText(BoxText(listing.text));
}

// A past day's listing is grey.
void MainWindow::ColourListing() {
    const int day = state_.selection.SelectedDayNumber;
    SetTextColor(dayText,
                 day < state_.today ? kPastDayText : state_.settings.userFontColor.value());
}

void MainWindow::ListPickedDay() {
    if (state_.selection.SelectedCell >= 0) SelectCell(state_.selection.SelectedCell);
}

}  // namespace vestrino
