// New reminders: a double click on a day opens the entry panel, "Set Reminder" writes the
// reminder's lines.

#include <QLabel>

#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "platform/services.h"
#include "scheduling/expansion.h"
#include "scheduling/reminder_text.h"
#include "store/day_number.h"
#include "store/text_codec.h"

namespace vestrino {

// Empty-text feedback: the hint stays for a second while the window keeps running, then the
// box is empty again for typing.
void MainWindow::AskForText(TextBox* box) {
    box->setText(QStringLiteral("Enter some text"));
    state_.services.Pause(1000);
    box->setText(QString());
}

// The reminder file is Windows-1252 (files of the Windows program rely on it): a character
// it cannot hold is refused before anything is written, and the text stays to be changed.
bool MainWindow::RefuseUnstorableText(const QString& text) {
    const std::string missing = CharactersWithoutCp1252(text.toStdString());
    if (missing.empty()) return false;
    state_.services.MessageBox(
        this,
        QStringLiteral("The reminder file cannot hold these characters: %1\n\nPlease change or "
                       "remove them.")
            .arg(QString::fromStdString(missing)),
        MsgButtons::OK, MsgIcon::Exclamation);
    return true;
}

void MainWindow::StartReminder(int) {
    browser->editButton->setPressed(false);
    HideRecordBrowser();
    browser->browserTextBox->setLocked(false);
    Selection& sel = state_.selection;
    sel.StartDay = DayNumber(sel.SelectedYear, sel.SelectedMonth, sel.SelectedDay);
    if (sel.StartDay <= state_.today) {
        const int answer = state_.services.MessageBox(
            this, QStringLiteral("The date you selected has already occurred.  Continue anyway?"),
            MsgButtons::YesNo, MsgIcon::Exclamation);
        if (answer != kAnswerYes) {
            entry->setButton->setEnabled(false);
            dayText->setText(QStringLiteral("Past date"));
            dayText->setLocked(true);
            return;
        }
    }
    // A type already chosen stays, with its counts.
    if (entry->typeList->currentIndex() < 0) entry->typeList->setCurrentIndex(kOneDayOnly);
    entry->typeList->setEnabled(true);
    textTitle->setText(QStringLiteral("Enter Reminder Text Here"));
    textTitle->show();
    entry->setButton->setEnabled(true);
    dayText->setCentred(false);
    dayText->setText(QString());
    dayText->setLocked(false);
    dayText->setFocus();
}

void MainWindow::SetOrSave() {
    if (browser->editButton->pressed())
        SaveEdit();
    else
        NewReminder();
}

void MainWindow::NewReminder() {
    Selection& sel = state_.selection;
    const int day = sel.SelectedDay;
    const int monthNumber = sel.SelectedMonth;
    const int year = sel.SelectedYear;
    sel.StartDay = DayNumber(year, monthNumber, day);

    if (RefuseUnstorableText(dayText->text())) return;
    // Line breaks become blanks, so a text that was only blanks and breaks counts as empty.
    const std::string text = NormalizeReminderText(ToCp1252(dayText->text()));
    if (text.empty()) {
        AskForText(dayText);
        return;
    }
    dayText->setText(FromCp1252(text));

    ReminderRequest request;
    entry->ReadRequest(request);
    request.custom = state_.customCycle;
    request.selectedYear = year;
    request.selectedMonth = monthNumber;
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

    entry->ClearRows();
    ClearRecordView();
    entry->RestTypeList();
    // Without a type nothing was written, so nothing is reported as set.
    if (typeChosen) dayText->setText(QStringLiteral("Reminder Set"));
    entry->setButton->setEnabled(false);
    browser->editButton->setPressed(false);
    browser->ResetBar();
    ShowMonth(monthNumber, year, day);
    HideRecordBrowser();
}

}  // namespace vestrino
