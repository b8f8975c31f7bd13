/*
 * Builds and runs the configuration window: skin buttons, custom colour samples, count scroll bars
 * with their boxes, font buttons and a date format menu, all placed in twips on one fixed-size
 * surface. Choices are written to the shared Settings as they are made. Font and custom colour
 * changes are signalled at once. Save writes the settings file, re-colours this window and emits
 * saved. Fills come from the in-effect colours, and text colours from the AppearanceState the main
 * window last worked out.
 */
#include "appearance/ui/configuration_window.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "appearance/colour.h"
#include "appearance/skins.h"
#include "appearance/ui/appearance.h"
#include "appearance/ui/skin_button.h"
#include "platform/colors.h"
#include "platform/help_key.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "store/settings_file.h"

namespace vestrino {

namespace {

// 44 blanks centre the title.
const QString kCaption = QString(44, QLatin1Char(' ')) + QStringLiteral("Configuration Options");
const QString kRestartNotice =
    QStringLiteral("You will need to restart Vestrino if you change date formats");
// Pixel box the skin pictures are scaled into on their buttons, keeping their aspect ratio.
constexpr QSize kSkinPictureBox(30, 18);

// Skin buttons: five columns of three, and the custom skin on its own to the right.
constexpr int kColumns[5] = {165, 1485, 2805, 4125, 5445};
constexpr int kRows[3] = {540, 1260, 1980};
// Column-major map from grid cell to skin index. Index 5 (custom) is left out, so the second
// column holds 3, 4 and 6.
constexpr int kColumnSkins[5][3] = {{0, 1, 2}, {3, 4, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}};

QLabel* NewHeading(QWidget* parent, const QString& caption, bool wrap) {
    QLabel* label = NewLabel(parent, caption, Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wrap);
    return label;
}

ClickLabel* NewSample(QWidget* parent, const QString& caption) {
    auto* label = new ClickLabel(parent);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

LineBox* NewCountBox(QWidget* parent) {
    auto* box = new LineBox(parent);
    box->setFrame(true);
    box->setLocked(true);
    box->setAlignment(Qt::AlignCenter);
    // This 5 is replaced as soon as the constructor shows the loaded counts.
    box->setText(QStringLiteral("5"));
    return box;
}

void ShowColour(QLabel* sample, int colour) {
    SetBackColor(sample, colour);
    // A sample's caption stays readable on its own colour: black or white by the contrast rule,
    // with the colour masked to 24 bits.
    SetTextColor(sample, static_cast<int>(textcontrast(static_cast<Colour>(colour) & kWhite)));
}

}  // namespace

ConfigurationWindow::ConfigurationWindow(Settings& settings, const AppearanceState& appearance,
                                         Services& services, const QString& folder,
                                         QWidget* mainWindow)
    : QMainWindow(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint),
      settings_(settings),
      appearance_(appearance),
      services_(services),
      folder_(folder) {
    setWindowTitle(kCaption);
    GiveHelpKey(this, QStringLiteral("configuration"));
    setFont(DesignFont(8.25));
    // All controls sit on one 8550 by 5400 twip surface; the event filter lets this window paint
    // the frames onto it.
    surface_ = new QWidget(this);
    surface_->setFixedSize(Twips(8550), Twips(5400));
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    BuildControls();
    BuildMenus();
    ConnectControls();
    // Roles are filled only after BuildControls has created the controls they list. The colour
    // samples are in no role and are coloured by hand.
    roles_.faces = {surface_, fontFrame};
    roles_.captions = {previewCaption, fontCaption, bootCountCaption, customizeHeading,
                       skinHeading};
    roles_.buttons = {cancelButton, saveButton, changeFontButton, resetFontButton};
    for (SkinButton* skin : skinButtons) roles_.buttons << skin;
    setFixedSize(sizeHint());
    // The window is fixed at its laid-out size and then centred on the main window's screen;
    // without a main window it stays where Qt places it.
    if (QScreen* screen = mainWindow ? mainWindow->screen() : nullptr)
        move(screen->availableGeometry().center() - rect().center());

    // Load.
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    ApplyAppearance();
    const Settings& s = settings_;
    // Each bar's value is set and then shown through ShowBootCount or ShowPreviewDays, which also
    // write the value back to the settings.
    bootCountBar->setValue(s.bootShowCount.value());
    ShowBootCount();
    previewDaysBar->setValue(s.defaultPreviewDays.value());
    ShowPreviewDays();
    // USA format is ticked unless ukDates is set.
    TickDateFormat(!s.ukDates);
    // Checking a button fires its toggled signal, so ChooseSkin writes the same index back. An
    // index outside the skins leaves every button unchecked.
    if (FindSkin(s.skinIndex.value()) != nullptr)
        skinButtons[static_cast<size_t>(s.skinIndex.value())]->setChecked(true);
    ShowSkinPictures();
}

void ConfigurationWindow::BuildControls() {
    QWidget* s = surface_;
    skinHeading = NewHeading(s, QStringLiteral("Select a Skin or Create a Custom Look"), false);
    skinHeading->setFont(DesignFont(9.75));
    PlaceTwips(skinHeading, 2228, 90, 4095, 255);

    // skinButtons is filled by skin index, not grid order, so skinButtons[i] is always skin i.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 3; ++row) {
            const int skin = kColumnSkins[column][row];
            skinButtons[skin] = new SkinButton(QString::fromLatin1(Skins()[skin].caption), s);
            PlaceTwips(skinButtons[skin], kColumns[column], kRows[row], 1260, 600);
        }
    // The custom skin gets a larger button of its own, to the right of the grid.
    skinButtons[kCustomSkin] = new SkinButton(QString::fromLatin1(Skins()[kCustomSkin].caption), s);
    PlaceTwips(skinButtons[kCustomSkin], 6945, 540, 1440, 795);

    backgroundSample = NewSample(s, QStringLiteral("Background"));
    PlaceTwips(backgroundSample, 7095, 1470, 1125, 345);
    shapesSample = NewSample(s, QStringLiteral("Shapes"));
    PlaceTwips(shapesSample, 7095, 1845, 1125, 345);
    buttonsSample = NewSample(s, QStringLiteral("Buttons"));
    PlaceTwips(buttonsSample, 7095, 2220, 1125, 345);

    customizeHeading =
        NewHeading(s, QStringLiteral("Customize Reminders, Previews and Font"), false);
    customizeHeading->setFont(DesignFont(9.75));
    PlaceTwips(customizeHeading, 1778, 2820, 4995, 255);

    bootCountCaption =
        NewHeading(s, QStringLiteral("Number of times to show reminders when PC boots"), true);
    PlaceTwips(bootCountCaption, 345, 3240, 2175, 495);
    bootCountBar = new ScrollBar(Qt::Vertical, s);
    bootCountBar->setEnds(500, 1);
    bootCountBar->setSingleStep(1);
    bootCountBar->setPageStep(1);
    PlaceTwips(bootCountBar, 825, 3720, 255, 735);
    bootCountBox = NewCountBox(s);
    PlaceTwips(bootCountBox, 1125, 3900, 975, 360);

    previewCaption =
        NewHeading(s, QStringLiteral("Default number of preview days for reminders  "), true);
    PlaceTwips(previewCaption, 3120, 3240, 2280, 615);
    previewDaysBar = new ScrollBar(Qt::Vertical, s);
    previewDaysBar->setEnds(30, 0);
    previewDaysBar->setSingleStep(1);
    previewDaysBar->setPageStep(1);
    PlaceTwips(previewDaysBar, 3525, 3720, 255, 735);
    previewDaysBox = NewCountBox(s);
    PlaceTwips(previewDaysBox, 3825, 3900, 975, 360);

    fontCaption = NewHeading(s, QStringLiteral("Customize Font"), false);
    PlaceTwips(fontCaption, 5985, 3240, 2175, 435);
    fontFrame = new QWidget(s);
    PlaceTwips(fontFrame, 6195, 3405, 1755, 1110);
    changeFontButton = new ActionButton(QStringLiteral("Change Font"), fontFrame);
    PlaceTwips(changeFontButton, 182, 150, 1395, 375);
    resetFontButton = new ActionButton(QStringLiteral("Reset Default"), fontFrame);
    PlaceTwips(resetFontButton, 182, 600, 1395, 375);

    saveButton = new ActionButton(QStringLiteral("Save and Exit"), s);
    PlaceTwips(saveButton, 2037, 4740, 1635, 435);
    cancelButton = new ActionButton(QStringLiteral("Cancel and Exit"), s);
    PlaceTwips(cancelButton, 4879, 4740, 1635, 435);
}

void ConfigurationWindow::BuildMenus() {
    dateFormatMenu = menuBar()->addMenu(QStringLiteral("Date Format"));
    usaDatesAction = dateFormatMenu->addAction(QStringLiteral("USA type mm/dd/yy"));
    ukDatesAction = dateFormatMenu->addAction(QStringLiteral("UK type dd/mm/yy"));
    usaDatesAction->setCheckable(true);
    ukDatesAction->setCheckable(true);
}

void ConfigurationWindow::ConnectControls() {
    auto* skins = new QButtonGroup(this);
    // An exclusive group keeps one skin checked. Clicking another skin unchecks the old one, and
    // because its toggled(false) is ignored, ChooseSkin runs only for the button going down.
    skins->setExclusive(true);
    for (int i = 0; i < kSkinCount; ++i) {
        skins->addButton(skinButtons[i], i);
        connect(skinButtons[i], &QPushButton::toggled, this, [this, i](bool down) {
            if (down) ChooseSkin(i);
        });
    }
    connect(backgroundSample, &ClickLabel::Click, this, &ConfigurationWindow::PickBackgroundColour);
    connect(shapesSample, &ClickLabel::Click, this, &ConfigurationWindow::PickShapesColour);
    connect(buttonsSample, &ClickLabel::Click, this, &ConfigurationWindow::PickButtonsColour);
    connect(changeFontButton, &ActionButton::Click, this, &ConfigurationWindow::ChangeFont);
    connect(resetFontButton, &ActionButton::Click, this, &ConfigurationWindow::ResetFont);
    connect(bootCountBar, &ScrollBar::Change, this, &ConfigurationWindow::ShowBootCount);
    connect(previewDaysBar, &ScrollBar::Change, this, &ConfigurationWindow::ShowPreviewDays);
    connect(usaDatesAction, &QAction::triggered, this, &ConfigurationWindow::ChooseUsaDates);
    connect(ukDatesAction, &QAction::triggered, this, &ConfigurationWindow::ChooseUkDates);
    connect(saveButton, &ActionButton::Click, this, &ConfigurationWindow::SaveAndExit);
    connect(cancelButton, &ActionButton::Click, this, &ConfigurationWindow::CancelAndExit);
    CloseOnEscape(this);  // Escape is "Cancel and Exit"
    // Every choice here is already in effect, so closing unsaved loses nothing of this run,
    // while a stray Return must not write the settings file: Return away from a button
    // closes as "Cancel and Exit" does.
    ReturnPressesDefault(this, cancelButton);
}

// Each skin button shows its main picture made small; a picture that does not load shows
// nothing there (the main window reports it when the skin is applied).
void ConfigurationWindow::ShowSkinPictures() {
    for (int i = 0; i < kSkinCount; ++i) {
        const std::string_view name = Skins()[static_cast<size_t>(i)].mainPicture;
        // The custom skin has no picture name, so its button gets no picture.
        if (name.empty()) continue;
        QPixmap picture;
        const QString file = QString::fromLatin1(name);
        if (LoadSkinPicture(folder_, file, picture) != PictureLoad::Loaded) continue;
        skinButtons[static_cast<size_t>(i)]->setPicture(
            picture.scaled(kSkinPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void ConfigurationWindow::ApplyAppearance() {
    ApplyColours();
    ApplyContrast();
}

void ConfigurationWindow::ApplyColours() {
    const Settings& s = settings_;
    vestrino::ApplyColours(roles_, s);
    // The samples show the custom colours, which need not match the in-effect colours while
    // another skin is chosen.
    SetBackColor(backgroundSample, s.customBackgroundColor.value());
    SetBackColor(shapesSample, s.customShapesColor.value());
    SetBackColor(buttonsSample, s.customButtonsColor.value());
}

// The derived text colours as the main window last worked them out, whatever the font colour.
void ConfigurationWindow::ApplyContrast() {
    ApplyTextColours(roles_, appearance_);
    // The frames use the background's text colour, so they contrast with the background as the
    // captions do.
    frameColour_ = appearance_.BackgroundTextColor;
    surface_->update();
    const Settings& s = settings_;
    ShowColour(backgroundSample, s.customBackgroundColor.value());
    ShowColour(shapesSample, s.customShapesColor.value());
    ShowColour(buttonsSample, s.customButtonsColor.value());
}

void ConfigurationWindow::ChooseSkin(int index) {
    // Only the stored index changes; the colours in effect are not touched here.
    settings_.skinIndex.Set(index);
}

void ConfigurationWindow::PickBackgroundColour() {
    PickCustomColour(settings_.customBackgroundColor, backgroundSample);
}
void ConfigurationWindow::PickShapesColour() {
    PickCustomColour(settings_.customShapesColor, shapesSample);
}
void ConfigurationWindow::PickButtonsColour() {
    PickCustomColour(settings_.customButtonsColor, buttonsSample);
}

// Custom colours are picked only while the custom skin is the chosen one.
void ConfigurationWindow::PickCustomColour(SettingValue<int>& colour, QLabel* sample) {
    if (!skinButtons[kCustomSkin]->isChecked()) return;
    // The dialog opens on the current colour; a cancelled dialog gives no value and leaves the
    // setting untouched.
    const std::optional<QColor> chosen = services_.ChooseColor(this, FromVbColor(colour.value()));
    if (!chosen) return;
    colour.Set(ToVbColor(*chosen));
    ShowColour(sample, colour.value());
    // Only the sample is repainted here; coloursChanged tells listeners the custom colours have
    // changed.
    emit coloursChanged();
}

void ConfigurationWindow::ChangeFont() {
    Settings& s = settings_;
    const FontChoice current{FromCp1252(s.userFontName.value()), s.userFontSize.value(),
                             s.userFontBold.value(), s.userFontItalic.value(),
                             FromVbColor(s.userFontColor.value())};
    const std::optional<FontChoice> chosen = services_.ChooseFont(this, current);
    if (!chosen) return;
    s.userFontName.Set(ToCp1252(chosen->name));
    s.userFontSize.Set(chosen->size);
    s.userFontBold.Set(chosen->bold);
    s.userFontItalic.Set(chosen->italic);
    // An invalid colour from the dialog is stored as 0, which the main window's autocontrast_cal
    // treats as automatic contrast.
    s.userFontColor.Set(chosen->color.isValid() ? ToVbColor(chosen->color) : 0);
    emit fontChanged();
}

void ConfigurationWindow::ResetFont() {
    // ResetDefaultFont writes the defaults into the settings, and fontChanged lets listeners
    // re-apply them.
    ResetDefaultFont(settings_);
    emit fontChanged();
}

void ConfigurationWindow::ShowBootCount() {
    bootCountBox->setText(QString::number(bootCountBar->value()));
    // The box is written first and the setting read back from its text, so the stored count is
    // always the number shown.
    settings_.bootShowCount.Set(bootCountBox->text().toInt());
}

void ConfigurationWindow::ShowPreviewDays() {
    previewDaysBox->setText(QString::number(previewDaysBar->value()));
    settings_.defaultPreviewDays.Set(previewDaysBox->text().toInt());
}

void ConfigurationWindow::TickDateFormat(bool usa) {
    // usaTicked_ is this window's only record of the date format; Save passes it to updateini.
    usaTicked_ = usa;
    usaDatesAction->setChecked(usa);
    ukDatesAction->setChecked(!usa);
}

// A new date format is written at once but read only at the next start.
void ConfigurationWindow::ChooseUsaDates() {
    // A checkable action flips its own tick when triggered, so TickDateFormat restores both ticks
    // before the early return for a format that was already chosen.
    const bool already = usaTicked_;
    TickDateFormat(true);
    if (already) return;
    // A real change shows the restart notice and then saves the whole settings file straight away.
    services_.MessageBox(this, kRestartNotice, MsgButtons::OK, MsgIcon::Information);
    Save();
}

void ConfigurationWindow::ChooseUkDates() {
    const bool already = !usaTicked_;
    TickDateFormat(false);
    if (already) return;
    services_.MessageBox(this, kRestartNotice, MsgButtons::OK, MsgIcon::Information);
    Save();
}

void ConfigurationWindow::Save() {
    // updateini's outcome goes to ReportWrite; the window is re-coloured and saved is emitted
    // whether or not the write worked.
    ReportWrite(services_, this, updateini(folder_.toStdString(), settings_, usaTicked_));
    ApplyAppearance();
    emit saved();
}

void ConfigurationWindow::SaveAndExit() {
    Save();
    // close follows Save, so listeners of saved run while the window still exists.
    close();
}

void ConfigurationWindow::CancelAndExit() {
    close();
}

bool ConfigurationWindow::eventFilter(QObject* watched, QEvent* event) {
    // The frames are drawn on each paint of the surface, before the event is passed on as normal.
    if (watched == surface_ && event->type() == QEvent::Paint) PaintFrames();
    return QMainWindow::eventFilter(watched, event);
}

// The frames of the skin area and the lower area, and the lines dividing them.
void ConfigurationWindow::PaintFrames() {
    QPainter painter(surface_);
    // The pen takes frameColour_, set in ApplyContrast, so the frames follow the latest contrast
    // colour on each repaint.
    painter.setPen(QPen(FromVbColor(frameColour_), 1));
    painter.setBrush(Qt::NoBrush);
    auto frame = [&painter](int left, int top, int width, int height) {
        // With a 1-pixel pen drawRect covers one pixel more than the size given, so 1 is taken off
        // to keep each frame within its area.
        painter.drawRect(Twips(left), Twips(top), Twips(width) - 1, Twips(height) - 1);
    };
    auto line = [&painter](int x, int top, int bottom) {
        painter.drawLine(Twips(x), Twips(top), Twips(x), Twips(bottom));
    };
    // The two frames enclose the skin area and the lower area. Two lines split the lower area into
    // three, and the third sets the custom skin's column apart.
    frame(75, 420, 8415, 2295);   // Shape6
    frame(75, 3180, 8415, 1395);  // Shape2
    line(2820, 3180, 4560);       // Line1
    line(5655, 3180, 4560);       // Line2
    line(6810, 420, 2715);        // Line3
}

}  // namespace vestrino
