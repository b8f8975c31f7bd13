#pragma once
// Fixed colours of the day cells and the listing (red + 256 green + 65536 blue).

#include "appearance/colour.h"

namespace vestrino {

inline constexpr int kDayBack = static_cast<int>(Rgb(255, 255, 255));
inline constexpr int kMarkedDayBack = static_cast<int>(Rgb(192, 192, 192));  // a day with lines
inline constexpr int kPastDayText = static_cast<int>(Rgb(96, 96, 96));
inline constexpr int kPickedText = static_cast<int>(Rgb(255, 0, 0));

}  // namespace vestrino
