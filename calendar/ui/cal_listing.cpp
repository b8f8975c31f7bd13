// Picking a day and listing its lines, the record browser, and the switches of the area on
// the right between listing, entry panel and browser.

#include <QFrame>

#include "calendar/day_listing.h"
#include "calendar/record_browser.h"
#include "calendar/ui/cal.h"
#include "calendar/ui/cal_colours.h"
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

void Cal::Label1_Click(int index) {
    Text1->setCentred(false);
    Text1->setLocked(true);
    if (index < 0 || index >= kGridCells) return;
    const GridCell& cell = grid_.cells[static_cast<size_t>(index)];
    if (cell.day == 0) return;

    Selection& sel = state_.selection;
    // The cell that held the previous pick gets its own day's colours back.
    if (sel.SelectedCell != -1) PaintCell(sel.SelectedCell);
    sel.SelectedCell = index;
    sel.SelectedDay = cell.day;
    MarkPickedCell();

    const int day = DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay);
    setWindowTitle(QStringLiteral(" Vestrino - ") + LongDateText(day));
    Label12->setText(QString::number(sel.SelectedYear));
    ApplyEditMode();
    Command3->setPressed(false);  // a pick always leaves edit mode
    // Only a double-click readies "Set Reminder"; with an empty file the step above stops
    // before doing it, and the hint now in the box must never be saved as a reminder.
    Command4->setEnabled(false);

    sel.SelectedDayNumber = day;
    const Settings& settings = state_.settings;
    ColourListing();
    const DayListing listing = ListDay(state_.store.table(), day, cell.marked, state_.Today,
                                       settings.ukDates, SystemWeekdayNames());
    if (listing.kind != ListingKind::Reminders) {
        Text1->setCentred(true);
        Text1->setText(BoxText(listing.text));
        return;
    }
    Label4->setText(QStringLiteral("Scheduled Reminders"));
    Text1->setText(BoxText(listing.text));
}

void Cal::MarkPickedCell() {
    const int index = state_.selection.SelectedCell;
    if (index < 0 || index >= kGridCells) return;
    ClickLabel* label = Label1[static_cast<size_t>(index)];
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetTextColor(label, kPickedText);
}

// A past day's listing is grey.
void Cal::ColourListing() {
    const int day = state_.selection.SelectedDayNumber;
    SetTextColor(Text1, day < state_.Today ? kPastDayText : state_.settings.userFontColor.value());
}

void Cal::VScroll2_Change() {
    if (state_.store.dataFileLength() != 0) VScroll2_Scroll();
}

void Cal::VScroll2_Scroll() {
    if (state_.store.dataFileLength() == 0) return;
    const ReminderTable& table = state_.store.table();
    const int row = VScroll2->value();
    if (row < 1 || row > static_cast<int>(table.size())) return;
    state_.selection.CurrentRecord = row;
    const Record& record = table[static_cast<size_t>(row - 1)];
    Text4->setText(
        FromCp1252(BrowserDateLine(record, state_.settings.ukDates, SystemWeekdayNames())));
    // A lone line's mark is not shown, so nothing can be typed behind it; EditText and a save
    // put it back.
    std::string shown = record.text;
    if (EndsWithLoneMark(shown)) shown.pop_back();
    Text5->setText(FromCp1252(shown));  // Text5_Change keeps EditText
}

void Cal::Text5_Change() {
    std::string text = ToCp1252(Text5->text());
    const ReminderTable& table = state_.store.table();
    const int row = state_.selection.CurrentRecord;
    const bool lone = row >= 1 && row <= static_cast<int>(table.size()) &&
                      EndsWithLoneMark(table[static_cast<size_t>(row) - 1].text);
    if (lone && !EndsWithLoneMark(text)) text += kLoneMark;
    state_.selection.EditText = text;
}

void Cal::ApplyEditMode() {
    if (state_.store.dataFileLength() == 0) {
        Text1->setText(QStringLiteral("No Data in the file to view or edit"));
        Command3->setPressed(false);
        return;
    }
    if (Command3->pressed()) {
        VScroll2->show();
        VScroll2->setValue(1);
        Text4->show();
        Text5->show();
        Text5->setLocked(false);
        Label4->setText(QStringLiteral("Edit or Delete Reminders"));
        Command4->setEnabled(true);
        Command4->setText(QStringLiteral("Save Changes"));
        Command5->setText(QStringLiteral("Delete Record"));
        Combo1->setEnabled(false);
        return;
    }
    Command5->setEnabled(true);
    ClearRecordView();
    Command4->setEnabled(false);
    Command4->setText(QStringLiteral("Set Reminder"));
    Command5->setText(QStringLiteral("Clear"));
    Combo1->setEnabled(true);
}

void Cal::ClearRecordView() {
    t4t5v2();
    Text4->clear();
    Text5->setText(QString());
    Label4->setText(QStringLiteral("Scheduled Reminders"));
}

void Cal::ResetRecordBrowser() {
    ClearRecordView();
    Command4->setEnabled(false);
    // The bar never goes below row 1, even for an empty table.
    VScroll2->setMax(std::max(1, state_.store.recordCount()));
    VScroll2->setValue(1);
}

void Cal::ResetReminderEntry() {
    Label6->clear();
    Label7->clear();
    HScroll1->hide();
    Label4->show();
    Command4->setEnabled(false);
    Text1->setLocked(true);
    Command3->setPressed(false);
    Combo1->clearSelection(QStringLiteral("      Select Reminder Type"));
}

}  // namespace vestrino
