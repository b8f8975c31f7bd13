/*
 * A dialog that lists the dated backups of the reminder folder and, after a yes to a question, has
 * the store restore the chosen one. The constructor builds the controls and calls ShowBackups,
 * which fills backups_ and the list in the same order, so a list row indexes backups_ in
 * RestoreChosen. A failed restore refreshes the list and keeps the dialog open; a successful one
 * emits restored() and accepts.
 */
#include "store/ui/restore_backup_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/controls.h"
#include "platform/services.h"
#include "store/reminder_store.h"

namespace vestrino {

RestoreBackupWindow::RestoreBackupWindow(ReminderStore& store, Services& services, int today,
                                         QWidget* parent)
    : QDialog(parent), store_(store), services_(services), today_(today) {
    setWindowTitle(QStringLiteral("Restore from Backup"));
    setFixedSize(Twips(5400), Twips(4200));

    QLabel* caption =
        NewLabel(this, QStringLiteral("Choose the copy of your reminders to go back to:"),
                 Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(caption, 120, 120, 5160, 285);

    backupList = new QTreeWidget(this);
    backupList->setObjectName(QStringLiteral("BackupList"));
    backupList->setColumnCount(2);
    backupList->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Lines")});
    backupList->setRootIsDecorated(false);
    backupList->setAllColumnsShowFocus(true);
    backupList->header()->setStretchLastSection(true);
    backupList->setColumnWidth(0, Twips(3000));
    PlaceTwips(backupList, 120, 450, 5160, 3000);

    restoreButton = new QPushButton(QStringLiteral("Restore"), this);
    restoreButton->setObjectName(QStringLiteral("RestoreButton"));
    PlaceTwips(restoreButton, 2640, 3600, 1260, 405);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    PlaceTwips(cancelButton, 4020, 3600, 1260, 405);
    // Escape cancels; Enter does not restore by itself, as a restore replaces the file.
    cancelButton->setDefault(true);
    setTabOrder(backupList, restoreButton);
    setTabOrder(restoreButton, cancelButton);

    connect(restoreButton, &QPushButton::clicked, this, &RestoreBackupWindow::RestoreChosen);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click goes the same way as the button, question included.
    connect(backupList, &QTreeWidget::itemDoubleClicked, this, &RestoreBackupWindow::RestoreChosen);
    ShowBackups();
}

void RestoreBackupWindow::ShowBackups() {
    // Listed afresh from the store's folder each time this is called.
    backups_ = ListDatedBackups(store_.folder());
    backupList->clear();
    for (const DatedBackup& backup : backups_)
        new QTreeWidgetItem(backupList, {QString::fromStdString(BackupDateText(backup)),
                                         QString::fromStdString(BackupLinesText(backup))});
    // The first backup starts selected; with none, Restore is disabled.
    if (!backups_.empty()) backupList->setCurrentItem(backupList->topLevelItem(0));
    restoreButton->setEnabled(!backups_.empty());
    backupList->setFocus();
}

void RestoreBackupWindow::RestoreChosen() {
    // With no current item the index is -1 and nothing happens.
    const int row = backupList->indexOfTopLevelItem(backupList->currentItem());
    if (row < 0 || row >= static_cast<int>(backups_.size())) return;
    const DatedBackup& backup = backups_[static_cast<size_t>(row)];
    const QString question = QStringLiteral(
                                 "Replace your reminders with the copy of %1 (%2)?\n\n"
                                 "Your reminders as they stand now are kept as a backup first.")
                                 .arg(QString::fromStdString(BackupDateText(backup)),
                                      QString::fromStdString(BackupLinesText(backup)));
    // Any answer other than yes leaves everything as it was.
    if (services_.MessageBox(this, question, MsgButtons::YesNo, MsgIcon::Exclamation,
                             QStringLiteral("Restore from Backup")) != kAnswerYes)
        return;
    const WriteResult result = store_.RestoreBackup(backup.name, today_);
    // When ReportWrite returns false the list is read again from the folder and the dialog stays
    // open.
    if (!ReportWrite(services_, this, result)) {
        ShowBackups();
        return;
    }
    // restored() goes out before accept(), while the dialog is still open.
    emit restored();
    accept();
}

}  // namespace vestrino
