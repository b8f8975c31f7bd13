/*
 * Builds and drives the entry panel's widgets on the surface it is given: the type list, three
 * rows of caption, bar and value label, and two buttons. Choosing a type runs ShowTypeRows, which
 * first restores a common set-up in ShowCommonRows and then adjusts captions, limits and starting
 * values for that type. Each bar's Change signal copies its value into the label beside it.
 * ReadRequest takes the list index as the type, together with the three raw bar values, so the
 * order of the list items and the type constants must agree.
 */
#include "scheduling/ui/entry_panel.h"

#include <QLabel>
#include <algorithm>

#include "scheduling/expansion.h"
#include "store/settings.h"

namespace vestrino {

namespace {

// The two prompts differ only in their leading spaces. FillTypes shows the first and RestTypeList
// the second.
const QString kTypePrompt = QStringLiteral("        Select Reminder Type");
const QString kRestingTypePrompt = QStringLiteral("      Select Reminder Type");

// What the count rows show for one type; a row left out keeps the common set-up.
struct TypeRows {
    const char* row1Caption;  // UTF-8
    int row1Min;
    int row2Max;  // 0: the common 1..365
    int row4Max;  // 0: the common 0..30
};

// Types 2 to 7 (index - 2): weekly, monthly, bi-monthly, quarterly, semi-annually, annually.
constexpr TypeRows kCycleRows[] = {
    {"# of weeks", 1, 6, 6},      {"# of months", 1, 29, 29},         {"# of months", 4, 59, 59},
    {"# of quarters", 1, 89, 89}, {"# of \xc2\xbd years", 1, 0, 182}, {"# of years", 1, 0, 364},
};

}  // namespace

// The surface `s` parents this object and every widget created here, so they all share its
// lifetime.
EntryPanel::EntryPanel(QWidget* s, const Settings& settings) : QObject(s), settings_(settings) {
    typeList = new ComboBox(s);
    typeList->setObjectName(QStringLiteral("Combo1"));
    typeList->setEditText(kTypePrompt);
    PlaceTwips(typeList, 4770, 3360, 3210, 315);

    // The captions are right-aligned and end at the same edge; they reach further left than
    // designed so that larger fonts are not cut off.
    auto countRow = [s](QLabel*& caption, ScrollBar*& bar, QLabel*& value, int top) {
        caption = NewLabel(s, QString(), Qt::AlignRight);
        // A width of 6915 - 4005 = 2910 puts every caption's right edge at 6915, just left of the
        // bars, which start at 7095.
        PlaceTwips(caption, 4005, top, 6915 - 4005, 255);
        bar = new ScrollBar(Qt::Horizontal, s);
        PlaceTwips(bar, 7095, top, 495, 210);
        value = NewLabel(s, QStringLiteral("1"), Qt::AlignHCenter);
        PlaceTwips(value, 7650, top, 330, 225);
        // Bars and values start hidden. Only the row 1 caption stays visible, with empty text,
        // until a type is chosen.
        bar->hide();
        value->hide();
    };
    // The rows sit 225 twips apart, from top to bottom: count, days, preview.
    countRow(countCaption, countBar, countValue, 3780);
    countRow(daysCaption, daysBar, daysValue, 4005);
    countRow(previewCaption, previewDaysBar, previewValue, 4230);
    countBar->setObjectName(QStringLiteral("HScroll1"));
    daysBar->setObjectName(QStringLiteral("HScroll3"));
    previewDaysBar->setObjectName(QStringLiteral("HScroll4"));
    daysCaption->hide();
    previewCaption->hide();
    // These first ranges, 0..365 and 0..30, last only until ShowCommonRows resets the limits for a
    // chosen type.
    countBar->setRange(0, 365);
    countBar->setValue(1);
    daysBar->setRange(0, 30);
    daysBar->setValue(1);

    setButton = new ActionButton(QStringLiteral("Set Reminder"), s);
    setButton->setObjectName(QStringLiteral("Command4"));
    PlaceTwips(setButton, 4455, 4575, 1635, 390);
    clearButton = new ActionButton(QStringLiteral("Clear"), s);
    clearButton->setObjectName(QStringLiteral("Command5"));
    PlaceTwips(clearButton, 6450, 4575, 1635, 390);

    connect(typeList, &ComboBox::Click, this, &EntryPanel::ShowTypeRows);
    connect(typeList, &ComboBox::DropDown, this, &EntryPanel::FitTypeList);
    // The value labels follow their bars through Change. ShowTypeRows and ShowCommonRows also set
    // some labels directly, next to setValue.
    connect(countBar, &ScrollBar::Change, this,
            [this] { countValue->setText(QString::number(countBar->value())); });
    connect(daysBar, &ScrollBar::Change, this,
            [this] { daysValue->setText(QString::number(daysBar->value())); });
    connect(previewDaysBar, &ScrollBar::Change, this,
            [this] { previewValue->setText(QString::number(previewDaysBar->value())); });
    connect(setButton, &ActionButton::Click, this, &EntryPanel::setClicked);
    connect(clearButton, &ActionButton::Click, this, &EntryPanel::clearClicked);
}

void EntryPanel::FillTypes() {
    {
        // Filling the list must not pick a type: the first item added would be selected.
        QSignalBlocker quiet(typeList);
        typeList->clear();
        // The index of each item is its type, and ShowTypeRows and ReadRequest rely on that.
        // Inserting or reordering items would shift every type.
        for (const char* item : {"One day only", "Daily for X days", "Weekly for X weeks",
                                 "Monthly for X months", "Bi-Monthly for X months",
                                 "Quarterly for X quarters", "Semi-Annually for X \xc2\xbd years",
                                 "Annually for X years", "More reminder options..."})
            typeList->addItem(QString::fromUtf8(item));
    }
    // This runs after the blocker has gone out of scope, so any signal clearSelection sends
    // reaches the listeners.
    typeList->clearSelection(kTypePrompt);
}

void EntryPanel::RestTypeList() {
    typeList->clearSelection(kRestingTypePrompt);
}

void EntryPanel::ClearRows() {
    for (QLabel* label :
         {daysValue, countCaption, countValue, daysCaption, previewValue, previewCaption})
        label->clear();
    // The labels stay visible and are only emptied; just the bars are hidden.
    for (ScrollBar* bar : {countBar, daysBar, previewDaysBar}) bar->hide();
}

void EntryPanel::ClearFirstRow() {
    countCaption->clear();
    countValue->clear();
    countBar->hide();
}

void EntryPanel::ShowEditMode(bool editing) {
    // In edit mode the Clear button's enabled state is left as it was. Only leaving edit mode
    // enables it again.
    if (!editing) clearButton->setEnabled(true);
    // Outside edit mode this disables Set Reminder, and other code has to enable it.
    setButton->setEnabled(editing);
    setButton->setText(editing ? QStringLiteral("Save Changes") : QStringLiteral("Set Reminder"));
    clearButton->setText(editing ? QStringLiteral("Delete Record") : QStringLiteral("Clear"));
    typeList->setEnabled(!editing);
}

void EntryPanel::FitTypeList() {
    // The floor of 1 keeps the visible-item limit positive when the list is empty.
    typeList->setMaxVisibleItems(std::max(typeList->count(), 1));
}

void EntryPanel::ReadRequest(ReminderRequest& request) const {
    request.type = typeList->currentIndex();
    // The values are passed on without regard to the type. ReadCountRows decides what each row
    // means for request.type.
    ReadCountRows(request, countBar->value(), daysBar->value(), previewDaysBar->value());
}

void EntryPanel::ShowTypeRows() {
    const int type = typeList->currentIndex();
    const int previewDays = settings_.defaultPreviewDays.value();
    // The common set-up first undoes the limits and steps left by the previous type, and then the
    // cases below override it.
    ShowCommonRows(type, previewDays);
    switch (type) {
        case kOneDayOnly:
            // Example: with a default of 3 preview days, row 1 becomes preview days starting at 3,
            // with a minimum of 0 instead of the common 1.
            countBar->setMin(0);
            countBar->setValue(previewDays);
            countValue->setText(QString::number(previewDays));
            countCaption->setText(QStringLiteral("# preview days"));
            break;
        case kDaily:
            // Daily keeps row 1 as the day count, starting at 1, and turns row 2 into preview days
            // from 0. Row 3 stays hidden because type 1 is not above 1.
            daysBar->setMin(0);
            daysBar->setValue(previewDays);
            daysValue->setText(QString::number(previewDays));
            countCaption->setText(QStringLiteral("# of days"));
            countValue->setText(QString::number(countBar->value()));
            daysCaption->setText(QStringLiteral("# of preview days"));
            break;
        case kCustomCycle:
            // This hides the rows ShowCommonRows has just shown, because the custom cycle window
            // collects these values instead.
            for (QWidget* w : std::initializer_list<QWidget*>{
                     daysValue, countCaption, countValue, daysCaption, previewValue, previewCaption,
                     countBar, daysBar, previewDaysBar})
                w->hide();
            emit customCycleChosen();
            break;
        default:
            // Any other index keeps only the common set-up.
            if (type >= kWeekly && type <= kAnnually) ShowCycleRows(type);
            break;
    }
}

// The set-up every type starts from.
void EntryPanel::ShowCommonRows(int type, int previewDays) {
    countValue->setText(QStringLiteral("1"));
    countValue->show();
    countCaption->show();
    countBar->show();
    daysValue->setText(QStringLiteral("1"));
    previewCaption->setText(QStringLiteral("# of preview days"));
    previewValue->setText(QString::number(previewDays));

    // Row 2 shows for every type except One day only (type 0). Row 3 shows only for types 2 up to
    // the one just before kCustomCycle.
    daysCaption->setVisible(type > 0);
    if (type > 0) daysCaption->setText(QStringLiteral("# of consecutive days"));
    daysValue->setVisible(type > 0);
    daysBar->setVisible(type > 0);
    const bool row3 = type > 1 && type < kCustomCycle;
    previewValue->setVisible(row3);
    previewCaption->setVisible(row3);
    previewDaysBar->setVisible(row3);

    // Track clicks move one step, like the arrows.
    for (ScrollBar* bar : {countBar, daysBar, previewDaysBar}) bar->setPageStep(1);
    // The maximum is reset before the value is set. Weekly leaves the maximum at 6, so a default
    // of 10 preview days would otherwise be clipped to 6.
    previewDaysBar->setMax(30);
    previewDaysBar->setValue(previewDays);
    // The minimum and step return to 1 because One day only lowers the minimum to 0, and
    // bi-monthly raises it to 4 with steps of 2.
    countBar->setMin(1);
    countBar->setValue(1);
    countBar->setSingleStep(1);
    // In the same way, Daily lowers row 2's minimum to 0, and ShowCycleRows may have cut its
    // maximum.
    daysBar->setMax(365);
    daysBar->setMin(1);
    daysBar->setValue(1);
}

// Weekly to annually: row 1 counts the occurrences, with the type's caption and limits.
void EntryPanel::ShowCycleRows(int type) {
    // The table row is type - kWeekly, so only types kWeekly to kAnnually may come here. Example:
    // quarterly gives the caption "# of quarters" and a maximum of 89 for both consecutive days
    // and preview days.
    const TypeRows& rows = kCycleRows[type - kWeekly];
    // A zero, as the last two rows have, keeps the maximum of 365 that ShowCommonRows set.
    if (rows.row2Max != 0) daysBar->setMax(rows.row2Max);
    previewDaysBar->setMax(rows.row4Max);
    if (type == kBiMonthly) {
        // Two months make one occurrence.
        countBar->setMin(4);
        // With the minimum and start at 4 and a single step of 2, the arrows move through 4, 6, 8
        // and so on.
        countBar->setValue(4);
        countBar->setSingleStep(2);
    }
    countCaption->setText(QString::fromUtf8(rows.row1Caption));
}

}  // namespace vestrino
