#pragma once
// Drawing helpers shared by the skin pictures. All randomness is a fixed hash of the
// pixel position, so every run draws the same pictures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <cstdint>

namespace vestrino::art {

// Where a window's controls sit on its picture: decoration goes outside `calm`.
struct Layout {
    QSize size;
    QRect calm;

    int Width() const { return size.width(); }
    int Height() const { return size.height(); }
    int Top() const { return calm.top(); }                     // height of the top band
    int Left() const { return calm.left(); }                   // width of the left band
    int Right() const { return calm.left() + calm.width(); }   // first column past calm
    int Bottom() const { return calm.top() + calm.height(); }  // first row past calm
    int RightBand() const { return Width() - Right(); }
    int BottomBand() const { return Height() - Bottom(); }
    // Scale of this layout against the main window (1.0), for sizing ornaments.
    double Scale() const { return calm.left() / 31.0; }
};

Layout MainWindowLayout();
Layout PopupLayout();

// 0..1, a fixed function of the position and the seed.
double Hash01(int x, int y, std::uint32_t seed);
// Smooth value noise, 0..1; `cellX` and `cellY` are the feature sizes in pixels.
double ValueNoise(double x, double y, double cellX, double cellY, std::uint32_t seed);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, int amount);  // adds `amount` to each channel (negative darkens)

// A blank picture in `base`.
QImage Canvas(const Layout& layout, const QColor& base);
// Brightens and darkens each pixel by up to `amplitude` following smooth noise, for
// paper, stone or metal surfaces.
void AddGrain(QImage& image, int amplitude, double cellX, double cellY, std::uint32_t seed);
// Adds speckles: single pixels brightened by up to `amplitude` with the given density.
void AddSpeckle(QImage& image, int amplitude, double density, std::uint32_t seed);

// The picture minus the calm rectangle, to fill or clip a frame band.
QPainterPath BandPath(const Layout& layout, double inset = 0);
// Soft edge inside `rect`: `width` pixels fading from `color` to nothing, on all sides.
void InnerGlow(QPainter& painter, const QRectF& rect, double width, const QColor& color);
// Light on the top and left edge, dark on the bottom and right, `width` pixels deep.
void Bevel(QPainter& painter, const QRectF& rect, double width, const QColor& light,
           const QColor& dark);

QPainterPath Star(QPointF center, double outer, double inner, int points, double turn = 0);
QPainterPath Gear(QPointF center, double outer, double inner, int teeth, double hole);
QPainterPath Snowflake(QPointF center, double radius);

}  // namespace vestrino::art
