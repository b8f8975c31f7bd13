#pragma once
// The search box under the grid: each press of "Go" (or Enter) looks for the next line
// holding the text and tells the day it is on by found(); a press in the box empties it.

#include <QObject>

#include "calendar/search.h"
#include "platform/controls.h"

class QLabel;

namespace vestrino {

class ReminderStore;

class SearchPanel : public QObject {
    Q_OBJECT
  public:
    SearchPanel(QWidget* surface, const ReminderStore& store);

    void SearchNext();
    void ClearSearchBox();

    QLabel* searchFrame;  // the button-coloured frame around the box
    LineBox* searchBox;
    ActionButton* searchButton;

  signals:
    void found(int dayNumber);

  private:
    const ReminderStore& store_;
    ReminderSearch search_;  // the last hit, kept for the run
};

}  // namespace vestrino
