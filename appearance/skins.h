#pragma once
// The sixteen skins: captions, colours, grid backdrop and picture files.

#include <array>
#include <optional>
#include <string_view>

#include "appearance/colour.h"

namespace vestrino {

inline constexpr int kSkinCount = 16;
inline constexpr int kCustomSkin = 5;  // "Custom Colors Click Each Box"

struct ColourSet {
    Colour background = 0;
    Colour shapes = 0;
    Colour buttons = 0;
    bool operator==(const ColourSet&) const = default;
};

// What a skin changes on the grid backdrop after it is reset (filled and bordered in the
// Shapes colour, border width 2).
struct BackdropChange {
    bool thinBlackBorder = false;  // black border of width 1
    bool fillOff = false;
    bool noBorder = false;
};

struct Skin {
    std::string_view caption;
    ColourSet colours;  // unused by the custom skin, which takes the custom colours
    BackdropChange backdrop;
    // Pictures behind the main window and behind the pop-up, looked up by bare name. Empty
    // for the custom skin: the main window's picture is cleared, the pop-up's left as it is.
    std::string_view mainPicture;
    std::string_view popupPicture;
};

const std::array<Skin, kSkinCount>& Skins();

// The skin of `index`, or nullptr for an index outside 0..15.
const Skin* FindSkin(int index);

// The three colours in effect under skin `index`; none for an index outside 0..15, which
// leaves the colours as they are.
std::optional<ColourSet> SkinColours(int index, const ColourSet& custom);

// The grid backdrop as a skin leaves it.
struct Backdrop {
    bool filled = true;
    bool bordered = true;
    Colour fillColour = 0;
    Colour borderColour = 0;
    int borderWidth = 2;
};
Backdrop BackdropFor(const BackdropChange& change, Colour shapes);

}  // namespace vestrino
