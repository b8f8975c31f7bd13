// Skins after decorative styles: USA Flag, Egyptian, Art Deco and Wedgewood.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <utility>

#include "appearance/ui/skin_painters.h"

namespace vestrino::art {
namespace {

const QColor kFlagRed(191, 22, 52);
const QColor kFlagWhite(246, 246, 246);

// Stripes filling `area`, red first, with a ripple of light as in a waving flag.
void DrawStripes(QPainter& p, const QRectF& area, int count) {
    // Each stripe is drawn half a pixel taller than its share so fractional edges leave no seam;
    // even indices are red, so seven stripes give four red and three white.
    const double h = area.height() / count;
    for (int i = 0; i < count; ++i)
        p.fillRect(QRectF(area.left(), area.top() + i * h, area.width(), h + 0.5),
                   i % 2 == 0 ? kFlagRed : kFlagWhite);
    QLinearGradient ripple(area.left(), 0, area.right(), 0);
    // Stops alternate faint white and faint dark blue along x only; a width of 570 gives 6 waves
    // with 13 stops at twelfths, and the popup's 316 gives the minimum of 3.
    const int waves = std::max(3, static_cast<int>(area.width() / 90));
    for (int i = 0; i <= waves * 2; ++i)
        ripple.setColorAt(static_cast<double>(i) / (waves * 2),
                          i % 2 == 0 ? QColor(255, 255, 255, 34) : QColor(0, 0, 40, 46));
    p.fillRect(area, ripple);
}

// Relief in white jasper: a soft shadow below, then the white.
void Relief(QPainter& p, const QPainterPath& path, double s) {
    // The shadow is offset right and down and drawn first, so the white over it leaves only a rim.
    // The painter is left with no pen, which DrawCameos relies on when it fills its ground right
    // after.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 96, 90));
    p.drawPath(path.translated(0.8 * s, 1.1 * s));
    p.setBrush(QColor(245, 245, 255, 235));
    p.drawPath(path);
}

// Six circles of radius 0.42r sit 0.55r out at 60 degree steps, so neighbours overlap, and so does
// the 0.35r centre disc; simplified() unites them so the odd-even fill leaves no holes at the
// overlaps.
QPainterPath Rosette(QPointF c, double r) {
    QPainterPath rose;
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        rose.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.42, r * 0.42);
    }
    rose.addEllipse(c, r * 0.35, r * 0.35);
    return rose.simplified();
}

// The lotus reaches `h` up from `foot`: the side petal tips sit 0.42h out and 0.8h up, and the
// middle tip, drawn last over them, is at full height.
void DrawLotus(QPainter& p, QPointF foot, double h, double s) {
    const QColor lapis(38, 68, 140);
    const QColor turquoise(56, 150, 150);
    const QColor ink(60, 40, 20);
    p.setPen(QPen(ink, 0.8 * s));
    // Side petals, then the tall middle petal over them.
    for (double side : {-1.0, 1.0}) {
        QPainterPath petal;
        petal.moveTo(foot);
        petal.quadTo(foot + QPointF(side * h * 0.55, -h * 0.35),
                     foot + QPointF(side * h * 0.42, -h * 0.8));
        petal.quadTo(foot + QPointF(side * h * 0.12, -h * 0.45), foot);
        p.setBrush(lapis);
        p.drawPath(petal);
    }
    QPainterPath middle;
    middle.moveTo(foot);
    middle.quadTo(foot + QPointF(h * 0.28, -h * 0.55), foot + QPointF(0, -h));
    middle.quadTo(foot + QPointF(-h * 0.28, -h * 0.55), foot);
    p.setBrush(turquoise);
    p.drawPath(middle);
}

// The bud's ellipse is centred 0.6h up with a vertical radius of 0.2h, so it dips to 0.4h and
// overlaps the top of the stem at 0.45h.
void DrawBud(QPainter& p, QPointF foot, double h, double s) {
    p.setPen(QPen(QColor(60, 40, 20), 0.8 * s));
    p.drawLine(foot, foot + QPointF(0, -h * 0.45));
    p.setBrush(QColor(178, 84, 48));
    p.drawEllipse(foot + QPointF(0, -h * 0.6), h * 0.16, h * 0.2);
}

void DrawColumn(QPainter& p, double x, double w, double top, double bottom, double s) {
    const QColor ink(60, 40, 20);
    QLinearGradient shaft(x, 0, x + w, 0);
    shaft.setColorAt(0, QColor(214, 184, 118));
    shaft.setColorAt(0.45, QColor(246, 226, 170));
    shaft.setColorAt(1, QColor(196, 164, 100));
    p.setPen(QPen(ink, 0.8 * s));
    p.setBrush(shaft);
    p.drawRect(QRectF(x, top, w, bottom - top));
    p.setPen(QPen(QColor(150, 118, 60, 150), 0.8 * s));
    // Flutes fall at quarter widths, three for any width over 4 px, and start 14s down, below the
    // neck bands, which end at 12.4s.
    for (double fx = x + w / 4; fx < x + w - 1; fx += w / 4)
        p.drawLine(QPointF(fx, top + 14 * s), QPointF(fx, bottom - 10 * s));
    // Painted bands at the neck and the foot.
    const QColor bands[] = {QColor(38, 68, 140), QColor(178, 84, 48), QColor(200, 160, 60)};
    // Blue, red and gold bands, 2.4s high on a 3s pitch, run from the neck down and from the foot
    // up, so blue is outermost at both ends.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(bands[i]);
        p.drawRect(QRectF(x, top + (4 + i * 3) * s, w, 2.4 * s));
        p.drawRect(QRectF(x, bottom - (6 + i * 3) * s, w, 2.4 * s));
    }
}

}  // namespace

QImage PaintPatriotic(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(50, 50, 255));
    AddGrain(image, 4, 60, 60, 201);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Faint stars over the panel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 20));
    const double step = 38 * s;
    int row = 0;
    // The stars start inside the panel, with odd rows shifted half a step; they are drawn before
    // the stripes, so the foot stripes hide the ones that fall there.
    for (double y = L.Top() + step / 2; y < L.Height(); y += step, ++row)
        for (double x = (row % 2) * step / 2 + step / 2; x < L.Width(); x += step)
            p.drawPath(Star(QPointF(x, y), 5 * s, 2 * s, 5));

    const double rule = 3 * s;
    DrawStripes(p, QRectF(0, 0, L.Width(), L.Top() - rule), 7);
    DrawStripes(p, QRectF(0, L.Bottom() + rule, L.Width(), L.BottomBand() - rule), 4);
    p.fillRect(QRectF(0, L.Top() - rule, L.Width(), rule * 0.6), kFlagWhite);
    p.fillRect(QRectF(0, L.Bottom() + rule * 0.4, L.Width(), rule * 0.6), kFlagWhite);

    // The canton: a field of white stars at the head's left.
    const QRectF canton(0, 0, L.Left() + 80 * s, L.Top() - rule);
    p.fillRect(canton, QColor(28, 34, 120));
    p.setBrush(kFlagWhite);
    const int rows = 3;
    const double rowH = canton.height() / rows;
    for (int r = 0; r < rows; ++r) {
        const double starStep = 13 * s;
        for (double x = 7 * s + (r % 2) * starStep / 2; x < canton.width() - 4 * s; x += starStep)
            p.drawPath(Star(QPointF(x, rowH * (r + 0.5)), 3.6 * s, 1.45 * s, 5));
    }

    // Red and white pinstripes down the sides.
    for (double x : {L.Left() * 0.3, L.Width() - L.RightBand() * 0.3 - 3 * s}) {
        p.fillRect(QRectF(x, L.Top(), 3 * s, L.calm.height()), kFlagRed);
        p.fillRect(QRectF(x + 5 * s, L.Top(), 2 * s, L.calm.height()), kFlagWhite);
    }
    return image;
}

QImage PaintEgypt(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(240, 222, 173));
    // Cells of 150 by 2 and 2 by 150 stretch the noise into horizontal and vertical streaks; the
    // distinct seeds keep the layers unrelated.
    AddGrain(image, 4, 150, 2, 301);  // papyrus fibres both ways
    AddGrain(image, 4, 2, 150, 302);
    AddGrain(image, 3, 50, 50, 303);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lapis(38, 68, 140);
    const QColor gold(200, 160, 60);
    const QColor red(178, 84, 48);
    const QColor turquoise(56, 150, 150);
    const QColor ink(60, 40, 20);

    // The frieze along the head.
    p.fillRect(QRectF(0, 0, L.Width(), 4 * s), lapis);
    p.fillRect(QRectF(0, 4 * s, L.Width(), 1.5 * s), gold);
    // Blocks 7s wide on a 9s pitch leave 2s gaps and cycle through the four colours; the ink line
    // at Top - 4s sits 1s below them.
    const double blocksTop = L.Top() - 10 * s;
    const QColor blocks[] = {lapis, red, gold, turquoise};
    int b = 0;
    for (double x = 0; x < L.Width(); x += 9 * s, ++b)
        p.fillRect(QRectF(x, blocksTop, 7 * s, 5 * s), blocks[b % 4]);
    p.fillRect(QRectF(0, L.Top() - 4 * s, L.Width(), 1.2 * s), ink);
    // Flowers stand 1.5s above the blocks and are blocksTop - 9s tall, so every lotus tip lands
    // 7.5s from the top in any layout, just under the gold band, which ends at 5.5s.
    const double lotusH = blocksTop - 9 * s;
    int n = 0;
    for (double x = 12 * s; x < L.Width(); x += 14 * s, ++n) {
        const QPointF foot(x, blocksTop - 1.5 * s);
        if (n % 2 == 0)
            DrawLotus(p, foot, lotusH, s);
        else
            DrawBud(p, foot, lotusH, s);
    }

    // Zigzag border along the foot.
    const double zTop = L.Bottom() + 5 * s;
    const double zBottom = L.Height() - 5 * s;
    p.fillRect(QRectF(0, L.Bottom() + 2 * s, L.Width(), 1.2 * s), ink);
    p.fillRect(QRectF(0, L.Height() - 3 * s, L.Width(), 3 * s), lapis);
    // Main window: the teeth span 336 to 355, so each is 20.9 px wide. Downward triangles fill the
    // gaps between upward ones, and both sets alternate colours with n.
    const double tooth = (zBottom - zTop) * 1.1;
    n = 0;
    for (double x = 0; x < L.Width(); x += tooth, ++n) {
        QPolygonF up;
        up << QPointF(x, zBottom) << QPointF(x + tooth / 2, zTop) << QPointF(x + tooth, zBottom);
        p.setPen(QPen(ink, 0.7 * s));
        p.setBrush(n % 2 == 0 ? lapis : gold);
        p.drawPolygon(up);
        QPolygonF down;
        down << QPointF(x + tooth / 2, zTop) << QPointF(x + tooth, zBottom)
             << QPointF(x + tooth * 1.5, zTop);
        p.setBrush(n % 2 == 0 ? turquoise : red);
        p.drawPolygon(down);
    }

    // Columns in the side bands.
    const double colW = L.Left() * 0.5;
    DrawColumn(p, L.Left() * 0.25, colW, L.Top() + s, L.Bottom() - s, s);
    DrawColumn(p, L.Width() - L.RightBand() * 0.75, L.RightBand() * 0.5, L.Top() + s,
               L.Bottom() - s, s);
    return image;
}

namespace {

// Sunburst rising over a stepped base at the head's centre.
void DrawSunburst(QPainter& p, const Layout& L, const QColor& ink, const QColor& gold,
                  const QColor& silver) {
    const double s = L.Scale();
    // r = Top - 16s brings the ray ends to about 3s from the picture's top in any layout; in the
    // main window r is 28.
    const QPointF sun(L.Width() / 2.0, L.Top() - 13 * s);
    const double r = L.Top() - 16 * s;
    const int rays = 15;
    // In Qt's downward y, angles from pi to 2pi point up, so the 15 rays fan over the upper half;
    // the odd count makes both outer rays ink.
    for (int i = 0; i < rays; ++i) {
        const double a0 = std::numbers::pi + i * std::numbers::pi / rays;
        const double a1 = a0 + std::numbers::pi / rays;
        QPolygonF ray;
        ray << sun << sun + QPointF(std::cos(a0), std::sin(a0)) * r
            << sun + QPointF(std::cos(a1), std::sin(a1)) * r;
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 == 0 ? ink : gold);
        p.drawPolygon(ray);
    }
    p.setBrush(silver);
    p.setPen(QPen(ink, 1.0 * s));
    // Pie angles are sixteenths of a degree counter-clockwise from three o'clock, so this draws
    // the upper half disc.
    p.drawPie(QRectF(sun.x() - r * 0.38, sun.y() - r * 0.38, r * 0.76, r * 0.76), 0, 180 * 16);
    for (int step = 0; step < 3; ++step) {
        const double w = r * 2.4 + step * 22 * s;
        const double y = sun.y() + step * 3 * s;
        p.setBrush(step % 2 == 0 ? ink : gold);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(sun.x() - w / 2, y, w, 3 * s));
    }
}

}  // namespace

namespace {

// Stepped corners.
void DrawSteppedCorners(QPainter& p, const Layout& L, const QColor& ink, const QColor& gold) {
    const double s = L.Scale();
    for (int i = 0; i < 3; ++i) {
        p.setPen(i == 1 ? QPen(gold, 1.6 * s) : QPen(ink, 1.6 * s));
        // The insets are 4s, 9s and 14s with arms of 28s, 22s and 16s, and the middle bracket is
        // gold. Arms point inward, so at the top-right corner dx is negative and dy positive.
        const double d = (4 + i * 5) * s;
        const double len = 28 * s - i * 6 * s;
        const QPointF corners[] = {QPointF(d, d), QPointF(L.Width() - d, d),
                                   QPointF(d, L.Height() - d),
                                   QPointF(L.Width() - d, L.Height() - d)};
        for (const QPointF& c : corners) {
            const double dx = c.x() < L.Width() / 2.0 ? len : -len;
            const double dy = c.y() < L.Height() / 2.0 ? len : -len;
            p.drawLine(c, c + QPointF(dx, 0));
            p.drawLine(c, c + QPointF(0, dy));
        }
    }
}

}  // namespace

QImage PaintArtDeco(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(224, 224, 224));
    AddGrain(image, 2, 60, 60, 1001);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(28, 28, 32);
    const QColor gold(190, 154, 78);
    const QColor silver(160, 160, 166);

    // Fine pinstripes in the frame.
    p.save();
    // The clip keeps the 1 px lines, 5s apart, in the frame outside the panel; restore drops the
    // clip before the rest is drawn.
    p.setClipPath(BandPath(L));
    p.setPen(QPen(QColor(192, 192, 192), 1.0));
    for (double x = 2; x < L.Width(); x += 5 * s) p.drawLine(QPointF(x, 0), QPointF(x, L.Height()));
    p.restore();

    // Triple rules round the panel.
    p.setBrush(Qt::NoBrush);
    const QPen pens[] = {QPen(ink, 1.4 * s), QPen(gold, 1.4 * s), QPen(ink, 1.0 * s)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(pens[i]);
        const double d = (4 + i * 4) * s;
        p.drawRect(QRectF(L.calm).adjusted(-d, -d, d, d));
    }

    DrawSunburst(p, L, ink, gold, silver);

    DrawSteppedCorners(p, L, ink, gold);

    // Chevrons along the foot.
    const double mid = L.Height() - L.BottomBand() * 0.45;
    const double amp = L.BottomBand() * 0.2;
    for (const auto& [pen, shift] :
         {std::pair{QPen(ink, 1.4 * s), 0.0}, std::pair{QPen(gold, 1.4 * s), 4.0}}) {
        QPolygonF zig;
        int k = 0;
        for (double x = 40 * s; x <= L.Width() - 40 * s; x += 8 * s, ++k)
            zig << QPointF(x, mid + shift * s + (k % 2 == 0 ? -amp : amp));
        p.setPen(pen);
        p.drawPolyline(zig);
    }
    return image;
}

namespace {

// Garlands swagged between rosettes across the head.
void DrawGarlands(QPainter& p, const Layout& L) {
    const double s = L.Scale();
    const double anchorY = L.Top() * 0.24;
    const double dip = L.Top() * 0.62;
    // Main window: round(570 / 72) gives 8 swags, so span is 546 / 8 = 68.25. Each swag's two
    // curves share its anchors and bow to controls at 1.35 and 1.05 dip, making a crescent.
    const int swags = std::max(3, static_cast<int>(std::lround(L.Width() / (72 * s))));
    const double span = (L.Width() - 24 * s) / swags;
    QPainterPath garlands;
    for (int i = 0; i < swags; ++i) {
        const double x0 = 12 * s + i * span;
        const double x1 = x0 + span;
        QPainterPath swag;
        swag.moveTo(x0, anchorY);
        swag.quadTo((x0 + x1) / 2, dip * 1.35, x1, anchorY);
        swag.quadTo((x0 + x1) / 2, dip * 1.05, x0, anchorY);
        garlands.addPath(swag);
        // Leaves along the swag.
        for (double t = 0.15; t < 0.9; t += 0.14) {
            const double x = x0 + (x1 - x0) * t;
            const double y = anchorY + (dip * 1.2 - anchorY) * 4 * t * (1 - t) * 0.9;
            garlands.addEllipse(QPointF(x, y), 2.6 * s, 1.6 * s);
        }
    }
    // simplified() unites the leaves and swags so the odd-even fill leaves no holes where they
    // overlap; the rosettes then cover all swags + 1 anchors, from 12s to Width - 12s.
    Relief(p, garlands.simplified(), s);
    QPainterPath roses;
    for (int i = 0; i <= swags; ++i)
        roses.addPath(Rosette(QPointF(12 * s + i * span, anchorY), 5 * s));
    Relief(p, roses, s);
}

}  // namespace

namespace {

// Cameo medallions halfway down the sides.
void DrawCameos(QPainter& p, const Layout& L) {
    const double s = L.Scale();
    for (double x : {L.Left() * 0.5, L.Width() - L.RightBand() * 0.5}) {
        const QPointF c(x, L.Height() / 2.0);
        // The narrower band sets the size of both medallions, with rx 11.16 and ry about 15.6 in
        // the main window. The ground fills the ring's hole with no outline, since Relief left the
        // pen off.
        const double rx = std::min(L.Left(), L.RightBand()) * 0.36;
        const double ry = rx * 1.4;
        QPainterPath ring;
        ring.addEllipse(c, rx, ry);
        QPainterPath inside;
        inside.addEllipse(c, rx * 0.75, ry * 0.78);
        Relief(p, ring.subtracted(inside), s);
        p.setBrush(QColor(86, 112, 152));
        p.drawEllipse(c, rx * 0.75, ry * 0.78);
        Relief(p, Rosette(c, rx * 0.55), s);
    }
}

}  // namespace

QImage PaintWedgewood(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(113, 142, 178));
    // Only pixels whose hash falls under 0.35 get a speckle; the grain pass then covers every
    // pixel.
    AddSpeckle(image, 7, 0.35, 1301);  // matte stoneware
    AddGrain(image, 3, 60, 60, 1302);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Bead rows along the head and the foot, and down the sides.
    QPainterPath beads;
    // Beads 6s apart with a radius of 1.6s never touch, and one Relief casts every shadow before
    // any white.
    const double headBeads = L.Top() - 6 * s;
    const double footBeads = L.Bottom() + 6 * s;
    for (double x = 8 * s; x < L.Width() - 4 * s; x += 6 * s) {
        beads.addEllipse(QPointF(x, headBeads), 1.6 * s, 1.6 * s);
        beads.addEllipse(QPointF(x, footBeads), 1.6 * s, 1.6 * s);
    }
    for (double y = headBeads + 6 * s; y < footBeads - 3 * s; y += 6 * s) {
        beads.addEllipse(QPointF(L.Left() * 0.5, y), 1.6 * s, 1.6 * s);
        beads.addEllipse(QPointF(L.Width() - L.RightBand() * 0.5, y), 1.6 * s, 1.6 * s);
    }
    Relief(p, beads, s);

    DrawGarlands(p, L);

    // Egg-and-dart along the foot.
    QPainterPath eggs;
    // The eggs sit 0.45 of the way up from the bottom to the foot beads, at y 349.65 in the main
    // window. Each dart starts at x + 5.4s and is centred 6s along, halfway to the next egg.
    const double eggY = L.Height() - (L.Height() - footBeads) * 0.45;
    for (double x = 14 * s; x < L.Width() - 10 * s; x += 12 * s) {
        eggs.addEllipse(QPointF(x, eggY), 3.2 * s, L.BottomBand() * 0.2);
        eggs.addRect(
            QRectF(x + 5.4 * s, eggY - L.BottomBand() * 0.15, 1.2 * s, L.BottomBand() * 0.3));
    }
    Relief(p, eggs, s);

    DrawCameos(p, L);
    return image;
}

}  // namespace vestrino::art
