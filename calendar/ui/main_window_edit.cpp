// Edit mode of the main window: switching it, saving a changed text, deleting lines, the
// "Clear" button outside edit mode, and the purge of past lines.

#include <QLabel>

#include "calendar/record_browser.h"
#include "calendar/ui/main_window.h"
#include "platform/colors.h"
#include "platform/services.h"
#include "scheduling/current_set.h"
#include "scheduling/edit_delete.h"
#include "scheduling/purge.h"
#include "scheduling/reminder_text.h"
#include "scheduling/ui/scope_questions.h"
#include "store/day_number.h"

namespace vestrino {

namespace {

bool ValidRow(const ReminderTable& table, int row) {
    return row >= 1 && static_cast<size_t>(row) <= table.size();
}

// The sets of `text` around the show day of `row`.
SetInfo SetsAround(const ReminderTable& table, const std::string& text, int row) {
    const Record& shown = table[static_cast<size_t>(row) - 1];
    return FindSets(table, text, shown.dayIsNumber ? shown.showDay : 0);
}

}  // namespace

void MainWindow::ApplyEditMode() {
    if (state_.store.dataFileLength() == 0) {
        dayText->setText(QStringLiteral("No Data in the file to view or edit"));
        browser->editButton->setPressed(false);
        return;
    }
    if (browser->editButton->pressed()) {
        browser->Open();
        textTitle->setText(QStringLiteral("Edit or Delete Reminders"));
        entry->ShowEditMode(true);
        return;
    }
    ClearRecordView();
    entry->ShowEditMode(false);
}

void MainWindow::ClearRecordView() {
    browser->Clear();
    textTitle->setText(QStringLiteral("Scheduled Reminders"));
}

void MainWindow::ResetRecordBrowser() {
    ClearRecordView();
    entry->setButton->setEnabled(false);
    browser->ResetBar();
}

void MainWindow::ResetReminderEntry() {
    entry->ClearFirstRow();
    textTitle->show();
    entry->setButton->setEnabled(false);
    dayText->setLocked(true);
    browser->editButton->setPressed(false);
    entry->RestTypeList();
}

void MainWindow::ToggleEditMode() {
    ApplyEditMode();
    // Open the browser on the picked day (also when leaving edit mode; the boxes are hidden
    // then). The row is shown even when the bar already stood on it.
    const int row = EditStartRow(state_.store.table(), state_.selection.SelectedDayNumber);
    browser->browserBar->setValue(row);
    browser->ShowRow();
}

void MainWindow::SaveEdit() {
    const ReminderTable& table = state_.store.table();
    const int row = state_.selection.CurrentRecord;
    if (!ValidRow(table, row)) {
        ResetReminderEntry();
        return;
    }
    if (RefuseUnstorableText(browser->browserTextBox->text())) return;
    const std::string newText = ToCp1252(browser->browserTextBox->text());
    // Like a new reminder, an edited text needs more than blanks (a lone line's mark is no text).
    const std::string typed = NormalizeReminderText(newText);
    if (typed.find_first_not_of(kLoneMark) == std::string::npos) {
        AskForText(browser->browserTextBox);
        return;
    }

    if (EndsWithLoneMark(table[static_cast<size_t>(row) - 1].text)) {
        const int answer = state_.services.MessageBox(
            this,
            QStringLiteral(
                "This is the only reminder for this event.  Press OK to save this change."),
            MsgButtons::OKCancel, MsgIcon::Information, QStringLiteral("Edit Reminder"));
        // The lone line keeps its place: the file is written in table order and not re-sorted.
        if (answer == kAnswerOK)
            ReportWrite(state_.store.Rewrite(EditLoneLine(table, row, newText), false));
        ResetReminderEntry();
        ListPickedDay();
        return;
    }

    // Lines are matched by their text as loaded, before the change typed into browserTextBox.
    const ReminderTable& loaded = state_.store.loadedTable();
    if (!ValidRow(loaded, row)) {
        ResetReminderEntry();
        return;
    }
    const SetInfo sets = SetsAround(table, loaded[static_cast<size_t>(row) - 1].text.str(), row);
    const DialogAnswer scope = AskEditScope(state_.services, this, sets.severalSets);
    if (!IsScope(scope)) {
        ResetReminderEntry();
        return;
    }
    if (!ReportWrite(state_.store.Rewrite(EditWithScope(table, loaded, row, newText, scope)))) {
        ResetReminderEntry();
        return;
    }
    ResetRecordBrowser();
    browser->editButton->setPressed(false);
    ListPickedDay();
}

void MainWindow::ClearOrDelete() {
    if (browser->editButton->pressed()) {
        DeleteRecord();
        return;
    }
    // "Clear": the entry panel goes back to rest and the picked day is listed again.
    ResetReminderEntry();
    ListPickedDay();
}

void MainWindow::DeleteRecord() {
    const ReminderTable& table = state_.store.table();
    const int row = state_.selection.CurrentRecord;
    const std::string text = state_.selection.EditText;
    if (!ValidRow(table, row)) {
        ResetReminderEntry();
        return;
    }

    ReminderTable rows;
    if (EndsWithLoneMark(text)) {
        const int answer = state_.services.MessageBox(
            this,
            QStringLiteral("This is the only reminder for this event.  Press OK to delete it and "
                           "any previews."),
            MsgButtons::OKCancel, MsgIcon::Information, QStringLiteral("Delete Reminder"));
        if (answer != kAnswerOK) {
            ResetReminderEntry();
            return;
        }
        rows = DeleteLoneLine(table, row);
    } else {
        const SetInfo sets = SetsAround(table, text, row);
        const DialogAnswer scope = AskDeleteScope(state_.services, this, sets.severalSets);
        if (!IsScope(scope)) {
            ResetReminderEntry();
            return;
        }
        // Deleting a whole reminder is kept undoable by a dated copy made first.
        if (scope == DialogAnswer::All &&
            !ReportWrite(state_.store.BackupBeforeChange(state_.today))) {
            ResetReminderEntry();
            return;
        }
        rows = DeleteWithScope(table, row, text, scope);
        // A reminder left with one line is a lone line from now on; marked in the same write,
        // so the file never holds the delete without the mark.
        if (scope == DialogAnswer::One) rows = MarkLastLineLone(rows, text);
    }
    if (!ReportWrite(state_.store.Rewrite(rows))) {
        ResetReminderEntry();
        return;
    }

    ResetReminderEntry();
    ClearRecordView();
    entry->setButton->setText(QStringLiteral("Set Reminder"));
    browser->ResetBar();
    const Selection& sel = state_.selection;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

void MainWindow::PurgeOldLines() {
    WriteResult result;
    {
        Hourglass hourglass;
        // Lines that cannot be read now are not purged down to nothing, and the file as it
        // stood is kept as a dated copy before anything goes.
        if (const ReadResult read = state_.store.ReadDataFile(); !read.ok)
            result = {false, read.message};
        else
            result = state_.store.BackupBeforeChange(state_.today);
        // The kept lines stay in the order the file had them.
        if (result.ok)
            result =
                state_.store.Rewrite(PurgeOldReminders(state_.store.table(), state_.today), false);
        entry->setButton->setEnabled(false);
        browser->editButton->setPressed(false);
    }
    if (!ReportWrite(result)) return;

    state_.store.ReadDataFile();
    browser->ResetBar();
    const Selection& sel = state_.selection;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
    state_.services.MessageBox(this, QStringLiteral("Finished Purging"), MsgButtons::OK,
                               MsgIcon::Information, QStringLiteral("Purge"));
}

}  // namespace vestrino
