// Desert Blue: a vector picture (sky, sun, clouds, dunes, cacti) kept as a metafile.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "appearance/ui/skin_painters.h"
#include "platform/wmf_format.h"

namespace vestrino::art {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Blend(Rgb a, Rgb b, double t) {
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// Draws filled shapes without outlines; each new colour replaces the previous brush.
class Sketch {
  public:
    // The metafile's bounds and window extent match the layout, and a null pen is selected once,
    // so no shape gets an outline.
    explicit Sketch(const Layout& layout)
        : writer_({0, 0, static_cast<std::int16_t>(layout.Width()),
                   static_cast<std::int16_t>(layout.Height()), 96}) {
        writer_.SetWindowOrg(0, 0);
        writer_.SetWindowExt(layout.Width(), layout.Height());
        writer_.Select(writer_.CreatePen(0, 0, wmf::kPenNull));
    }

    // The new brush is selected before the old one is deleted, so the deleted object is never the
    // selected one. hasBrush_ keeps the first call from deleting anything.
    void Color(Rgb c) {
        const std::uint16_t brush = writer_.CreateBrush(wmf::ColorRef(c.r, c.g, c.b));
        writer_.Select(brush);
        if (hasBrush_) writer_.Delete(brush_);
        brush_ = brush;
        hasBrush_ = true;
    }
    void Rect(double l, double t, double r, double b) { writer_.Rectangle(I(l), I(t), I(r), I(b)); }
    void Oval(double cx, double cy, double rx, double ry) {
        writer_.Ellipse(I(cx - rx), I(cy - ry), I(cx + rx), I(cy + ry));
    }
    void Shape(const std::vector<wmf::Point>& points) { writer_.Polygon(points); }
    // Metafile points are 16-bit, so each coordinate is rounded to the nearest whole unit and
    // narrowed.
    static wmf::Point P(double x, double y) {
        return {static_cast<std::int16_t>(I(x)), static_cast<std::int16_t>(I(y))};
    }

    std::vector<std::uint8_t> Finish() { return writer_.Finish(); }

  private:
    static int I(double v) { return static_cast<int>(std::lround(v)); }

    wmf::Writer writer_;
    std::uint16_t brush_ = 0;
    bool hasBrush_ = false;
};

// A saguaro standing on `foot`, `h` tall.
void Cactus(Sketch& k, double x, double foot, double h, double s) {
    // The trunk is a rectangle capped by a circle of its own width. Each arm is a horizontal bar
    // plus an upright bar with a round tip; the left arm rises from 45% to 75% of the height, the
    // right from 60% to 88%. A lighter stripe is laid over the trunk last.
    const Rgb green{46, 120, 72};
    const Rgb light{84, 160, 98};
    const double w = 7 * s;
    k.Color(green);
    k.Rect(x - w / 2, foot - h + w / 2, x + w / 2, foot);
    k.Oval(x, foot - h + w / 2, w / 2, w / 2);
    // Left arm low, right arm higher.
    const double arm = 5 * s;
    k.Rect(x - w * 1.5, foot - h * 0.45, x, foot - h * 0.45 + arm);
    k.Rect(x - w * 1.5, foot - h * 0.75, x - w * 1.5 + arm, foot - h * 0.45 + arm);
    k.Oval(x - w * 1.5 + arm / 2, foot - h * 0.75, arm / 2, arm / 2);
    k.Rect(x, foot - h * 0.6, x + w * 1.5, foot - h * 0.6 + arm);
    k.Rect(x + w * 1.5 - arm, foot - h * 0.88, x + w * 1.5, foot - h * 0.6 + arm);
    k.Oval(x + w * 1.5 - arm / 2, foot - h * 0.88, arm / 2, arm / 2);
    k.Color(light);
    k.Rect(x - w * 0.15, foot - h + w * 0.5, x + w * 0.1, foot - 2 * s);
}

// Three overlapping ovals in one colour, all sized by s.
void Cloud(Sketch& k, double x, double y, double s) {
    k.Color({236, 246, 255});
    k.Oval(x, y, 20 * s, 6 * s);
    k.Oval(x - 7 * s, y - 4 * s, 9 * s, 7 * s);
    k.Oval(x + 6 * s, y - 6 * s, 10 * s, 8 * s);
}

}  // namespace

std::vector<std::uint8_t> DrawDesertMetafile(const Layout& L) {
    const double s = L.Scale();
    const double W = L.Width();
    const double H = L.Height();
    Sketch k(L);

    const Rgb sky{50, 170, 250};
    k.Color(sky);
    // The sky fills the whole picture first; the bands below then recolour only the strip above
    // L.Top().
    k.Rect(0, 0, W + 1, H + 1);
    // Deeper blue towards the top, in steps.
    const int steps = 7;
    // Seven bands from the top down, with band i at t = i/7. The top band is the deep blue, and
    // the last, at 6/7, is close to the sky colour but not equal to it.
    for (int i = 0; i < steps; ++i) {
        k.Color(Blend({22, 118, 218}, sky, static_cast<double>(i) / steps));
        k.Rect(0, L.Top() * i / steps, W + 1, L.Top() * (i + 1) / steps);
    }

    // Sun in the top-right corner with two rings of glow.
    const double sunX = W - 40 * s;
    const double sunY = L.Top() * 0.46;
    k.Color({110, 196, 252});
    // Largest circle first, so each smaller one is drawn over it: glow at 0.45 of L.Top(), a pale
    // ring at 0.34, and the sun at 0.25.
    k.Oval(sunX, sunY, L.Top() * 0.45, L.Top() * 0.45);
    k.Color({255, 238, 170});
    k.Oval(sunX, sunY, L.Top() * 0.34, L.Top() * 0.34);
    k.Color({255, 214, 80});
    k.Oval(sunX, sunY, L.Top() * 0.25, L.Top() * 0.25);
    Cloud(k, 80 * s, L.Top() * 0.55, s);
    Cloud(k, W * 0.48, L.Top() * 0.4, s * 0.8);

    // Dunes: height above the bottom edge, rising in the side bands.
    auto rise = [&](double x, double base, double wave, double phase) {
        // Gives a y coordinate: H minus a height that waves around base with amplitude wave, in
        // BottomBand units. For example, base 0.38 and wave 0.18 keep the middle between 0.20 and
        // 0.56 of BottomBand. Left of Left() the height grows linearly, adding 50 * s at x = 0,
        // and right of Right() it grows the same way. Those side bands are uncapped, while the
        // middle is capped at BottomBand - 1.
        double h = L.BottomBand() * (base + wave * std::sin(x / (55 * s) + phase));
        if (x < L.Left()) h += (L.Left() - x) / L.Left() * 50 * s;
        if (x > L.Right()) h += (x - L.Right()) / L.RightBand() * 50 * s;
        return H - std::min(h, x < L.Left() || x > L.Right() ? 1e9 : L.BottomBand() - 1.0);
    };
    const Rgb farSand{205, 172, 128};
    const Rgb sand{222, 195, 152};
    // A mesa far off on the right.
    k.Color({190, 118, 86});
    // The mesa is drawn before the dunes, so they cover its foot. Its top sits 2 * s below the top
    // of the bottom band.
    const double mesaTop = H - L.BottomBand() + 2 * s;
    k.Shape({Sketch::P(W * 0.58, H), Sketch::P(W * 0.62, mesaTop), Sketch::P(W * 0.74, mesaTop),
             Sketch::P(W * 0.79, H)});
    // Far sand first, then the nearer, lower dunes over it.
    for (const auto& [color, base, wave, phase] :
         {std::tuple{farSand, 0.62, 0.22, 1.3}, std::tuple{sand, 0.38, 0.18, 0.0}}) {
        // Each dune is a polygon closed one unit below the bottom edge and sampled every 6 units.
        // The final point at W closes it even when W is not a multiple of 6.
        std::vector<wmf::Point> dune{Sketch::P(0, H + 1)};
        for (double x = 0; x <= W; x += 6) dune.push_back(Sketch::P(x, rise(x, base, wave, phase)));
        dune.push_back(Sketch::P(W, H + 1));
        k.Color(color);
        k.Shape(dune);
    }
    // Cacti come last, so they stand in front of both dunes; the right one is drawn at 0.8 scale.
    Cactus(k, L.Left() * 0.45, H - 6 * s, 95 * s, s);
    Cactus(k, W - L.RightBand() * 0.5, H - 4 * s, 62 * s, s * 0.8);
    return k.Finish();
}

}  // namespace vestrino::art
