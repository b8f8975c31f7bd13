/*
 * Holds the sixteen skins in a constant table and answers lookups on it. FindSkin checks an index
 * against the table's bounds. SkinColours returns either the table's colours or the caller's
 * custom set. BackdropFor starts from the reset defaults and applies a skin's backdrop change to
 * give the finished grid backdrop.
 */
#include "appearance/skins.h"

namespace vestrino {
namespace {

// kUnchanged keeps the reset backdrop, kThinBlack swaps in a black border of width 1, kFillOff
// drops the fill, and kBare drops both fill and border.
constexpr BackdropChange kUnchanged{};
constexpr BackdropChange kThinBlack{true, false, false};
constexpr BackdropChange kFillOff{false, true, false};
constexpr BackdropChange kBare{false, true, true};

// Gives one colour to all three roles, for skins whose background, shapes and buttons match.
constexpr ColourSet Same(Colour c) {
    return {c, c, c};
}

// A skin's position in this table is the index stored in the settings. So entry 5 must stay the
// custom skin (kCustomSkin), and the configuration window's button grid maps cells to these
// positions.
constexpr std::array<Skin, kSkinCount> kSkins{{
    {"Vestrino",
     {Rgb(151, 150, 152), Rgb(81, 80, 82), Rgb(81, 80, 82)},
     kThinBlack,
     "vn shadow.jpg",
     "vn shadow_reminder.jpg"},
    {"USA Flag",
     {Rgb(50, 50, 255), Rgb(225, 225, 225), Rgb(225, 225, 225)},
     kFillOff,
     "patriotic.jpg",
     "patriotic_reminder.jpg"},
    {"Desert Blue",
     {Rgb(50, 170, 250), Rgb(222, 195, 152), Rgb(225, 190, 160)},
     kFillOff,
     "bluedesert.wmf",
     "bluedesert_reminder.wmf"},
    {"Egyptian",
     {Rgb(240, 222, 173), Rgb(236, 208, 140), Rgb(236, 208, 140)},
     kFillOff,
     "egypt.bmp",
     "egypt_reminder.bmp"},
    {"Bullion", Same(Rgb(214, 183, 101)), kBare, "bullion.jpg", "bullion_reminder.jpg"},
    {"Custom Colors Click Each Box", {}, kUnchanged, "", ""},
    {"Green Scene",
     {Rgb(0, 160, 0), Rgb(155, 226, 147), Rgb(155, 226, 147)},
     kUnchanged,
     "greenscheme.bmp",
     "greenscheme_reminder.bmp"},
    {"Ice Blue",
     {Rgb(79, 92, 131), Rgb(223, 226, 236), Rgb(125, 138, 177)},
     kUnchanged,
     "icebluescheme.bmp",
     "icebluescheme_reminder.bmp"},
    {"Slate",
     {Rgb(120, 133, 134), Rgb(210, 214, 214), Rgb(210, 214, 214)},
     kFillOff,
     "slate.bmp",
     "slate_reminder.bmp"},
    {"Leather",
     {Rgb(246, 202, 104), Rgb(135, 70, 2), Rgb(207, 122, 7)},
     kUnchanged,
     "leather.bmp",
     "leather_reminder.bmp"},
    {"Art Deco",
     {Rgb(224, 224, 224), Rgb(192, 192, 192), Rgb(192, 192, 192)},
     kBare,
     "art_deco.bmp",
     "art_deco_reminder.bmp"},
    {"Candy Apple", Same(Rgb(157, 27, 27)), kBare, "candy_apple.bmp", "candy_apple_reminder.bmp"},
    {"Gold Border",
     {Rgb(59, 58, 28), Rgb(213, 165, 73), Rgb(213, 165, 73)},
     kFillOff,
     "gold_border.bmp",
     "gold_border_reminder.bmp"},
    {"Wedgewood",
     {Rgb(113, 142, 178), Rgb(245, 245, 255), Rgb(245, 245, 255)},
     kFillOff,
     "wedgewood.bmp",
     "wedgewood_reminder.bmp"},
    {"Machine",
     {Rgb(150, 75, 50), Rgb(200, 100, 69), Rgb(200, 100, 69)},
     kUnchanged,
     "machine.bmp",
     "machine_reminder.bmp"},
    {"White Night", Same(Rgb(85, 104, 120)), kFillOff, "white night.bmp",
     "white night_reminder.bmp"},
}};

}  // namespace

const std::array<Skin, kSkinCount>& Skins() {
    return kSkins;
}

const Skin* FindSkin(int index) {
    if (index < 0 || index >= kSkinCount) return nullptr;
    return &kSkins[static_cast<size_t>(index)];
}

std::optional<ColourSet> SkinColours(int index, const ColourSet& custom) {
    const Skin* skin = FindSkin(index);
    if (skin == nullptr) return std::nullopt;
    // The custom skin's own colours are all zero, so index 5 returns the caller's custom set
    // instead.
    return index == kCustomSkin ? custom : skin->colours;
}

Backdrop BackdropFor(const BackdropChange& change, Colour shapes) {
    Backdrop backdrop;
    backdrop.fillColour = shapes;
    backdrop.borderColour = shapes;
    // Fill and border both start in the shapes colour with Backdrop's defaults (filled, bordered,
    // width 2). Each flag then alters only its own part, so kBare gives a backdrop with neither
    // fill nor border.
    if (change.thinBlackBorder) {
        backdrop.borderColour = kBlack;
        backdrop.borderWidth = 1;
    }
    if (change.fillOff) backdrop.filled = false;
    if (change.noBorder) backdrop.bordered = false;
    return backdrop;
}

}  // namespace vestrino
