#pragma once
// The "Holidays and Observances" window: twenty check boxes, the preview days and years, and
// "Save and Exit", which schedules the holidays ticked since the window opened and removes
// the lines of those unticked. Modeless, opened fresh each time and deleted when it closes;
// the close box and Escape close it without writing.

#include <QWidget>
#include <array>

#include "holidays/holiday_file.h"
#include "platform/controls.h"

class QCheckBox;
class QLabel;

namespace vestrino {

class ReminderStore;
class Services;
struct AppearanceState;
struct Selection;
struct Settings;

class HolidaysWindow : public QWidget {
    Q_OBJECT
  public:
    // A save writes through `store` and sets the selection's year to that of `today`; the
    // colours follow `settings` and `appearance`.
    HolidaysWindow(ReminderStore& store, Selection& selection, const Settings& settings,
                   const AppearanceState& appearance, Services& services, int today,
                   QWidget* mainWindow);

    // The window's colours from the settings; run again whenever it is shown or activated,
    // as the configuration may have changed them meanwhile.
    void ApplyColours();
    void ShowPreviewDays();
    void ShowYears();
    // Writes the data file and the holiday file, then closes; stays open, having written
    // nothing, when the save is refused, cancelled or cannot be written.
    void SaveAndExit();

    // Controls; their old names are their object names.
    QLabel* instructions;                                // Label5
    std::array<QCheckBox*, kHolidayCount> holidayBoxes;  // Check1(0..19)
    QLabel* previewDaysCaption;                          // Label3
    ScrollBar* previewDaysBar;                           // HScroll1
    QLabel* previewDaysValue;                            // Label1
    QLabel* yearsCaption;                                // Label4
    ScrollBar* yearsBar;                                 // HScroll2
    QLabel* yearsValue;                                  // Label2
    ActionButton* saveButton;                            // Command1

  signals:
    // The data file was written; the reminder table holds its new rows and the selection
    // holds the current year.
    void saved();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    HolidayTicks Ticks() const;
    void ShowProblem(const std::string& text);

    ReminderStore& store_;
    Selection& selection_;
    const Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
    const int today_;
    HolidayTicks ticksAtOpening_{};  // as the holiday file held them
};

}  // namespace vestrino
