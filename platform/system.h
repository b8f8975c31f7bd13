#pragma once
// Start-up services of the system: the display check and fonts.

#include <QString>

namespace vestrino {

// True when a window can be shown; otherwise writes one line saying why.
bool DisplayAvailable();

// Maps the fonts the settings name but this system lacks to installed ones.
void InstallFontSubstitutes();

// The program's name, icon, fonts and a style that draws the skins' colours on every desktop.
void SetUpApplication();

}  // namespace vestrino
