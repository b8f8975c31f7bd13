/*
 * Supplies the shared drawing toolkit for the skin painters: two fixed window layouts, a position
 * hash with smooth noise built on it, colour blending, and passes that alter a canvas's pixels in
 * place. Canvas makes a 32-bit RGB image, and AddGrain and AddSpeckle read its scanlines as QRgb,
 * so they expect that format. The path builders return QPainterPaths for callers to fill, stroke
 * or clip with, and only Gear sets its own fill rule.
 */
#include "appearance/ui/skin_art_tools.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vestrino::art {
namespace {

int Clamp255(int v) {
    return std::clamp(v, 0, 255);
}

// 3t² - 2t³ has zero slope at 0 and 1, so noise cells join without creases; t = 0.25 gives
// 0.15625.
double SmoothStep(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

Layout MainWindowLayout() {
    // The calm left edge of 31 makes Scale 1.0 here, with bands of 31 at the sides, 44 at the top
    // and 29 at the foot; the popup's 22 gives about 0.71.
    return {QSize(570, 360), QRect(31, 44, 508, 287)};
}

Layout PopupLayout() {
    return {QSize(316, 200), QRect(22, 33, 272, 150)};
}

double Hash01(int x, int y, std::uint32_t seed) {
    // The seed and coordinates are mixed by multiplies, a rotate and xor-shifts; the low 24 bits
    // over 2^24 give a value in [0, 1).
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double ValueNoise(double x, double y, double cellX, double cellY, std::uint32_t seed) {
    // cellX and cellY must be non-zero. The four corner hashes of the cell are blended bilinearly
    // with smoothed weights, so the result stays in [0, 1).
    const double fx = x / cellX;
    const double fy = y / cellY;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double tx = SmoothStep(fx - ix);
    const double ty = SmoothStep(fy - iy);
    const double a = Hash01(ix, iy, seed);
    const double b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed);
    const double d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Each channel, alpha included, is interpolated, rounded and clamped, so t outside 0..1
    // extrapolates only to the channel limits; 0 to 255 at t = 0.5 gives 128.
    auto lerp = [t](int x, int y) {
        return Clamp255(static_cast<int>(std::lround(x + (y - x) * t)));
    };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Lighter(const QColor& c, int amount) {
    return QColor(Clamp255(c.red() + amount), Clamp255(c.green() + amount),
                  Clamp255(c.blue() + amount), c.alpha());
}

QImage Canvas(const Layout& layout, const QColor& base) {
    QImage image(layout.size, QImage::Format_RGB32);
    image.fill(base);
    return image;
}

void AddGrain(QImage& image, int amplitude, double cellX, double cellY, std::uint32_t seed) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Two octaves: broad clouds plus finer detail.
            const double n = 0.65 * ValueNoise(x, y, cellX, cellY, seed) +
                             0.35 * ValueNoise(x, y, cellX / 3, cellY / 3, seed + 1);
            // The finer octave uses cells a third the size and seed + 1. The weights sum to 1, so
            // d runs from -amplitude to +amplitude: amplitude 4 with n = 0.8 gives 2.4, rounded to
            // 2.
            const int d = static_cast<int>(std::lround((n - 0.5) * 2 * amplitude));
            const QRgb p = line[x];
            line[x] = qRgb(Clamp255(qRed(p) + d), Clamp255(qGreen(p) + d), Clamp255(qBlue(p) + d));
        }
    }
}

void AddSpeckle(QImage& image, int amplitude, double density, std::uint32_t seed) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The first hash picks the pixels, and a second one with seed + 7 sets the shift,
            // which can darken as well as brighten.
            if (Hash01(x, y, seed) >= density) continue;
            const int d =
                static_cast<int>(std::lround((Hash01(x, y, seed + 7) - 0.5) * 2 * amplitude));
            const QRgb p = line[x];
            line[x] = qRgb(Clamp255(qRed(p) + d), Clamp255(qGreen(p) + d), Clamp255(qBlue(p) + d));
        }
    }
}

QPainterPath BandPath(const Layout& layout, double inset) {
    QPainterPath band;
    band.addRect(QRectF(QPointF(0, 0), QSizeF(layout.size)));
    QPainterPath calm;
    calm.addRect(QRectF(layout.calm).adjusted(-inset, -inset, inset, inset));
    return band.subtracted(calm);
}

void InnerGlow(QPainter& painter, const QRectF& rect, double width, const QColor& color) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor clear = color;
    clear.setAlpha(0);
    const QRectF r = rect;
    // Four edge strips, each a gradient from the edge inwards.
    struct Strip {
        QRectF area;
        QPointF from;
        QPointF to;
    };
    // Each strip fades from `color` at its edge to zero alpha `width` inside; at the corners two
    // strips overlap, so the glow is stronger there.
    const Strip strips[] = {
        {QRectF(r.left(), r.top(), r.width(), width), r.topLeft(), r.topLeft() + QPointF(0, width)},
        {QRectF(r.left(), r.bottom() - width, r.width(), width), r.bottomLeft(),
         r.bottomLeft() - QPointF(0, width)},
        {QRectF(r.left(), r.top(), width, r.height()), r.topLeft(),
         r.topLeft() + QPointF(width, 0)},
        {QRectF(r.right() - width, r.top(), width, r.height()), r.topRight(),
         r.topRight() - QPointF(width, 0)},
    };
    for (const Strip& s : strips) {
        QLinearGradient g(s.from, s.to);
        g.setColorAt(0, color);
        g.setColorAt(1, clear);
        painter.fillRect(s.area, g);
    }
    painter.restore();
}

void Bevel(QPainter& painter, const QRectF& rect, double width, const QColor& light,
           const QColor& dark) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const QRectF r = rect;
    QPolygonF topLeft;
    // The two polygons share the mitre edges running from the top-right and bottom-left corners to
    // their inset points, so together they form a full frame `width` deep.
    topLeft << r.bottomLeft() << r.topLeft() << r.topRight()
            << r.topRight() + QPointF(-width, width) << r.topLeft() + QPointF(width, width)
            << r.bottomLeft() + QPointF(width, -width);
    QPolygonF bottomRight;
    bottomRight << r.bottomLeft() << r.bottomRight() << r.topRight()
                << r.topRight() + QPointF(-width, width)
                << r.bottomRight() + QPointF(-width, -width)
                << r.bottomLeft() + QPointF(width, -width);
    painter.setBrush(light);
    painter.drawPolygon(topLeft);
    painter.setBrush(dark);
    painter.drawPolygon(bottomRight);
    painter.restore();
}

QPainterPath Star(QPointF center, double outer, double inner, int points, double turn) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Vertices alternate outer and inner radii every pi/points, starting straight up in Qt's
        // downward y and turned by `turn`; five points give ten vertices 36 degrees apart.
        const double angle = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p = center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

QPainterPath Gear(QPointF center, double outer, double inner, int teeth, double hole) {
    QPainterPath gear;
    const double step = 2 * std::numbers::pi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        // Each tooth: rise, flat top, fall, flat root.
        const double corners[] = {a, a + step * 0.12, a + step * 0.42, a + step * 0.54};
        const double radii[] = {inner, outer, outer, inner};
        for (int k = 0; k < 4; ++k) {
            const QPointF p =
                center + QPointF(radii[k] * std::cos(corners[k]), radii[k] * std::sin(corners[k]));
            if (i == 0 && k == 0)
                gear.moveTo(p);
            else
                gear.lineTo(p);
        }
    }
    gear.closeSubpath();
    if (hole > 0) gear.addEllipse(center, hole, hole);
    // Odd-even fill turns the hole inside the outline into a cut-out; a `hole` of zero or less
    // leaves the gear solid.
    gear.setFillRule(Qt::OddEvenFill);
    return gear;
}

QPainterPath Snowflake(QPointF center, double radius) {
    QPainterPath flake;
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * std::numbers::pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        flake.moveTo(center);
        flake.lineTo(center + dir * radius);
        // Two pairs of side branches on each arm.
        for (double along : {0.45, 0.72}) {
            const QPointF base = center + dir * (radius * along);
            // Branches leave at 45 and 72 percent of the arm, 0.32r and 0.22r long, angled 45
            // degrees to each side; the path is only open lines, so it shows only when stroked.
            const double len = radius * (along < 0.5 ? 0.32 : 0.22);
            for (double side : {-1.0, 1.0}) {
                const double b = a + side * std::numbers::pi / 4;
                flake.moveTo(base);
                flake.lineTo(base + QPointF(std::cos(b), std::sin(b)) * len);
            }
        }
    }
    return flake;
}

}  // namespace vestrino::art
