#pragma once
// Text colours derived from the three colours in effect (black or white, by the contrast rule).

namespace vestrino {

struct AppearanceState {
    int BackgroundTextColor = 0;
    int ShapesTextColor = 0;
    int ButtonsTextColor = 0;
};

}  // namespace vestrino
