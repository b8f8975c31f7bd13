#pragma once
// F1 in a window opens the help on that window's page. A window names its page here; the
// program's start installs what answers the key (help/ui/help_key.h).

#include <QString>

class QWidget;

namespace vestrino {

// Names the help page that F1 opens in `window` and in the windows it owns that name none.
void GiveHelpKey(QWidget* window, const QString& page);

// The page of the window that holds `widget`, or of the nearest window owning it; empty when
// none is named.
QString HelpPageOf(const QWidget* widget);

}  // namespace vestrino
