// Skins of natural surfaces and scenes: Green Scene, Ice Blue, Slate, Leather and
// White Night.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <tuple>

#include "appearance/ui/skin_painters.h"

namespace vestrino::art {
namespace {

QPainterPath Leaf(QPointF base, double length, double width, double degrees) {
    // The leaf is built along +x from the origin. Each quadratic curve peaks at half its control
    // offset, so the leaf is length long and width across at mid-length.
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -width, length, 0);
    leaf.quadTo(length * 0.5, width, 0, 0);
    // The rotation applies to the points before the translation, so the leaf turns about its base
    // and then moves to base. With y pointing down, positive degrees turn it clockwise on screen.
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(degrees);
    return t.map(leaf);
}

// A grass blade rising from `foot`, bending sideways by `lean`.
QPainterPath Blade(QPointF foot, double height, double width, double lean) {
    QPainterPath blade;
    const QPointF tip = foot + QPointF(lean, -height);
    blade.moveTo(foot + QPointF(-width / 2, 0));
    // Both control points shift by 0.2*lean, so the blade bends toward its tip; closeSubpath joins
    // the two feet, which are width apart.
    blade.quadTo(foot + QPointF(lean * 0.2 - width / 4, -height * 0.6), tip);
    blade.quadTo(foot + QPointF(lean * 0.2 + width / 4, -height * 0.5),
                 foot + QPointF(width / 2, 0));
    blade.closeSubpath();
    return blade;
}

void DrawPine(QPainter& p, QPointF foot, double height, double width) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 34, 30));
    // The trunk is 0.14*width wide and rises 0.18*height from foot.
    p.drawRect(
        QRectF(foot.x() - width * 0.07, foot.y() - height * 0.18, width * 0.14, height * 0.18));
    // Three tiers, each dark with snow lying on top.
    for (int tier = 0; tier < 3; ++tier) {
        // Tier tops sit at 0.5, 0.75 and 1.0 of height and bottoms at 0.12, 0.37 and 0.62, so each
        // tier overlaps the one below by 0.13*height. Half-widths shrink from 0.5 to 0.38 to 0.26
        // of width, and drawing from the bottom up lets each upper tier cover the one beneath.
        const double top = foot.y() - height * (0.5 + tier * 0.25);
        const double bottom = foot.y() - height * (0.12 + tier * 0.25);
        const double half = width * (0.5 - tier * 0.12);
        QPolygonF cone;
        cone << QPointF(foot.x(), top) << QPointF(foot.x() + half, bottom)
             << QPointF(foot.x() - half, bottom);
        p.setBrush(QColor(34, 52, 58));
        p.drawPolygon(cone);
        // The snow is a jagged five-point patch hanging from the apex to about 55 to 60 percent of
        // the way down the tier.
        QPolygonF snow;
        snow << QPointF(foot.x(), top)
             << QPointF(foot.x() + half * 0.55, top + (bottom - top) * 0.55)
             << QPointF(foot.x() + half * 0.15, top + (bottom - top) * 0.45)
             << QPointF(foot.x() - half * 0.2, top + (bottom - top) * 0.6)
             << QPointF(foot.x() - half * 0.6, top + (bottom - top) * 0.58);
        p.setBrush(QColor(236, 242, 248));
        p.drawPolygon(snow);
    }
}

void DrawQuatrefoil(QPainter& p, QPointF center, double r) {
    for (const QColor& color : {QColor(255, 236, 190, 110), QColor(110, 56, 2, 170)}) {
        // The light pass comes first, shifted 0.7 right and down; the dark pass is then drawn in
        // place over it, so the light colour shows only along the lower-right edges as an embossed
        // rim. The red channel picks the shift: 255 for the light colour and 110 for the dark.
        const QPointF shift = color.red() > 200 ? QPointF(0.7, 0.7) : QPointF(0, 0);
        p.setPen(QPen(color, 1.1));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i) {
            // Four circles of radius 0.45r are centred 0.55r out at 0, 90, 180 and 270 degrees, so
            // each reaches from 0.1r to r from the centre. A 0.15r dot marks the middle.
            const double a = i * std::numbers::pi / 2;
            p.drawEllipse(center + shift + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.45,
                          r * 0.45);
        }
        p.drawEllipse(center + shift, r * 0.15, r * 0.15);
    }
}

}  // namespace

QImage PaintGreenScene(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(0, 160, 0));
    AddGrain(image, 6, 55, 55, 601);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This band clip is never lifted, so nothing drawn below reaches the panel.
    p.setClipPath(BandPath(L));

    // Shade under the leaves along the top.
    QLinearGradient shade(0, 0, 0, L.Top());
    shade.setColorAt(0, QColor(0, 70, 0, 150));
    shade.setColorAt(1, QColor(0, 70, 0, 0));
    p.fillRect(QRectF(0, 0, L.Width(), L.Top()), shade);

    // A vine across the top, leaves alternating above and below it.
    auto vineY = [&](double x) { return L.Top() * (0.42 + 0.16 * std::sin(x / (38 * s))); };
    QPainterPath vine;
    vine.moveTo(0, vineY(0));
    for (double x = 4; x <= L.Width(); x += 4) vine.lineTo(x, vineY(x));
    p.setPen(QPen(QColor(0, 90, 0), 2.4 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vine);
    int n = 0;
    for (double x = 6 * s; x < L.Width(); x += 13 * s, ++n) {
        // jitter maps a Hash01 value v to 30v - 15. With v at 0.5, leaf 0 points at -60 degrees
        // and leaf 1 at 40. Every third leaf takes the deeper green.
        const double jitter = Hash01(n, 0, 602) * 30 - 15;
        const double angle = (n % 2 == 0 ? -50 : 50) + jitter - 10;
        const QPainterPath leaf = Leaf(QPointF(x, vineY(x)), 19 * s, 7.5 * s, angle);
        p.setPen(QPen(QColor(0, 90, 0), 0.8));
        p.setBrush(n % 3 == 0 ? QColor(70, 190, 60) : QColor(155, 226, 147));
        p.drawPath(leaf);
    }

    // Grass along the foot, taller in the corners.
    const QColor greens[] = {QColor(0, 105, 0), QColor(40, 140, 20), QColor(120, 200, 100),
                             QColor(155, 226, 147)};
    p.setPen(Qt::NoPen);
    int i = 0;
    for (double x = -2; x < L.Width() + 2; x += 2.6 * s, ++i) {
        // Blades more than 2*s outside L.Left() to L.Right() count as corner blades and can reach
        // 70*s; the others are capped at BottomBand - 1.
        const bool corner = x < L.Left() - 2 * s || x > L.Right() + 2 * s;
        const double tallest = corner ? 70 * s : L.BottomBand() - 1;
        const double height = tallest * (0.45 + 0.55 * Hash01(i, 1, 603));
        const double lean = (Hash01(i, 2, 603) - 0.5) * 14 * s;
        // If Hash01 returns 1, the product is 4, and % 4 wraps that index to 0 within the four
        // greens.
        p.setBrush(greens[static_cast<int>(Hash01(i, 3, 603) * 4) % 4]);
        // Feet sit 1 unit below the bottom edge, so no gap shows under the grass.
        p.drawPath(Blade(QPointF(x, L.Height() + 1), height, 3.2 * s, lean));
    }
    return image;
}

QImage PaintIceBlue(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(79, 92, 131));
    AddGrain(image, 5, 70, 70, 701);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(BandPath(L));

    InnerGlow(p, QRectF(0, 0, L.Width(), L.Height()), 24 * s, QColor(223, 226, 236, 110));
    // Snow dust in the frame.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const QPointF at(Hash01(i, 0, 702) * L.Width(), Hash01(i, 1, 702) * L.Height());
        // Dust alpha is 40 plus up to 90, scaled by Hash01.
        p.setBrush(QColor(240, 244, 255, 40 + static_cast<int>(Hash01(i, 2, 702) * 90)));
        p.drawEllipse(at, 0.8 * s, 0.8 * s);
    }

    // A snowy ledge with icicles hanging from it.
    QPainterPath ledge;
    // The ledge runs along the top edge and then back along a wavy line about 5*s down. That line
    // swings 2.2*s with a period of 2*pi*13*s, plus up to 1.5*s of noise keyed on the integer x,
    // sampled every 6 units.
    ledge.moveTo(0, 0);
    for (double x = 0; x <= L.Width(); x += 6)
        ledge.lineTo(x,
                     5 * s + 2.2 * s * std::sin(x / (13 * s)) + Hash01(int(x), 3, 703) * 1.5 * s);
    ledge.lineTo(L.Width(), 0);
    ledge.closeSubpath();
    int n = 0;
    // Icicles are spaced 6*s to 13*s apart. They are 0.25 to 0.85 of L.Top() long and 4*s to 8*s
    // wide at the root, which hangs from y = 4*s.
    for (double x = 3 * s; x < L.Width(); x += (6 + Hash01(n, 0, 704) * 7) * s, ++n) {
        const double length = L.Top() * (0.25 + 0.6 * Hash01(n, 1, 704));
        const double half = (2 + 2 * Hash01(n, 2, 704)) * s;
        QPolygonF icicle;
        icicle << QPointF(x - half, 4 * s) << QPointF(x + half, 4 * s)
               << QPointF(x + 0.3 * s, length);
        // Each icicle fades from near-opaque at the root to alpha 70 at its tip. The pen is reset
        // to NoPen after the highlight, so the next icicle and the ledge get no outline.
        QLinearGradient ice(0, 4 * s, 0, length);
        ice.setColorAt(0, QColor(240, 244, 252, 235));
        ice.setColorAt(1, QColor(190, 205, 240, 70));
        p.setBrush(ice);
        p.drawPolygon(icicle);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.7 * s));
        p.drawLine(QPointF(x - half * 0.4, 6 * s), QPointF(x, length * 0.8));
        p.setPen(Qt::NoPen);
    }
    // The ledge is painted after the icicles, so it lies over their roots.
    p.setBrush(QColor(242, 245, 252));
    p.drawPath(ledge);

    // Ice crystals in the lower corners and halfway down the sides.
    p.setPen(QPen(QColor(236, 240, 252, 210), 1.5 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The crystal size comes from the narrower of the bottom and left bands, so one r fits both;
    // the crystals halfway down the sides use 0.8 of it.
    const double r = std::min(L.BottomBand(), L.Left()) * 0.38;
    p.drawPath(Snowflake(QPointF(L.Left() * 0.5, L.Height() - L.BottomBand() * 0.5), r));
    p.drawPath(
        Snowflake(QPointF(L.Width() - L.RightBand() * 0.5, L.Height() - L.BottomBand() * 0.5), r));
    p.drawPath(Snowflake(QPointF(L.Left() * 0.5, L.Height() * 0.5), r * 0.8));
    p.drawPath(Snowflake(QPointF(L.Width() - L.RightBand() * 0.5, L.Height() * 0.5), r * 0.8));
    return image;
}

QImage PaintSlate(const Layout& L) {
    const double s = L.Scale();
    const QColor bg(120, 133, 134);
    QImage image = Canvas(L, bg);
    AddGrain(image, 6, 170, 5, 801);  // cleft layers
    AddGrain(image, 3, 30, 30, 802);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Stone tiles laid in courses all round the frame.
    p.save();
    p.setClipPath(BandPath(L));
    // Rows are half of L.Top() high and tiles 46*s wide. Odd rows start half a tile further left,
    // which gives a running bond.
    const double rowH = L.Top() * 0.5;
    const double tileW = 46 * s;
    int row = 0;
    for (double y = 0; y < L.Height(); y += rowH, ++row) {
        const double offset = (row % 2) * tileW / 2;
        int col = 0;
        for (double x = -offset; x < L.Width(); x += tileW, ++col) {
            // For a Hash01 value v, tone is (v - 0.5)*30 - 8, so v at 0.5 gives -8 and v at 1
            // gives +7.
            const int tone = static_cast<int>((Hash01(col, row, 803) - 0.5) * 30) - 8;
            QColor c = Lighter(bg, tone);
            // At alpha 170, the cleft grain on the canvas shows through each tile.
            c.setAlpha(170);
            const QRectF tile(x, y, tileW, rowH);
            p.fillRect(tile, c);
            p.setPen(QPen(QColor(255, 255, 255, 45), 1.0));
            p.drawLine(tile.topLeft() + QPointF(1, 1), tile.topRight() + QPointF(-1, 1));
        }
        // Joints are drawn after the row's tiles so their fills don't hide them: one line along
        // the row's top and one at each tile's left edge.
        p.setPen(QPen(QColor(58, 66, 68), 1.5 * s));
        p.drawLine(QPointF(0, y), QPointF(L.Width(), y));
        for (double x = -offset; x < L.Width(); x += tileW)
            p.drawLine(QPointF(x, y), QPointF(x, y + rowH));
    }
    // Restoring drops the band clip, so the bevels can be drawn round the panel and the image
    // edge.
    p.restore();

    // Chiselled edge round the panel and round the picture.
    Bevel(p, QRectF(L.calm).adjusted(-4 * s, -4 * s, 4 * s, 4 * s), 4 * s, QColor(62, 70, 72),
          QColor(196, 202, 202));
    Bevel(p, QRectF(0, 0, L.Width(), L.Height()), 2 * s, QColor(196, 202, 202), QColor(50, 56, 58));
    return image;
}

QImage PaintLeather(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(246, 202, 104));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Darker tooled leather round a lighter panel; the grain goes over both.
    QRadialGradient edge(QPointF(L.Width() / 2.0, L.Height() / 2.0), L.Width() * 0.6);
    edge.setColorAt(0.6, QColor(207, 122, 7));
    edge.setColorAt(1, QColor(150, 80, 4));
    p.fillPath(BandPath(L), edge);
    // The painter is ended so AddGrain applies to the finished fill, then begun again. begin()
    // resets the painter's settings, so antialiasing is set anew.
    p.end();
    AddGrain(image, 6, 4.5, 4.5, 901);
    AddGrain(image, 4, 60, 60, 902);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF panel(L.calm);
    InnerGlow(p, panel, 7 * s, QColor(110, 55, 0, 60));
    p.setPen(QPen(QColor(135, 70, 2), 2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel.adjusted(-s, -s, s, s));  // just outside the panel

    // Saddle stitching: a shadowed hole line under the thread.
    const QRectF seam = panel.adjusted(-10 * s, -10 * s, 10 * s, 10 * s);
    const QRectF outerSeam =
        QRectF(0, 0, L.Width(), L.Height()).adjusted(6 * s, 6 * s, -6 * s, -6 * s);
    for (const QRectF& line : {seam, outerSeam}) {
        // The hole line is shifted 0.6*s right and 0.8*s down and drawn before the thread, so the
        // thread lies on it. Dash patterns are in units of pen width, so hole dashes are 3.6*s
        // long with 2.88*s gaps, and thread dashes 3*s with 2.4*s gaps.
        QPen holes(QColor(90, 45, 0, 170), 1.8 * s, Qt::CustomDashLine, Qt::RoundCap);
        holes.setDashPattern({2.0, 1.6});
        p.setPen(holes);
        p.drawRoundedRect(line.translated(0.6 * s, 0.8 * s), 4 * s, 4 * s);
        QPen thread(QColor(252, 230, 176), 1.5 * s, Qt::CustomDashLine, Qt::RoundCap);
        thread.setDashPattern({2.0, 1.6});
        p.setPen(thread);
        p.drawRoundedRect(line, 4 * s, 4 * s);
    }

    // The quatrefoils sit at each corner, halfway between the outer seam (6*s in from the edge)
    // and the panel seam (10*s outside L.calm); one more marks the middle of the top. r is 0.28 of
    // the narrower of L.Left() and L.Top().
    const double r = std::min(L.Left(), L.Top()) * 0.28;
    const double cx = (outerSeam.left() + seam.left()) / 2;
    const double cy = (outerSeam.top() + seam.top()) / 2;
    const double cx2 = (outerSeam.right() + seam.right()) / 2;
    const double cy2 = (outerSeam.bottom() + seam.bottom()) / 2;
    for (const QPointF& c :
         {QPointF(cx, cy), QPointF(cx2, cy), QPointF(cx, cy2), QPointF(cx2, cy2)})
        DrawQuatrefoil(p, c, r);
    DrawQuatrefoil(p, QPointF(L.Width() / 2.0, cy), r);
    return image;
}

namespace {

// Faint stars over the panel, bright ones in the frame; the painter keeps the frame's clip.
void DrawStarrySky(QPainter& p, const Layout& L) {
    const double s = L.Scale();
    p.setPen(Qt::NoPen);
    // These 90 faint stars are drawn before any clip is set, so they fall over the panel as well.
    for (int i = 0; i < 90; ++i) {
        const QPointF at(Hash01(i, 0, 1502) * L.Width(), Hash01(i, 1, 1502) * L.Height());
        p.setBrush(QColor(255, 255, 255, 26));
        p.drawEllipse(at, 0.7 * s, 0.7 * s);
    }
    p.setClipPath(BandPath(L));
    QLinearGradient sky(0, 0, 0, L.Top());
    sky.setColorAt(0, QColor(34, 46, 66));
    // The sky fades to alpha 0 at L.Top(), ending on the same RGB as PaintWhiteNight's canvas.
    sky.setColorAt(1, QColor(85, 104, 120, 0));
    p.fillRect(QRectF(0, 0, L.Width(), L.Top()), sky);
    p.setPen(Qt::NoPen);
    // Frame stars range from 0.5*s to 1.4*s in radius and from alpha 90 to 255, both scaled by
    // Hash01.
    for (int i = 0; i < 420; ++i) {
        const QPointF at(Hash01(i, 0, 1503) * L.Width(), Hash01(i, 1, 1503) * L.Height());
        const double size = (0.5 + Hash01(i, 2, 1503) * 0.9) * s;
        p.setBrush(QColor(255, 255, 255, 90 + static_cast<int>(Hash01(i, 3, 1503) * 165)));
        p.drawEllipse(at, size, size);
    }
    for (int i = 0; i < 7; ++i) {
        // The seven bright stars step 0.13*Width apart from 0.08*Width, each nudged right by up to
        // 20*s, and lie between 0.2 and 0.65 of L.Top() down.
        const QPointF at(L.Width() * (0.08 + 0.13 * i) + Hash01(i, 0, 1504) * 20 * s,
                         L.Top() * (0.2 + 0.45 * Hash01(i, 1, 1504)));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(Star(at, 4 * s, 0.9 * s, 4));
    }
}

}  // namespace

namespace {

// Snowy hills rising in the corners, with pines.
void DrawSnowyHills(QPainter& p, const Layout& L) {
    const double s = L.Scale();
    auto hill = [&](double x, double scale, double phase) {
        // h starts at 0.6*scale*BottomBand and swings by 0.3*scale*BottomBand with a period of
        // 2*pi*47*s. Left of L.Left() it rises linearly to an extra 55*s at x = 0; right of
        // L.Right() it rises by 55*s per RightBand. For x = 0, scale 1.05 and a zero sine, h is
        // 0.63*BottomBand + 55*s.
        double h = L.BottomBand() * scale * (0.6 + 0.3 * std::sin(x / (47 * s) + phase));
        const double fromLeft = (L.Left() - x) / L.Left();
        const double fromRight = (x - L.Right()) / L.RightBand();
        if (fromLeft > 0) h += fromLeft * 55 * s;
        if (fromRight > 0) h += fromRight * 55 * s;
        return L.Height() - h;
    };
    // The back layer, larger and greyer, is drawn first, and the front layer with phase 2 lies
    // over it. Each polygon closes along the bottom corners, so the land fills down to the edge.
    for (const auto& [scale, phase, color] : {std::tuple{1.05, 0.0, QColor(196, 208, 222)},
                                              std::tuple{0.75, 2.0, QColor(238, 242, 248)}}) {
        QPolygonF land;
        land << QPointF(0, L.Height());
        for (double x = 0; x <= L.Width(); x += 3) land << QPointF(x, hill(x, scale, phase));
        land << QPointF(L.Width(), L.Height());
        p.setBrush(color);
        p.drawPolygon(land);
    }
    // The pines are drawn after the hills so they stand on the snow, centred in the side bands.
    DrawPine(p, QPointF(L.Left() * 0.5, L.Height() - 6 * s), 70 * s, L.Left() * 0.8);
    DrawPine(p, QPointF(L.Width() - L.RightBand() * 0.5, L.Height() - 8 * s), 60 * s,
             L.RightBand() * 0.75);
}

}  // namespace

QImage PaintWhiteNight(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(85, 104, 120));
    AddGrain(image, 3, 80, 80, 1501);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // DrawStarrySky leaves the band clip and NoPen on the painter, so the moon and the hills are
    // both clipped to the band and drawn without outlines.
    DrawStarrySky(p, L);

    // Crescent moon with a halo.
    const QPointF moon(L.Width() - 48 * s, L.Top() * 0.48);
    const double mr = L.Top() * 0.28;
    // The halo fades from alpha 90 at the centre to 0 at 2.2 moon radii.
    QRadialGradient halo(moon, mr * 2.2);
    halo.setColorAt(0, QColor(255, 255, 240, 90));
    halo.setColorAt(1, QColor(255, 255, 240, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, mr * 2.2, mr * 2.2);
    QPainterPath disc;
    disc.addEllipse(moon, mr, mr);
    QPainterPath bite;
    // The bite is a 0.9*mr circle moved right and up from the moon's centre. Subtracting it leaves
    // a crescent whose body lies on the lower left.
    bite.addEllipse(moon + QPointF(mr * 0.45, -mr * 0.25), mr * 0.9, mr * 0.9);
    p.setBrush(QColor(248, 248, 236));
    p.drawPath(disc.subtracted(bite));

    DrawSnowyHills(p, L);
    return image;
}

}  // namespace vestrino::art
