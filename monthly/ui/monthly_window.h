#pragma once
// The large month window: the 37 day boxes with every line of their days, the weekday
// headings, and two small scroll bars that step the month and the year. It only reads the
// reminders. "Print" puts the month on one landscape page; without a printer the page is
// saved as a PDF file in the data folder instead. Built anew at each opening, released when
// it closes.

#include <QMainWindow>
#include <array>

#include "monthly/month_boxes.h"
#include "platform/page_printer.h"

class QAction;
class QLabel;
class QTextEdit;

namespace vestrino {

class ReminderStore;
class ScrollBar;
class Services;
struct AppearanceState;
struct Settings;

// What the window is opened on.
struct MonthlyStart {
    int month = 1;
    int year = 2000;
    int today = 0;
    QString dataFolder;  // where the month is saved when it cannot be printed
};

class MonthlyWindow : public QMainWindow {
    Q_OBJECT
  public:
    MonthlyWindow(const ReminderStore& store, const Settings& settings,
                  const AppearanceState& appearance, Services& services, const MonthlyStart& start,
                  QWidget* owner = nullptr);

    // Shows `month` of `year`: the bars, their labels, the caption and all 37 boxes anew.
    void ShowMonth(int month, int year);
    // Colours and fonts from the settings: the window's background, the labels' font, and
    // black or white label text by the contrast rule while the font colour is black.
    void ApplyAppearance();
    // Prints the month as the window shows it; tells the user when it had to be saved instead.
    void PrintMonth();

    int shownMonth() const { return shown_.month; }
    int shownYear() const { return shown_.year; }
    // The boxes as last filled (the text the user may have typed since is not in them).
    const MonthBoxes& boxes() const { return boxes_; }

    // Controls; their object names are the ones the old window gave them.
    std::array<QTextEdit*, kMonthBoxes> dayBoxes;
    std::array<QLabel*, 7> weekdayHeadings;
    ScrollBar* monthBar;
    ScrollBar* yearBar;
    QLabel* monthLabel;
    QLabel* yearLabel;
    QLabel* overflowHint;
    QAction* exitAction;
    QAction* printAction;

    QWidget* surface() const { return surface_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void PlaceOnScreen();
    void MonthBarChanged();
    void YearBarChanged();
    // Fills the boxes from the reminder table and greys those whose text does not fit.
    void FillBoxes();
    int BoxTextColour(const MonthBox& box) const;
    void SetPageLook(bool onPage);
    void SaveInsteadOfPrinting(PrintStatus status, const QImage& page);

    const ReminderStore& store_;
    const Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
    MonthlyStart start_;
    MonthAndYear shown_;
    MonthBoxes boxes_;
    QWidget* surface_;
};

// Shows the month window of `owner`, creating it on `start` when it is not open.
MonthlyWindow* OpenMonthly(const ReminderStore& store, const Settings& settings,
                           const AppearanceState& appearance, Services& services,
                           const MonthlyStart& start, QWidget* owner);

}  // namespace vestrino
