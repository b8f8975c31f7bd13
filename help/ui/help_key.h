#pragma once
// Opens the help: the F1 key of every window, and the Help menu's "Contents...".

#include <QObject>
#include <QString>

class QWidget;

namespace vestrino {

class HelpWindow;

// Answers F1 in every window of the program with the page the window names
// (platform/help_key.h), or the start page. Installed once on the application.
class HelpKey : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    // Installs the key on the running application, once.
    static void Install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows `page` in the help window, opening one if none is open and bringing it forward. The
// help window belongs to the top window of `from` (or to the open modal dialog, so that it
// can be used while the dialog waits), and closes with it.
HelpWindow* ShowHelp(QWidget* from, const QString& page);

}  // namespace vestrino
