/*
 * Builds the configuration window on one surface widget at fixed positions, wires every control to
 * a handler that writes its setting in memory at once, and then loads the stored settings into the
 * controls. Only CommandOne writes the settings file. It runs on Save and Exit and on a real
 * change of date format, then repaints the window and emits saved(). Colours come in two passes:
 * colorformat_dt fills backgrounds from the settings, and autocontrast_dt sets text colours from
 * the AppearanceState handed in. An event filter on the surface paints the frames and dividing
 * lines in the colour autocontrast_dt stored.
 */
#include "appearance/ui/datetype.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "appearance/colour.h"
#include "appearance/skins.h"
#include "appearance/ui/skin_button.h"
#include "appearance/ui/appearance_state.h"
#include "platform/colors.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "store/settings_file.h"

namespace vestrino {

namespace {

// 44 blanks centre the title.
const QString kCaption = QString(44, QLatin1Char(' ')) + QStringLiteral("Configuration Options");
const QString kRestartNotice =
    QStringLiteral("You will need to restart Vestrino if you change date formats");
// Each skin picture is scaled into this box with its aspect ratio kept, so it ends no larger than
// 30 by 18 and fills at least one side.
constexpr QSize kSkinPictureBox(30, 18);

// Skin buttons: five columns of three, and the custom skin on its own to the right.
constexpr int kColumns[5] = {165, 1485, 2805, 4125, 5445};
constexpr int kRows[3] = {540, 1260, 1980};
// Skin index for each column and row. The grid covers fifteen indices, every one from 0 to 15
// except 5, and BuildControls makes the custom-skin button separately.
constexpr int kColumnSkins[5][3] = {{0, 1, 2}, {3, 4, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}};

// Headings are centred horizontally and top-aligned; wrap is passed as true only for the two count
// captions.
QLabel* NewHeading(QWidget* parent, const QString& caption, bool wrap) {
    QLabel* label = NewLabel(parent, caption, Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wrap);
    return label;
}

// The three custom-colour samples are framed click labels; their Click signal leads to
// PickCustomColour.
ClickLabel* NewSample(QWidget* parent, const QString& caption) {
    auto* label = new ClickLabel(parent);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

// Count boxes are locked and start at 5. Their text is set by the scroll bar handlers, and the
// Load step replaces the 5 with the stored counts.
LineBox* NewCountBox(QWidget* parent) {
    auto* box = new LineBox(parent);
    box->setFrame(true);
    box->setLocked(true);
    box->setAlignment(Qt::AlignCenter);
    box->setText(QStringLiteral("5"));
    return box;
}

// Paints a sample in its colour and gives it a text colour from textcontrast, worked out from the
// stored value masked with kWhite.
void ShowColour(QLabel* sample, int colour) {
    SetBackColor(sample, colour);
    SetTextColor(sample, static_cast<int>(textcontrast(static_cast<Colour>(colour) & kWhite)));
}

}  // namespace

Datetype::Datetype(Settings& settings, const AppearanceState& appearance, Services& services,
                   const QString& folder, QWidget* mainWindow)
    : QMainWindow(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint),
      settings_(settings),
      appearance_(appearance),
      services_(services),
      folder_(folder) {
    setWindowTitle(kCaption);
    setFont(DesignFont(8.25));
    surface_ = new QWidget(this);
    // The surface is the central widget and parents every control; the filter installed on it lets
    // PaintFrames draw on it.
    surface_->setFixedSize(Twips(8550), Twips(5400));
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    BuildControls();
    BuildMenus();
    ConnectControls();
    // Runs after BuildMenus so the fixed size includes the menu bar; the window cannot be resized
    // afterwards.
    setFixedSize(sizeHint());
    // Centred on the screen that holds the main window; with no main window, it stays where Qt
    // places it.
    if (QScreen* screen = mainWindow ? mainWindow->screen() : nullptr)
        move(screen->availableGeometry().center() - rect().center());

    // Load.
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    // Colours are applied first. Every control exists by now, because BuildControls ran above.
    viewchange_dt();
    const Settings& s = settings_;
    // Each bar is set from its setting and its handler is called directly, so the box shows the
    // bar's value and the setting takes that value back. For example, a stored count of 7 that the
    // bar accepts leaves the box reading "7" and bootShowCount at 7.
    VScroll1->setValue(s.bootShowCount.value());
    VScroll1_Change();
    VScroll2->setValue(s.defaultPreviewDays.value());
    VScroll2_Change();
    // Ticks the menu without the restart notice, which only the click handlers show.
    TickDateFormat(!s.ukDates);
    // Only a skin that FindSkin knows gets checked, so an unknown stored index never reaches the
    // array. Checking goes through the exclusive group and the toggled connection, so
    // Option3_Click writes the same index back.
    if (FindSkin(s.skinIndex.value()) != nullptr)
        Option3[static_cast<size_t>(s.skinIndex.value())]->setChecked(true);
    ShowSkinPictures();
}

void Datetype::BuildControls() {
    QWidget* s = surface_;
    Label8 = NewHeading(s, QStringLiteral("Select a Skin or Create a Custom Look"), false);
    Label8->setFont(DesignFont(9.75));
    PlaceTwips(Label8, 2228, 90, 4095, 255);

    // Fifteen skins in a five-by-three grid, each button 1260 by 600, placed by kColumnSkins.
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 3; ++row) {
            const int skin = kColumnSkins[column][row];
            Option3[skin] = new SkinButton(QString::fromLatin1(Skins()[skin].caption), s);
            PlaceTwips(Option3[skin], kColumns[column], kRows[row], 1260, 600);
        }
    // The custom skin gets a larger button beside the grid, above the three colour samples.
    Option3[kCustomSkin] = new SkinButton(QString::fromLatin1(Skins()[kCustomSkin].caption), s);
    PlaceTwips(Option3[kCustomSkin], 6945, 540, 1440, 795);

    Label5 = NewSample(s, QStringLiteral("Background"));
    PlaceTwips(Label5, 7095, 1470, 1125, 345);
    Label6 = NewSample(s, QStringLiteral("Shapes"));
    PlaceTwips(Label6, 7095, 1845, 1125, 345);
    Label7 = NewSample(s, QStringLiteral("Buttons"));
    PlaceTwips(Label7, 7095, 2220, 1125, 345);

    Label4 = NewHeading(s, QStringLiteral("Customize Reminders, Previews and Font"), false);
    Label4->setFont(DesignFont(9.75));
    PlaceTwips(Label4, 1778, 2820, 4995, 255);

    Label3 = NewHeading(s, QStringLiteral("Number of times to show reminders when PC boots"), true);
    PlaceTwips(Label3, 345, 3240, 2175, 495);
    VScroll1 = new ScrollBar(Qt::Vertical, s);
    VScroll1->setEnds(500, 1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    PlaceTwips(VScroll1, 825, 3720, 255, 735);
    Text1 = NewCountBox(s);
    PlaceTwips(Text1, 1125, 3900, 975, 360);

    Label1 = NewHeading(s, QStringLiteral("Default number of preview days for reminders  "), true);
    PlaceTwips(Label1, 3120, 3240, 2280, 615);
    VScroll2 = new ScrollBar(Qt::Vertical, s);
    VScroll2->setEnds(30, 0);
    VScroll2->setSingleStep(1);
    VScroll2->setPageStep(1);
    PlaceTwips(VScroll2, 3525, 3720, 255, 735);
    Text2 = NewCountBox(s);
    PlaceTwips(Text2, 3825, 3900, 975, 360);

    Label2 = NewHeading(s, QStringLiteral("Customize Font"), false);
    PlaceTwips(Label2, 5985, 3240, 2175, 435);
    // Frame1 holds the two font buttons, whose positions are relative to it. colorformat_dt gives
    // it the same background as the surface.
    Frame1 = new QWidget(s);
    PlaceTwips(Frame1, 6195, 3405, 1755, 1110);
    Command5 = new ActionButton(QStringLiteral("Change Font"), Frame1);
    PlaceTwips(Command5, 182, 150, 1395, 375);
    Command6 = new ActionButton(QStringLiteral("Reset Default"), Frame1);
    PlaceTwips(Command6, 182, 600, 1395, 375);

    Command4 = new ActionButton(QStringLiteral("Save and Exit"), s);
    PlaceTwips(Command4, 2037, 4740, 1635, 435);
    Command2 = new ActionButton(QStringLiteral("Cancel and Exit"), s);
    PlaceTwips(Command2, 4879, 4740, 1635, 435);
}

void Datetype::BuildMenus() {
    mnudate = menuBar()->addMenu(QStringLiteral("Date Format"));
    mnuusa = mnudate->addAction(QStringLiteral("USA type mm/dd/yy"));
    mnuuk = mnudate->addAction(QStringLiteral("UK type dd/mm/yy"));
    mnuusa->setCheckable(true);
    mnuuk->setCheckable(true);
}

void Datetype::ConnectControls() {
    // The exclusive group keeps one skin down. A switch toggles the old button off and the new one
    // on, and the lambda ignores the off toggle, so skinIndex is written once per choice.
    auto* skins = new QButtonGroup(this);
    skins->setExclusive(true);
    for (int i = 0; i < kSkinCount; ++i) {
        skins->addButton(Option3[i], i);
        connect(Option3[i], &QPushButton::toggled, this, [this, i](bool down) {
            if (down) Option3_Click(i);
        });
    }
    connect(Label5, &ClickLabel::Click, this, &Datetype::Label5_Click);
    connect(Label6, &ClickLabel::Click, this, &Datetype::Label6_Click);
    connect(Label7, &ClickLabel::Click, this, &Datetype::Label7_Click);
    connect(Command5, &ActionButton::Click, this, &Datetype::Command5_Click);
    connect(Command6, &ActionButton::Click, this, &Datetype::Command6_Click);
    connect(VScroll1, &ScrollBar::Change, this, &Datetype::VScroll1_Change);
    connect(VScroll2, &ScrollBar::Change, this, &Datetype::VScroll2_Change);
    connect(mnuusa, &QAction::triggered, this, &Datetype::mnuusa_Click);
    connect(mnuuk, &QAction::triggered, this, &Datetype::mnuuk_Click);
    connect(Command4, &ActionButton::Click, this, &Datetype::Command4_Click);
    connect(Command2, &ActionButton::Click, this, &Datetype::Command2_Click);
}

// Each skin button shows its main picture made small; a picture that does not load shows
// nothing there (the main window reports it when the skin is applied).
void Datetype::ShowSkinPictures() {
    for (int i = 0; i < kSkinCount; ++i) {
        const std::string_view name = Skins()[static_cast<size_t>(i)].mainPicture;
        // Skins with no main picture name get no picture.
        if (name.empty()) continue;
        QPixmap picture;
        const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
        // A picture that fails to load is skipped without a message.
        if (LoadPictureChecked(path, picture) != PictureLoad::Loaded) continue;
        Option3[static_cast<size_t>(i)]->setPicture(
            picture.scaled(kSkinPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void Datetype::viewchange_dt() {
    colorformat_dt();
    autocontrast_dt();
}

void Datetype::colorformat_dt() {
    const Settings& s = settings_;
    // A plain QWidget paints its palette's Window colour only with autoFillBackground set, so both
    // widgets set it.
    for (QWidget* w : {surface_, Frame1}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, FromVbColor(s.backgroundColor.value()));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    SetBackColor(Label5, s.customBackgroundColor.value());
    SetBackColor(Label6, s.customShapesColor.value());
    SetBackColor(Label7, s.customButtonsColor.value());
    const int buttons = s.buttonsColor.value();
    // Every button, skin buttons included, takes buttonsColor, not the custom buttons colour shown
    // in Label7.
    for (QWidget* w : {Command2, Command4, Command5, Command6}) SetBackColor(w, buttons);
    for (SkinButton* skin : Option3) SetBackColor(skin, buttons);
}

// The derived text colours as the main window last worked them out, whatever the font colour.
void Datetype::autocontrast_dt() {
    const AppearanceState& a = appearance_;
    // Headings and captions take the background text colour, which also becomes the frame colour.
    // update() makes PaintFrames redraw the frames in that colour.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label8})
        SetTextColor(label, a.BackgroundTextColor);
    frameColour_ = a.BackgroundTextColor;
    surface_->update();
    for (QWidget* w : {Command2, Command4, Command5, Command6}) SetTextColor(w, a.ButtonsTextColor);
    for (SkinButton* skin : Option3) SetTextColor(skin, a.ButtonsTextColor);
    const Settings& s = settings_;
    // Each sample's text colour is worked out from its own colour, not from AppearanceState.
    ShowColour(Label5, s.customBackgroundColor.value());
    ShowColour(Label6, s.customShapesColor.value());
    ShowColour(Label7, s.customButtonsColor.value());
}

// Only records the index in memory; nothing is repainted here.
void Datetype::Option3_Click(int index) {
    settings_.skinIndex.Set(index);
}

void Datetype::Label5_Click() {
    PickCustomColour(settings_.customBackgroundColor, Label5);
}
void Datetype::Label6_Click() {
    PickCustomColour(settings_.customShapesColor, Label6);
}
void Datetype::Label7_Click() {
    PickCustomColour(settings_.customButtonsColor, Label7);
}

// Custom colours are picked only while the custom skin is the chosen one.
void Datetype::PickCustomColour(SettingValue<int>& colour, QLabel* sample) {
    // Clicking a sample while another skin is chosen does nothing. A cancelled picker leaves both
    // the setting and the sample unchanged.
    if (!Option3[kCustomSkin]->isChecked()) return;
    const std::optional<QColor> chosen =
        services_.ChooseColor(this, FromVbColor(colour.value()));
    if (!chosen) return;
    colour.Set(ToVbColor(*chosen));
    ShowColour(sample, colour.value());
}

void Datetype::Command5_Click() {
    Settings& s = settings_;
    // The dialog starts from the stored font, with the name converted from CP1252 and the colour
    // from its stored integer form.
    const FontChoice current{FromCp1252(s.userFontName.value()), s.userFontSize.value(),
                             s.userFontBold.value(), s.userFontItalic.value(),
                             FromVbColor(s.userFontColor.value())};
    const std::optional<FontChoice> chosen = services_.ChooseFont(this, current);
    if (!chosen) return;
    s.userFontName.Set(ToCp1252(chosen->name));
    s.userFontSize.Set(chosen->size);
    s.userFontBold.Set(chosen->bold);
    s.userFontItalic.Set(chosen->italic);
    // A colour that is not valid is stored as 0. fontChanged is emitted only after the dialog is
    // accepted.
    s.userFontColor.Set(chosen->color.isValid() ? ToVbColor(chosen->color) : 0);
    emit fontChanged();
}

void Datetype::Command6_Click() {
    ResetDefaultFont(settings_);
    emit fontChanged();
}

void Datetype::VScroll1_Change() {
    // Goes through the box text, so the setting always equals what the box shows.
    Text1->setText(QString::number(VScroll1->value()));
    settings_.bootShowCount.Set(Text1->text().toInt());
}

void Datetype::VScroll2_Change() {
    Text2->setText(QString::number(VScroll2->value()));
    settings_.defaultPreviewDays.Set(Text2->text().toInt());
}

void Datetype::TickDateFormat(bool usa) {
    usaTicked_ = usa;
    mnuusa->setChecked(usa);
    mnuuk->setChecked(!usa);
}

// A new date format is written at once but read only at the next start.
void Datetype::mnuusa_Click() {
    // Triggering a checkable action flips its tick, so clicking the already ticked USA item would
    // untick it. TickDateFormat ticks it again, and the early return skips both the notice and the
    // write.
    const bool already = usaTicked_;
    TickDateFormat(true);
    if (already) return;
    services_.MessageBox(this, kRestartNotice, MsgButtons::OK, MsgIcon::Information);
    // Writes the file at once, including every other setting changed so far, and emits saved().
    CommandOne();
}

void Datetype::mnuuk_Click() {
    const bool already = !usaTicked_;
    TickDateFormat(false);
    if (already) return;
    services_.MessageBox(this, kRestartNotice, MsgButtons::OK, MsgIcon::Information);
    CommandOne();
}

void Datetype::CommandOne() {
    // usaTicked_ is passed beside the settings, so the ticked date format is the one written.
    // ReportWrite reports the outcome, and saved() follows whether or not the write succeeded.
    ReportWrite(services_, this, updateini(folder_.toStdString(), settings_, usaTicked_));
    viewchange_dt();
    emit saved();
}

void Datetype::Command4_Click() {
    CommandOne();
    close();
}

void Datetype::Command2_Click() {
    // Closes without writing the file, but choices made in this window stay set in memory.
    close();
}

bool Datetype::eventFilter(QObject* watched, QEvent* event) {
    // Frames are drawn on each paint event of the surface. The base filter's result is returned,
    // so the event still reaches the surface.
    if (watched == surface_ && event->type() == QEvent::Paint) PaintFrames();
    return QMainWindow::eventFilter(watched, event);
}

// The frames of the skin area and the lower area, and the lines dividing them.
void Datetype::PaintFrames() {
    QPainter painter(surface_);
    // A one-pixel pen in frameColour_ and no brush, so only outlines are drawn over the backdrop.
    painter.setPen(QPen(FromVbColor(frameColour_), 1));
    painter.setBrush(Qt::NoBrush);
    auto frame = [&painter](int left, int top, int width, int height) {
        // A one-pixel outline covers width + 1 pixels. Subtracting one keeps the right and bottom
        // edges inside the area.
        painter.drawRect(Twips(left), Twips(top), Twips(width) - 1, Twips(height) - 1);
    };
    auto line = [&painter](int x, int top, int bottom) {
        painter.drawLine(Twips(x), Twips(top), Twips(x), Twips(bottom));
    };
    // The two frames share their left edge and width. Line1 and Line2 split the lower frame into
    // three columns, and Line3 separates the skin grid from the custom skin.
    frame(75, 420, 8415, 2295);   // Shape6
    frame(75, 3180, 8415, 1395);  // Shape2
    line(2820, 3180, 4560);       // Line1
    line(5655, 3180, 4560);       // Line2
    line(6810, 420, 2715);        // Line3
}

}  // namespace vestrino
