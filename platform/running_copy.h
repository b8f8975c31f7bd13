#pragma once
// The running copy on a data folder listens for a second start of the program, which asks it
// to bring its main window to the front and then ends.

#include <QObject>
#include <QString>

class QLocalServer;

namespace vestrino {

class RunningCopy : public QObject {
    Q_OBJECT
  public:
    // Listens for the copies started later on `folder`. Only the copy holding the folder's
    // lock makes one, so a name left by a crashed run is taken over.
    explicit RunningCopy(const QString& folder);

  signals:
    void RaiseAsked();

  private:
    QLocalServer* server_;
};

// Asks the copy running on `folder` to raise its main window; false when none answers.
bool AskRunningCopyToRaise(const QString& folder);

}  // namespace vestrino
