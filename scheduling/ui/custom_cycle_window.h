#pragma once
// The "More Reminder Options" window: a reminder repeating every X days, weeks or months,
// for K cycles of H consecutive days with P preview days before each. "Save Data" keeps the
// values in the program's CustomCycle for "Set Reminder". The window is modeless, opened
// fresh each time and deleted when it closes.

#include <QWidget>
#include <array>

#include "platform/controls.h"
#include "scheduling/custom_cycle.h"

class QLabel;

namespace vestrino {

class Services;
struct AppearanceState;
struct Settings;

class CustomCycleWindow : public QWidget {
    Q_OBJECT
  public:
    // "Save Data" fills `cycle`; the colours follow `settings` and `appearance`.
    CustomCycleWindow(CustomCycle& cycle, const Settings& settings,
                      const AppearanceState& appearance, Services& services, QWidget* mainWindow);

    void ApplyAppearance();
    void UnitChosen();
    void ShowDaysPerCycle();
    void ShowInterval();
    void ShowCycles();
    void ShowPreviewDays();
    // Rebuilds the summary sentence; every change of the unit or a bar ends here.
    void ShowSummary();
    void SaveData();

    // labels[0..3] show the values of the four bars (days per cycle, interval, cycles,
    // preview days), labels[4..7] are the bars' captions, labels[8] the instruction.
    std::array<QLabel*, 9> labels;
    ComboBox* unitList;
    ScrollBar* daysPerCycleBar;
    ScrollBar* intervalBar;  // every X days, weeks or months
    ScrollBar* cyclesBar;
    ScrollBar* previewDaysBar;
    TextBox* summaryBox;
    ActionButton* saveButton;

  protected:
    bool event(QEvent* event) override;

  private:
    void BuildControls();
    CustomWindowValues Values() const;

    CustomCycle& cycle_;
    const Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
    bool intervalMessagePending_ = false;  // a correction's message waits or is open
};

}  // namespace vestrino
