// The main window's look: the skin's picture and backdrop, the colours in effect, contrasting
// text, the user's font, and the placement of the controls that follows the font.

#include <QDir>
#include <QLabel>

#include "appearance/colours_in_effect.h"
#include "appearance/ui/skin_surface.h"
#include "calendar/ui/main_window.h"
#include "platform/button_pictures.h"
#include "platform/colors.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace vestrino {

namespace {

Colour AsColour(int setting) {
    return static_cast<Colour>(setting) & kWhite;
}

int YearLabelTop(double fontSize) {
    if (fontSize == 10) return 270;
    if (fontSize == 9) return 271;
    return 272;  // 8.25 and every other size
}

}  // namespace

void MainWindow::GroupByAppearance() {
    roles_.faces = {surface_};
    for (QPushButton* b : month->monthButtons) roles_.shapes << b;
    roles_.buttons = {search->searchBox, search->searchButton, browser->editButton,
                      entry->setButton,  entry->clearButton,   entry->typeList};
    roles_.whiteBoxes = {dayText, browser->browserDateBox, browser->browserTextBox};
    roles_.captions = {
        textTitle,          entry->daysValue,    entry->countCaption,   entry->countValue,
        entry->daysCaption, entry->previewValue, entry->previewCaption, month->yearLabel};
    for (QLabel* l : month->weekdayCaptions) roles_.captions << l;

    for (QPushButton* b : month->monthButtons) roles_.userFont << b;
    for (ClickLabel* l : month->dayCells) roles_.userFont << l;
    roles_.userFont << dayText << search->searchBox << browser->browserDateBox
                    << browser->browserTextBox << search->searchButton << browser->editButton
                    << entry->setButton << entry->clearButton << entry->typeList << textTitle
                    << entry->daysValue << entry->countCaption << entry->countValue
                    << entry->daysCaption << entry->previewValue << entry->previewCaption
                    << month->yearLabel;
    for (QLabel* l : month->weekdayCaptions) roles_.userFont << l;
}

void MainWindow::ApplyUserFont() {
    vestrino::ApplyUserFont(roles_, state_.settings);
}

void MainWindow::AppearanceChanged() {
    appearanceStale_ = true;
    surface_->update();
}

// The whole look again, as after a save: the skin's colours with their contrast, then the
// grid's own colours over the font colour (past days grey, the picked day and month red).
void MainWindow::ApplyWholeLook() {
    appearanceStale_ = false;
    ApplyAppearance();
    for (int i = 0; i < kGridCells; ++i) month->PaintCell(i);
    const Selection& sel = state_.selection;
    if (sel.SelectedCell >= 0) month->MarkPicked(sel.SelectedCell);
    state_.appearance.ShapesTextColor = ContrastingTextColours(state_.settings).ShapesTextColor;
    if (sel.SelectedMonth >= 1 && sel.SelectedMonth <= 12)
        month->ColourMonthButtons(sel.SelectedMonth - 1, state_.appearance.ShapesTextColor);
    ColourListing();
}

SkinSurface& MainWindow::skinSurface() {
    if (skinSurface_ == nullptr) skinSurface_ = new SkinSurface(surface_, month->gridFrame, this);
    return *skinSurface_;
}

void MainWindow::ApplyAppearance() {
    Settings& s = state_.settings;

    // The count rows' scroll bars and the year label sit by the font's size and name.
    int barTops[3] = {252, 267, 282};
    int yearTop = YearLabelTop(s.userFontSize.value());
    if (s.userFontName.value() == "Comic Sans MS") {
        yearTop -= 2;
        barTops[0] = 255;
        barTops[1] = 270;
        barTops[2] = 285;
    }
    entry->countBar->move(entry->countBar->x(), barTops[0]);
    entry->daysBar->move(entry->daysBar->x(), barTops[1]);
    entry->previewDaysBar->move(entry->previewDaysBar->x(), barTops[2]);
    month->yearLabel->move(month->yearLabel->x(), yearTop);

    bool pictureFailed = false;
    const int index = s.skinIndex.value();
    if (const Skin* skin = FindSkin(index)) {
        SetSkinColoursInEffect(s);
        ApplyColours();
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
    ApplyContrast();

    if (pictureFailed) {
        // SkinIndex stays, so the next application tries the file again.
        state_.services.MessageBox(this, QString::fromLatin1(kSkinPictureFailed), MsgButtons::OK,
                                   MsgIcon::None);
        SetColoursInEffect(s, CustomColours(s));
        ApplyColours();
        surface_->update();
        ApplyContrast();
    }
}

void MainWindow::ApplyColours() {
    const Settings& s = state_.settings;
    const int shapes = s.shapesColor.value();
    skinSurface().clearPicture();
    vestrino::ApplyColours(roles_, s);
    SetBackColor(search->searchFrame, s.buttonsColor.value());
    skinSurface().setBackdrop(BackdropFor(BackdropChange{}, AsColour(shapes)));
    for (QPushButton* b : month->monthButtons) SetTextColor(b, s.userFontColor.value());
    for (ActionButton* year : {month->nextYearButton, month->previousYearButton}) {
        SetBackColor(year, shapes);
        if (year->icon().isNull()) {
            year->setIcon(QIcon(YearArrowPicture(year == month->nextYearButton)));
            year->setIconSize(year->size() - QSize(4, 4));
        }
    }
    surface_->update();
}

// Contrasting text only while the user's font colour is black; a coloured font keeps its
// colour everywhere.
void MainWindow::ApplyContrast() {
    if (state_.settings.userFontColor.value() != 0) return;
    state_.appearance = ContrastingTextColours(state_.settings);
    ApplyTextColours(roles_, state_.appearance);
}

}  // namespace vestrino
