#pragma once
// Tools > "Export to Calendar File..." and "Import from Calendar File...": the file dialogs,
// the question of how many years to import and the summary afterwards.

#include <QObject>

#include "calendar/ui/main_window_state.h"

class QAction;
class QMenu;
class QWidget;

namespace vestrino {

class CalendarFileMenu : public QObject {
    Q_OBJECT
  public:
    // Dialogs open over `window`, which also owns this object.
    CalendarFileMenu(const MainWindowState& state, QWidget* window);

    // Adds the two entries to the menu.
    void AddTo(QMenu* menu);

    void ExportToCalendarFile();
    void ImportFromCalendarFile();

    QAction* exportAction = nullptr;
    QAction* importAction = nullptr;

  signals:
    // Lines were added to the data file and the store holds them; the grid should show them.
    void RemindersImported();

  private:
    MainWindowState state_;
    QWidget* window_;
};

}  // namespace vestrino
