#pragma once
// The month grid of the main window: weekday captions, the 37 day cells, the twelve month
// buttons and the year with its two arrows. It paints the month it is given; what a click
// means is the main window's business, told by signals.
//
// From the keyboard the grid takes the focus (the picked cell gets a thicker frame): the arrow
// keys step the picked day, Page Up / Page Down the month, Ctrl with them the year, Home goes to
// today and Enter stands for a double click. The month buttons are one group walked with the
// arrow keys.

#include <QObject>
#include <array>

#include "calendar/month_grid.h"
#include "platform/controls.h"

class QFrame;
class QKeyEvent;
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
    // The Tab order from the grid through the month buttons to the year buttons.
    void ChainTabOrder();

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
    // Keys on the grid: the picked day moved by `days`, the month or year stepped.
    void dayStepped(int days);
    void monthStepped(int months);
    void yearStepped(int years);
    void todayAsked();
    void pickedDayEntered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool GridKey(const QKeyEvent& key);
    void ShowFocusFrame();

    int picked_ = -1;
    int shownMonth_ = 1;
    int shownYear_ = 2000;
    const Settings& settings_;
    MonthGrid grid_;
};

}  // namespace vestrino
