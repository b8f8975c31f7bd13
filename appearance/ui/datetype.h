#pragma once
// The configuration window: skin, custom colours, the main window's font, the pop-up's
// showings after boot, the default preview days and the date format. Every choice takes
// effect in memory at once; "Save and Exit" writes the settings file and says so by saved(),
// on which the main window applies the appearance again. Built anew at each opening,
// released when it closes.

#include <QMainWindow>
#include <array>

#include "platform/controls.h"

class QAction;
class QLabel;
class QMenu;

namespace vestrino {

class Services;
class SkinButton;
struct AppearanceState;
struct Settings;
template <typename T>
class SettingValue;

class Datetype : public QMainWindow {
    Q_OBJECT
  public:
    // The window's Load step: colours, the two counts, the date-format tick and the skin.
    // `appearance` holds the text colours the main window last worked out.
    Datetype(Settings& settings, const AppearanceState& appearance, Services& services,
             const QString& folder, QWidget* mainWindow);

    void viewchange_dt();
    void colorformat_dt();
    void autocontrast_dt();

    void Option3_Click(int index);
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Command5_Click();
    void Command6_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void mnuusa_Click();
    void mnuuk_Click();
    // Writes the settings file, then emits saved().
    void CommandOne();
    void Command4_Click();
    void Command2_Click();

    // Controls, with their designer names.
    QLabel* Label8;
    std::array<SkinButton*, 16> Option3;
    ClickLabel* Label5;
    ClickLabel* Label6;
    ClickLabel* Label7;
    QLabel* Label4;
    QLabel* Label3;
    ScrollBar* VScroll1;
    LineBox* Text1;
    QLabel* Label1;
    ScrollBar* VScroll2;
    LineBox* Text2;
    QLabel* Label2;
    QWidget* Frame1;
    ActionButton* Command5;
    ActionButton* Command6;
    ActionButton* Command4;
    ActionButton* Command2;
    QMenu* mnudate;
    QAction* mnuusa;
    QAction* mnuuk;

    QWidget* surface() const { return surface_; }

  signals:
    // The settings were written (or the write was reported as failed).
    void saved();
    // The font of the main window's texts was changed or reset.
    void fontChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void ConnectControls();
    void ShowSkinPictures();
    void PickCustomColour(SettingValue<int>& colour, QLabel* sample);
    void TickDateFormat(bool usa);
    void PaintFrames();

    Settings& settings_;
    const AppearanceState& appearance_;
    Services& services_;
    QString folder_;
    QWidget* surface_;
    int frameColour_ = 0;    // frames and dividing lines
    bool usaTicked_ = true;  // the date format, held by the two menu ticks
};

}  // namespace vestrino
