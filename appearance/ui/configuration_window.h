#pragma once
// The configuration window: skin, custom colours, the main window's font, the pop-up's
// showings after boot, the default preview days and the date format. Every choice takes
// effect in memory at once; "Save and Exit" writes the settings file and says so by saved(),
// on which the main window applies the appearance again. Built anew at each opening,
// released when it closes.

#include <QMainWindow>
#include <array>

#include "appearance/ui/appearance.h"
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

class ConfigurationWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The window's Load step: colours, the two counts, the date-format tick and the skin.
    // `appearance` holds the text colours the main window last worked out.
    ConfigurationWindow(Settings& settings, const AppearanceState& appearance, Services& services,
                        const QString& folder, QWidget* mainWindow);

    void ApplyAppearance();
    void ApplyColours();
    void ApplyContrast();

    void ChooseSkin(int index);
    void PickBackgroundColour();
    void PickShapesColour();
    void PickButtonsColour();
    void ChangeFont();
    void ResetFont();
    void ShowBootCount();
    void ShowPreviewDays();
    void ChooseUsaDates();
    void ChooseUkDates();
    // Writes the settings file, then emits saved().
    void Save();
    void SaveAndExit();
    void CancelAndExit();

    // Controls by role.
    QLabel* skinHeading;
    std::array<SkinButton*, 16> skinButtons;
    ClickLabel* backgroundSample;
    ClickLabel* shapesSample;
    ClickLabel* buttonsSample;
    QLabel* customizeHeading;
    QLabel* bootCountCaption;
    ScrollBar* bootCountBar;
    LineBox* bootCountBox;
    QLabel* previewCaption;
    ScrollBar* previewDaysBar;
    LineBox* previewDaysBox;
    QLabel* fontCaption;
    QWidget* fontFrame;
    ActionButton* changeFontButton;
    ActionButton* resetFontButton;
    ActionButton* saveButton;
    ActionButton* cancelButton;
    QMenu* dateFormatMenu;
    QAction* usaDatesAction;
    QAction* ukDatesAction;

    QWidget* surface() const { return surface_; }

  signals:
    // The settings were written (or the write was reported as failed).
    void saved();
    // The font of the main window's texts was changed or reset.
    void fontChanged();
    // A custom colour was picked.
    void coloursChanged();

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
    AppearanceRoles roles_;
    int frameColour_ = 0;    // frames and dividing lines
    bool usaTicked_ = true;  // the date format, held by the two menu ticks
};

}  // namespace vestrino
