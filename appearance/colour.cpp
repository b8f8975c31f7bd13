#include "appearance/colour.h"

#include <cstdlib>

namespace vestrino {

Colour textcontrast(Colour background) {
    const long long b = background / 65536;
    const long long g = background % 65536 / 256;
    const long long r = background % 256;
    // Largest and smallest of the three without comparisons; both sums are exact multiples
    // of 4.
    const long long rg = std::llabs(r - g);
    const long long max = (r + g + rg + 2 * b + std::llabs(r + g + rg - 2 * b)) / 4;
    const long long min = (r + g + 2 * b - rg - std::llabs(r + g - rg - 2 * b)) / 4;
    const double lightness = static_cast<double>(max + min) / 2.0;
    return lightness >= 128.0 ? kBlack : kWhite;
}

}  // namespace vestrino
