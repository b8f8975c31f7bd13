// The entry panel of the main window: starting a reminder on the picked day, the type list
// with its three count rows, and "Set Reminder" for a new reminder.

#include "calendar/ui/cal.h"
#include "platform/colors.h"
#include "platform/services.h"
#include "scheduling/expansion.h"
#include "scheduling/reminder_text.h"
#include "scheduling/ui/custom.h"
#include "store/day_number.h"

namespace vestrino {
namespace {

const QString kRestingTypeText = QStringLiteral("      Select Reminder Type");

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

// Empty-text feedback: the hint stays for a second while the window keeps running, then the
// box is empty again for typing.
void AskForText(TextBox* box, Services& services) {
    box->setText(QStringLiteral("Enter some text"));
    services.Pause(1000);
    box->setText(QString());
}

}  // namespace

void Cal::Label1_DblClick(int) {
    Command3->setPressed(false);
    t4t5v2();
    Text5->setLocked(false);
    Selection& sel = state_.selection;
    sel.StartDay = DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay);
    if (sel.StartDay <= state_.Today) {
        const int answer = state_.services.MessageBox(
            this, QStringLiteral("The date you selected has already occurred.  Continue anyway?"),
            MsgButtons::YesNo, MsgIcon::Exclamation);
        if (answer != kAnswerYes) {
            Command4->setEnabled(false);
            Text1->setText(QStringLiteral("Past date"));
            Text1->setLocked(true);
            return;
        }
    }
    // A type already chosen stays, with its counts.
    if (Combo1->currentIndex() < 0) Combo1->setCurrentIndex(kOneDayOnly);
    Combo1->setEnabled(true);
    Label4->setText(QStringLiteral("Enter Reminder Text Here"));
    Label4->show();
    Command4->setEnabled(true);
    Text1->setCentred(false);
    Text1->setText(QString());
    Text1->setLocked(false);
    Text1->setFocus();
}

void Cal::Combo1_Click() {
    const int type = Combo1->currentIndex();
    const int previewDays = state_.settings.defaultPreviewDays.value();

    Label7->setText(QStringLiteral("1"));
    Label7->show();
    Label6->show();
    HScroll1->show();
    Label5->setText(QStringLiteral("1"));
    Label11->setText(QStringLiteral("# of preview days"));
    Label10->setText(QString::number(previewDays));

    Label9->setVisible(type > 0);
    if (type > 0) Label9->setText(QStringLiteral("# of consecutive days"));
    Label5->setVisible(type > 0);
    HScroll3->setVisible(type > 0);
    const bool row3 = type > 1 && type < kCustomCycle;
    Label10->setVisible(row3);
    Label11->setVisible(row3);
    HScroll4->setVisible(row3);

    // Track clicks move one step, like the arrows.
    for (ScrollBar* bar : {HScroll1, HScroll3, HScroll4}) bar->setPageStep(1);
    HScroll4->setMax(30);
    HScroll4->setValue(previewDays);
    HScroll1->setMin(1);
    HScroll1->setValue(1);
    HScroll1->setSingleStep(1);
    HScroll3->setMax(365);
    HScroll3->setMin(1);
    HScroll3->setValue(1);

    switch (type) {
        case kOneDayOnly:
            HScroll1->setMin(0);
            HScroll1->setValue(previewDays);
            Label7->setText(QString::number(previewDays));
            Label6->setText(QStringLiteral("# preview days"));
            break;
        case kDaily:
            HScroll3->setMin(0);
            HScroll3->setValue(previewDays);
            Label5->setText(QString::number(previewDays));
            Label6->setText(QStringLiteral("# of days"));
            Label7->setText(QString::number(HScroll1->value()));
            Label9->setText(QStringLiteral("# of preview days"));
            break;
        case kWeekly:
        case kMonthly:
        case kBiMonthly:
        case kQuarterly:
        case kSemiAnnually:
        case kAnnually: {
            const TypeRows& rows = kCycleRows[type - kWeekly];
            if (rows.row2Max != 0) HScroll3->setMax(rows.row2Max);
            HScroll4->setMax(rows.row4Max);
            if (type == kBiMonthly) {
                // Two months make one occurrence.
                HScroll1->setMin(4);
                HScroll1->setValue(4);
                HScroll1->setSingleStep(2);
            }
            Label6->setText(QString::fromUtf8(rows.row1Caption));
            break;
        }
        case kCustomCycle: {
            for (QWidget* w :
                 std::initializer_list<QWidget*>{Label5, Label6, Label7, Label9, Label10, Label11,
                                                 HScroll1, HScroll3, HScroll4})
                w->hide();
            // One window at a time; a window being closed does not count.
            Custom* open = nullptr;
            for (Custom* window : findChildren<Custom*>(QString(), Qt::FindDirectChildrenOnly))
                if (window->isVisible()) open = window;
            if (!open) {
                open = new Custom(state_.customCycle, state_.settings, state_.appearance,
                                  state_.services, this);
                open->show();
            }
            open->raise();
            open->activateWindow();
            break;
        }
        default:
            break;
    }
}

void Cal::HScroll1_Change() {
    Label7->setText(QString::number(HScroll1->value()));
}
void Cal::HScroll3_Change() {
    Label5->setText(QString::number(HScroll3->value()));
}
void Cal::HScroll4_Change() {
    Label10->setText(QString::number(HScroll4->value()));
}

void Cal::Command4_Click() {
    if (Command3->pressed())
        SaveEdit();
    else
        NewReminder();
}

void Cal::NewReminder() {
    Selection& sel = state_.selection;
    const int day = sel.SelectedDay;
    const int month = sel.SelectedMonth;
    const int year = sel.SelectedYear;
    sel.StartDay = DayNumber(year, month, day);

    // Line breaks become blanks, so a text that was only blanks and breaks counts as empty.
    const std::string text = NormalizeReminderText(ToCp1252(Text1->text()));
    if (text.empty()) {
        AskForText(Text1, state_.services);
        return;
    }
    Text1->setText(FromCp1252(text));

    ReminderRequest request;
    request.type = Combo1->currentIndex();
    request.hScroll1 = HScroll1->value();
    request.hScroll3 = HScroll3->value();
    request.hScroll4 = HScroll4->value();
    request.custom = state_.customCycle;
    request.selectedYear = year;
    request.selectedMonth = month;
    request.selectedDay = day;
    request.text = UpperCaseFirstLetter(text);

    // A reminder is written whole or not at all; on a refusal the panel stays as it is so
    // that the counts can be changed.
    const bool typeChosen = request.type >= kOneDayOnly && request.type <= kCustomCycle;
    if (typeChosen) {
        const std::string refusal = CheckExpansion(request);
        if (!refusal.empty()) {
            state_.services.MessageBox(this, FromCp1252(refusal), MsgButtons::OK,
                                       MsgIcon::Exclamation);
            return;
        }
        if (!ReportWrite(state_.store.AppendLines(ExpandReminder(request)))) return;
    }

    for (QLabel* label : {Label5, Label6, Label7, Label9, Label10, Label11}) label->clear();
    for (ScrollBar* bar : {HScroll1, HScroll3, HScroll4}) bar->hide();
    ClearRecordView();
    Combo1->clearSelection(kRestingTypeText);
    // Without a type nothing was written, so nothing is reported as set.
    if (typeChosen) Text1->setText(QStringLiteral("Reminder Set"));
    Command4->setEnabled(false);
    Command3->setPressed(false);
    VScroll2->setMax(std::max(1, state_.store.recordCount()));
    VScroll2->setValue(1);
    Fill_Box(month, year, day);
    t4t5v2();
}

}  // namespace vestrino
