#pragma once
// One drawing per skin, each for either window's layout.

#include <QImage>
#include <cstdint>
#include <vector>

#include "appearance/ui/skin_art_tools.h"

namespace vestrino::art {

QImage PaintShadow(const Layout& layout);
QImage PaintPatriotic(const Layout& layout);
QImage PaintEgypt(const Layout& layout);
QImage PaintBullion(const Layout& layout);
QImage PaintGreenScene(const Layout& layout);
QImage PaintIceBlue(const Layout& layout);
QImage PaintSlate(const Layout& layout);
QImage PaintLeather(const Layout& layout);
QImage PaintArtDeco(const Layout& layout);
QImage PaintCandyApple(const Layout& layout);
QImage PaintGoldBorder(const Layout& layout);
QImage PaintWedgewood(const Layout& layout);
QImage PaintMachine(const Layout& layout);
QImage PaintWhiteNight(const Layout& layout);

// The desert is a metafile: the whole file's bytes.
std::vector<std::uint8_t> DrawDesertMetafile(const Layout& layout);

}  // namespace vestrino::art
