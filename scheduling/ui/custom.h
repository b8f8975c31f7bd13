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

class Custom : public QWidget {
    Q_OBJECT
  public:
    // "Save Data" fills `cycle`; the colours follow `settings` and `appearance`.
    Custom(CustomCycle& cycle, const Settings& settings, const AppearanceState& appearance,
           Services& services, QWidget* mainWindow);

    void viewchange_cu();
    void Combo1_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    // Rebuilds the summary sentence; every change of the unit or a bar ends here.
    void Text1_Change();
    void Command1_Click();

    // Controls, with their designer names. Label1(0..3) show the values of HScroll1..4,
    // Label1(4..7) are the bars' captions, Label1(8) the instruction.
    std::array<QLabel*, 9> Label1;
    ComboBox* Combo1;
    ScrollBar* HScroll1;  // days per cycle
    ScrollBar* HScroll2;  // interval
    ScrollBar* HScroll3;  // number of cycles
    ScrollBar* HScroll4;  // preview days
    TextBox* Text1;
    ActionButton* Command1;

  protected:
    bool event(QEvent* event) override;

  private:
    void BuildControls();
    CustomWindowValues Values() const;

    CustomCycle& cycle_;
    const Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
};

}  // namespace vestrino
