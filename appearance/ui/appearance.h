#pragma once
// The one place that gives a window its look. A window lists its controls by the role their
// colours and font follow (AppearanceRoles) and calls these functions whenever the settings
// change:
//
//   ApplyColours(roles, settings);                             // fills
//   ApplyTextColours(roles, ContrastingTextColours(settings)); // black or white text on them
//   ApplyUserFont(roles, settings);                            // the user's font and colour
//
// The main window works the contrasting text colours out and keeps them in the program's
// AppearanceState; the other windows take them from there.

#include <QFont>
#include <QList>

#include "appearance/ui/appearance_state.h"

class QWidget;

namespace vestrino {

struct Settings;

struct AppearanceRoles {
    // Window faces: take the background colour as their own colour only.
    QList<QWidget*> faces;
    // Filled with the background colour, as are the controls on them that set no colour.
    QList<QWidget*> backgrounds;
    // Texts on the face; their text contrasts with the background colour.
    QList<QWidget*> captions;
    // Filled with the shapes colour; their text contrasts with it.
    QList<QWidget*> shapes;
    // Buttons and boxes filled with the buttons colour; their text contrasts with it.
    QList<QWidget*> buttons;
    // Text boxes that stay white whatever the colours.
    QList<QWidget*> whiteBoxes;
    // Controls that take the user's font and font colour.
    QList<QWidget*> userFont;
};

// Fills every control of the roles with the colours in effect.
void ApplyColours(const AppearanceRoles& roles, const Settings& settings);

// Black or white, whichever reads better on each of the three colours in effect.
AppearanceState ContrastingTextColours(const Settings& settings);

// Text colours of captions, shapes and buttons.
void ApplyTextColours(const AppearanceRoles& roles, const AppearanceState& text);

// The user's font, from the settings (a size that is not positive gives 8.25 points).
QFont UserFont(const Settings& settings);
// The user's font and font colour on every control of roles.userFont.
void ApplyUserFont(const AppearanceRoles& roles, const Settings& settings);

// A window's own colour only: the controls on it keep their system colours.
void SetFaceColour(QWidget* face, int colour);

}  // namespace vestrino
