/*
 * Gives the calendar's main window its look. viewchange_cal is the entry point: it moves the count
 * bars and year label to suit the font, puts the skin's colours in effect and paints them through
 * colorformat_cal. It then lays the skin's backdrop and picture over the grid and derives the text
 * colours in autocontrast_cal, storing them in the shared AppearanceState that other windows read.
 */
#include <QDir>
#include <QFrame>
#include <QLabel>

#include "appearance/colour.h"
#include "appearance/colours_in_effect.h"
#include "appearance/skins.h"
#include "appearance/ui/datetype.h"
#include "appearance/ui/skin_surface.h"
#include "calendar/ui/cal.h"
#include "platform/button_pictures.h"
#include "platform/colors.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace vestrino {

namespace {

int AsSetting(Colour colour) {
    return static_cast<int>(colour);
}
// Only the low 24 bits survive, so a negative setting such as -1 becomes white.
Colour AsColour(int setting) {
    return static_cast<Colour>(setting) & kWhite;
}

// The window's own colour only: the controls on it keep their system colours.
void SetWindowColour(QWidget* widget, int color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, FromVbColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

int YearLabelTop(double fontSize) {
    // Larger sizes sit the label a pixel higher each, so 10 gives 270 and 9 gives 271.
    if (fontSize == 10) return 270;
    if (fontSize == 9) return 271;
    return 272;  // 8.25 and every other size
}

}  // namespace

// Every control of the main window whose font and text colour follow the settings.
void Cal::ApplyUserFont() {
    const Settings& s = state_.settings;
    QFont font(FromCp1252(s.userFontName.value()));
    font.setPointSizeF(s.userFontSize.value());
    font.setBold(s.userFontBold.value());
    font.setItalic(s.userFontItalic.value());
    // Gathers every control array and single control into one list so each gets the same font and
    // colour.
    QList<QWidget*> members;
    for (auto* b : Command1) members << b;
    for (auto* l : Label1) members << l;
    members << Text1 << Text2 << Text4 << Text5 << Command2 << Command3 << Command4 << Command5
            << Combo1 << Label4 << Label5 << Label6 << Label7 << Label9 << Label10 << Label11
            << Label12;
    for (auto* l : Label2) members << l;
    for (QWidget* w : members) {
        w->setFont(font);
        SetTextColor(w, s.userFontColor.value());
    }
}

SkinSurface& Cal::skinSurface() {
    // Created on first use; every later call returns the same object.
    if (skinSurface_ == nullptr) skinSurface_ = new SkinSurface(surface_, Shape1, this);
    return *skinSurface_;
}

void Cal::viewchange_cal() {
    Settings& s = state_.settings;

    // The count rows' scroll bars and the year label sit by the font's size and name.
    int barTops[3] = {252, 267, 282};
    int yearTop = YearLabelTop(s.userFontSize.value());
    // Under Comic Sans MS the label moves up 2 and each bar down 3; at size 9 that gives a year
    // top of 269 and bars at 255, 270 and 285.
    if (s.userFontName.value() == "Comic Sans MS") {
        yearTop -= 2;
        barTops[0] = 255;
        barTops[1] = 270;
        barTops[2] = 285;
    }
    HScroll1->move(HScroll1->x(), barTops[0]);
    HScroll3->move(HScroll3->x(), barTops[1]);
    HScroll4->move(HScroll4->x(), barTops[2]);
    Label12->move(Label12->x(), yearTop);

    bool pictureFailed = false;
    const int index = s.skinIndex.value();
    if (const Skin* skin = FindSkin(index)) {
        // FindSkin has already accepted the index, so SkinColours returns a value here.
        SetColoursInEffect(s, *SkinColours(index, CustomColours(s)));
        // colorformat_cal clears the picture and resets the backdrop, so the skin's own backdrop
        // and picture must be set after it; the custom skin keeps the reset look.
        colorformat_cal();
        if (index != kCustomSkin) {
            skinSurface().setBackdrop(BackdropFor(skin->backdrop, AsColour(s.shapesColor.value())));
            QPixmap picture;
            const QString path =
                QDir(state_.folder).filePath(QString::fromLatin1(skin->mainPicture));
            if (LoadPictureChecked(path, picture) == PictureLoad::Loaded)
                skinSurface().setPicture(picture);
            else
                pictureFailed = true;
        }
    }
    surface_->update();
    autocontrast_cal();

    // The message appears after the skin's colours are already painted, and the custom colours
    // then replace them.
    if (pictureFailed) {
        // SkinIndex stays, so the next application tries the file again.
        state_.services.MessageBox(this, QString::fromLatin1(kSkinPictureFailed), MsgButtons::OK, MsgIcon::None);
        SetColoursInEffect(s, CustomColours(s));
        colorformat_cal();
        surface_->update();
        autocontrast_cal();
    }
}

void Cal::colorformat_cal() {
    const Settings& s = state_.settings;
    const int background = s.backgroundColor.value();
    const int shapes = s.shapesColor.value();
    const int buttons = s.buttonsColor.value();

    // Each call starts from a bare surface: no picture, and the backdrop reset to filled and
    // bordered in the shapes colour, width 2.
    skinSurface().clearPicture();
    SetWindowColour(surface_, background);
    skinSurface().setBackdrop(BackdropFor(BackdropChange{}, AsColour(shapes)));
    for (QWidget* w : QList<QWidget*>{Text2, Text3, Command2, Command3, Command4, Command5, Combo1})
        SetBackColor(w, buttons);
    for (QWidget* w : QList<QWidget*>{Text1, Text4, Text5}) SetBackColor(w, AsSetting(kWhite));
    for (QPushButton* month : Command1) {
        SetBackColor(month, shapes);
        SetTextColor(month, s.userFontColor.value());
    }
    // Year arrows get their picture only once, sized 4 pixels under the button each way; later
    // calls keep it.
    for (ActionButton* year : {Command6, Command7}) {
        SetBackColor(year, shapes);
        if (year->icon().isNull()) {
            year->setIcon(QIcon(YearArrowPicture(year == Command6)));
            year->setIconSize(year->size() - QSize(4, 4));
        }
    }
    surface_->update();
}

void Cal::autocontrast_cal() {
    const Settings& s = state_.settings;
    // Any non-zero font colour wins, leaving the text colours and AppearanceState as they were;
    // only 0 turns on automatic contrast.
    if (s.userFontColor.value() != 0) return;
    AppearanceState& a = state_.appearance;

    a.BackgroundTextColor = AsSetting(textcontrast(AsColour(s.backgroundColor.value())));
    for (QLabel* label : {Label4, Label5, Label6, Label7, Label9, Label10, Label11, Label12})
        SetTextColor(label, a.BackgroundTextColor);
    for (QLabel* label : Label2) SetTextColor(label, a.BackgroundTextColor);

    a.ShapesTextColor = AsSetting(textcontrast(AsColour(s.shapesColor.value())));
    for (QPushButton* month : Command1) {
        SetTextColor(month, a.ShapesTextColor);
        month->update();
    }

    a.ButtonsTextColor = AsSetting(textcontrast(AsColour(s.buttonsColor.value())));
    for (QWidget* w : QList<QWidget*>{Text2, Command2, Command3, Command4, Command5, Combo1})
        SetTextColor(w, a.ButtonsTextColor);
}

void Cal::mnuConfig_Click() {
    // Only one window at a time: a visible one is brought forward, otherwise a new one is built
    // and deleted on close.
    if (DatetypeWindow != nullptr && DatetypeWindow->isVisible()) {
        DatetypeWindow->raise();
        DatetypeWindow->activateWindow();
        return;
    }
    DatetypeWindow =
        new Datetype(state_.settings, state_.appearance, state_.services, state_.folder, this);
    DatetypeWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(DatetypeWindow, &Datetype::fontChanged, this, &Cal::ApplyUserFont);
    connect(DatetypeWindow, &Datetype::saved, this, [this] {
        viewchange_cal();
        const Selection& sel = state_.selection;
        Fill_Box(sel.SelectedMonth, sel.SelectedYear, sel.SelectedDay);
        // SelectedMonth counts from 1 and the month buttons from 0, so March (3) clicks button 2.
        Command1_Click(sel.SelectedMonth - 1);
    });
    DatetypeWindow->show();
}

}  // namespace vestrino
