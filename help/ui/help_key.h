#pragma once
// F1 in a window opens that window's help page.

#include <QString>

class QWidget;

namespace vestrino {

class HelpWindow;

// Gives `window` the F1 key, which opens the help on `page`.
void GiveHelpKey(QWidget* window, const QString& page);

// Shows `page` in the help window, opening one if none is open and bringing it forward. The
// help window belongs to the top window of `from` (or to the open modal dialog, so that it
// can be used while the dialog waits), and closes with it.
HelpWindow* ShowHelp(QWidget* from, const QString& page);

}  // namespace vestrino
