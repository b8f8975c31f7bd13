/*
 * Builds the record browser's controls and keeps them in step with the store and the selection.
 * The scroll bar's value is a 1-based row of the store's table. Each change or scroll of the bar
 * shows that row's date line and text and sets Selection::CurrentRecord. Edits in the text box
 * flow back through TextChanged into Selection::EditText, keeping a lone line's hidden mark.
 * ResetBar must follow any change in the record count, since ShowRow ignores rows past the end of
 * the table.
 */
#include "calendar/ui/record_browser_panel.h"

#include <algorithm>

#include "calendar/record_browser.h"
#include "calendar/selection.h"
#include "platform/colors.h"
#include "platform/locale_names.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {

RecordBrowserPanel::RecordBrowserPanel(QWidget* s, const ReminderStore& store,
                                       const Settings& settings, Selection& selection)
    : QObject(s), store_(store), settings_(settings), selection_(selection) {
    browserDateBox = new LineBox(s);
    browserDateBox->setObjectName(QStringLiteral("Text4"));
    browserDateBox->setLocked(true);
    browserDateBox->setAlignment(Qt::AlignCenter);
    PlaceTwips(browserDateBox, 4665, 930, 3165, 375);
    browserTextBox = new TextBox(s);
    browserTextBox->setObjectName(QStringLiteral("Text5"));
    browserTextBox->setDiscardEnter(true);
    // The browser's bar stands beside it; a second bar of its own would only confuse.
    browserTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(browserTextBox, 4665, 1290, 3165, 1950);
    browserBar = new ScrollBar(Qt::Vertical, s);
    browserBar->setObjectName(QStringLiteral("VScroll2"));
    // The range starts at 1 to 1000 with row 1 shown; ResetBar later sets the top to the record
    // count.
    browserBar->setRange(1, 1000);
    browserBar->setPageStep(5);
    browserBar->setValue(1);
    PlaceTwips(browserBar, 7830, 930, 255, 2325);
    editButton = new TwoStateButton(QStringLiteral("Edit or Delete"), s);
    editButton->setObjectName(QStringLiteral("Command3"));
    PlaceTwips(editButton, 2475, 4575, 1635, 390);

    // Both a value change and a drag show the row; the change path skips it when the data file is
    // empty.
    connect(browserBar, &ScrollBar::Change, this, &RecordBrowserPanel::BarChanged);
    connect(browserBar, &ScrollBar::Scroll, this, &RecordBrowserPanel::ShowRow);
    connect(browserTextBox, &TextBox::Change, this, &RecordBrowserPanel::TextChanged);
    connect(editButton, &TwoStateButton::Click, this, &RecordBrowserPanel::editToggled);
}

void RecordBrowserPanel::Open() {
    browserBar->show();
    browserBar->setValue(1);
    browserDateBox->show();
    browserTextBox->show();
    // Only the text box is unlocked; the date box stays locked from the constructor.
    browserTextBox->setLocked(false);
}

void RecordBrowserPanel::Hide() {
    browserDateBox->hide();
    browserTextBox->hide();
    browserBar->hide();
}

void RecordBrowserPanel::Clear() {
    Hide();
    browserDateBox->clear();
    browserTextBox->setText(QString());
}

void RecordBrowserPanel::ResetBar() {
    // The bar never goes below row 1, even for an empty table.
    browserBar->setMax(std::max(1, store_.recordCount()));
    browserBar->setValue(1);
}

void RecordBrowserPanel::BarChanged() {
    if (store_.dataFileLength() != 0) ShowRow();
}

void RecordBrowserPanel::ShowRow() {
    if (store_.dataFileLength() == 0) return;
    const ReminderTable& table = store_.table();
    const int row = browserBar->value();
    // A row outside 1 to the table size leaves the boxes and CurrentRecord as they were; row 3
    // reads table[2].
    if (row < 1 || row > static_cast<int>(table.size())) return;
    selection_.CurrentRecord = row;
    const Record& record = table[static_cast<size_t>(row - 1)];
    browserDateBox->setText(
        FromCp1252(BrowserDateLine(record, settings_.ukDates, SystemWeekdayNames())));
    // A lone line's mark is not shown, so nothing can be typed behind it; EditText and a save
    // put it back.
    std::string shown = record.text.str();
    if (EndsWithLoneMark(shown)) shown.pop_back();
    browserTextBox->setText(FromCp1252(shown));  // TextChanged keeps EditText
}

void RecordBrowserPanel::TextChanged() {
    std::string text = ToCp1252(browserTextBox->text());
    const ReminderTable& table = store_.table();
    const int row = selection_.CurrentRecord;
    // The mark check uses the stored text of CurrentRecord; with no valid row, nothing is added.
    const bool lone = row >= 1 && row <= static_cast<int>(table.size()) &&
                      EndsWithLoneMark(table[static_cast<size_t>(row) - 1].text);
    // The mark is added back only when the stored line had it and the typed text lacks it, so a
    // save writes it once.
    if (lone && !EndsWithLoneMark(text)) text += kLoneMark;
    selection_.EditText = text;
}

}  // namespace vestrino
