/*
 * Applies colours, contrasting text colours and the user's font to the controls a window groups by
 * role. Colours are read from the settings' in-effect fields as integers and are masked to 24 bits
 * only where the contrast rule needs a Colour.
 */
#include "appearance/ui/appearance.h"

#include <QWidget>

#include "appearance/colour.h"
#include "platform/colors.h"
#include "store/settings.h"

namespace vestrino {

namespace {
int Contrast(int colour) {
    // The mask means textcontrast sees only the red, green and blue parts, whatever higher bits
    // the setting holds.
    return static_cast<int>(textcontrast(static_cast<Colour>(colour) & kWhite));
}
}  // namespace

void SetFaceColour(QWidget* face, int colour) {
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, FromVbColor(colour));
    face->setPalette(palette);
    // Without auto-fill a plain widget does not paint its Window colour, so the palette change
    // would not show.
    face->setAutoFillBackground(true);
}

void ApplyColours(const AppearanceRoles& roles, const Settings& settings) {
    for (QWidget* w : roles.faces) SetFaceColour(w, settings.backgroundColor.value());
    for (QWidget* w : roles.backgrounds) SetBackColor(w, settings.backgroundColor.value());
    for (QWidget* w : roles.shapes) SetBackColor(w, settings.shapesColor.value());
    for (QWidget* w : roles.buttons) SetBackColor(w, settings.buttonsColor.value());
    for (QWidget* w : roles.whiteBoxes) SetBackColor(w, static_cast<int>(kWhite));
}

AppearanceState ContrastingTextColours(const Settings& settings) {
    return {Contrast(settings.backgroundColor.value()), Contrast(settings.shapesColor.value()),
            Contrast(settings.buttonsColor.value())};
}

void ApplyTextColours(const AppearanceRoles& roles, const AppearanceState& text) {
    for (QWidget* w : roles.captions) SetTextColor(w, text.BackgroundTextColor);
    for (QWidget* w : roles.shapes) {
        SetTextColor(w, text.ShapesTextColor);
        // Each shapes control is asked to repaint so the new text colour is drawn.
        w->update();
    }
    for (QWidget* w : roles.buttons) SetTextColor(w, text.ButtonsTextColor);
}

QFont UserFont(const Settings& settings) {
    QFont font(FromCp1252(settings.userFontName.value()));
    const double size = settings.userFontSize.value();
    // A size of 0 or less falls back to 8.25 points.
    font.setPointSizeF(size > 0 ? size : 8.25);
    font.setBold(settings.userFontBold.value());
    font.setItalic(settings.userFontItalic.value());
    return font;
}

void ApplyUserFont(const AppearanceRoles& roles, const Settings& settings) {
    const QFont font = UserFont(settings);
    for (QWidget* w : roles.userFont) {
        w->setFont(font);
        SetTextColor(w, settings.userFontColor.value());
    }
}

}  // namespace vestrino
