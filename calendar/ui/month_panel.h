#pragma once
// The month grid of the main window: weekday captions, the 37 day cells, the twelve month
// buttons and the year with its two arrows. It paints the month it is given; what a click
// means is the main window's business, told by signals.

#include <QObject>
#include <array>

#include "calendar/month_grid.h"
#include "platform/controls.h"

class QFrame;
class QLabel;

namespace vestrino {

struct Settings;

class MonthPanel : public QObject {
    Q_OBJECT
  public:
    // Builds the controls on `surface`; `settings` give the font colour and the shapes colour.
    MonthPanel(QWidget* surface, const Settings& settings);

    // Works out and paints `month` of `year` from the table; returns the cell of `day`, or
    // the nearest day the month has (-1 when it has none).
    int ShowMonth(const ReminderTable& table, int month, int year, int day, int today);
    // Gives a cell its own day's colours back.
    void PaintCell(int index);
    // Frames a cell and shows its day in red.
    void MarkPicked(int index);
    // Month buttons in `textColour`; the shown month's in red.
    void ColourMonthButtons(int shownIndex, int textColour);

    const MonthGrid& grid() const { return grid_; }

    QFrame* gridFrame;
    std::array<QLabel*, 7> weekdayCaptions;
    std::array<ClickLabel*, 37> dayCells;
    std::array<QPushButton*, 12> monthButtons;
    ActionButton* previousYearButton;
    QLabel* yearLabel;
    ActionButton* nextYearButton;

  signals:
    void cellClicked(int index);
    void cellDoubleClicked(int index);
    void monthClicked(int index);
    void nextYearClicked();
    void previousYearClicked();

  private:
    const Settings& settings_;
    MonthGrid grid_;
};

}  // namespace vestrino
