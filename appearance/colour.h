#pragma once
// Colours as the settings hold them: red + 256 x green + 65536 x blue.

#include <cstdint>

namespace vestrino {

using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = 0xFFFFFF;

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c % 256);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>(c % 65536 / 256);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>(c / 65536);
}

// Black or white, whichever reads better on `background`: black when the lightness (the
// mean of the largest and the smallest component) is 128 or more.
Colour textcontrast(Colour background);

}  // namespace vestrino
