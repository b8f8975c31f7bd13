// The main window's side of "Restore from Backup...": opening the window and showing the
// reminders it put back.

#include "calendar/ui/main_window.h"
#include "store/ui/restore_backup_window.h"

namespace vestrino {

void MainWindow::OpenRestoreBackup() {
    if (!restoreWindow) {
        restoreWindow = new RestoreBackupWindow(state_.store, state_.services, state_.today, this);
        restoreWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(restoreWindow, &RestoreBackupWindow::restored, this, &MainWindow::BackupRestored);
    }
    restoreWindow->open();
}

void MainWindow::BackupRestored() {
    browser->editButton->setPressed(false);
    ResetReminderEntry();
    ClearRecordView();
    ResetRecordBrowser();
    const Selection& sel = state_.selection;
    ShowMonth(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
}

}  // namespace vestrino
