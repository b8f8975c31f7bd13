#pragma once
// Tools, "Restore from Backup...": the dated copies of the reminder file with their dates and
// line counts; the chosen one replaces the file after a question. The window says what
// happened by restored(); whoever shows the reminders reloads them then.

#include <QDialog>
#include <vector>

#include "store/dated_backups.h"

class QPushButton;
class QTreeWidget;

namespace vestrino {

class ReminderStore;
class Services;

class RestoreBackupWindow : public QDialog {
    Q_OBJECT
  public:
    RestoreBackupWindow(ReminderStore& store, Services& services, int today,
                        QWidget* parent = nullptr);

    // Restores the chosen copy after the question; closes when it went through.
    void RestoreChosen();

    QTreeWidget* backupList;
    QPushButton* restoreButton;
    QPushButton* cancelButton;

  signals:
    // The file now holds the restored copy and the store has loaded it.
    void restored();

  private:
    void ShowBackups();

    ReminderStore& store_;
    Services& services_;
    int today_;
    std::vector<DatedBackup> backups_;
};

}  // namespace vestrino
