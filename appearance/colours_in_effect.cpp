/*
 * Moves colours between the settings' custom fields and their in-effect fields. Custom colours are
 * read and masked to 24 bits. SkinColours picks either the skin's set or the custom set, and
 * SetColoursInEffect writes the three in-effect fields.
 */
#include "appearance/colours_in_effect.h"

namespace vestrino {

namespace {
Colour AsColour(int setting) {
    // The mask keeps only the 24 colour bits, so a setting of -1 becomes 0xFFFFFF.
    return static_cast<Colour>(setting) & kWhite;
}
}  // namespace

ColourSet CustomColours(const Settings& settings) {
    return {AsColour(settings.customBackgroundColor.value()),
            AsColour(settings.customShapesColor.value()),
            AsColour(settings.customButtonsColor.value())};
}

void SetColoursInEffect(Settings& settings, const ColourSet& colours) {
    settings.backgroundColor.Set(static_cast<int>(colours.background));
    settings.shapesColor.Set(static_cast<int>(colours.shapes));
    settings.buttonsColor.Set(static_cast<int>(colours.buttons));
}

bool SetSkinColoursInEffect(Settings& settings) {
    const std::optional<ColourSet> colours =
        SkinColours(settings.skinIndex.value(), CustomColours(settings));
    if (!colours) return false;
    SetColoursInEffect(settings, *colours);
    return true;
}

}  // namespace vestrino
