#pragma once
// The three colours in effect (background, shapes, buttons) as the settings hold them: the
// chosen skin's, or the custom colours.

#include "appearance/skins.h"
#include "store/settings.h"

namespace vestrino {

// Shown when a skin's picture is missing or unreadable; the custom colours take over.
inline constexpr char kSkinPictureFailed[] =
    "Skin file not found or is corrupted.  Reverting to custom colors";

// The custom colours of the settings, each kept to the 24 colour bits.
ColourSet CustomColours(const Settings& settings);

// Sets the colours in effect, as the program's own numbers.
void SetColoursInEffect(Settings& settings, const ColourSet& colours);

// Sets the colours of the chosen skin in effect; false, with nothing changed, when the skin
// index is outside the skins.
bool SetSkinColoursInEffect(Settings& settings);

}  // namespace vestrino
