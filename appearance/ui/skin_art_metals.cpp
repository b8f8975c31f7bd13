// Skins of polished and worked surfaces: Vestrino (shadow), Bullion, Candy Apple,
// Gold Border and Machine.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "appearance/ui/skin_painters.h"

namespace vestrino::art {
namespace {

// A gold bar seen from the front: a trapezoid standing on `baseLeft`.
void DrawIngot(QPainter& p, QPointF baseLeft, double width, double height) {
    // The top edge is inset by slant at each end, so it is width - 2*slant long; for width 30 and
    // height 20 the slant is 9 and the top runs 12 units, from baseLeft.x + 9 to baseLeft.x + 21.
    const double slant = height * 0.45;
    QPolygonF bar;
    bar << baseLeft << baseLeft + QPointF(width, 0) << baseLeft + QPointF(width - slant, -height)
        << baseLeft + QPointF(slant, -height);
    // The gradient runs from the top edge down to the base, so the pale stop lights the top of the
    // face and the dark stop shades the foot.
    QLinearGradient g(baseLeft + QPointF(0, -height), baseLeft);
    g.setColorAt(0, QColor(252, 236, 170));
    g.setColorAt(0.35, QColor(226, 190, 96));
    g.setColorAt(1, QColor(150, 112, 34));
    p.setPen(QPen(QColor(120, 88, 24), 0.8));
    p.setBrush(g);
    p.drawPolygon(bar);
    // Stamped panel on the face.
    const QRectF stamp(baseLeft.x() + width * 0.3, baseLeft.y() - height * 0.72, width * 0.4,
                       height * 0.42);
    // The stamp spans 0.3 to 0.7 of the bar's width and lies between 0.30 and 0.72 of its height
    // above the base. It is only outlined, and the painter is left with this pen and no brush, so
    // callers set their own before drawing anything else.
    p.setPen(QPen(QColor(150, 112, 34, 160), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(stamp);
}

void DrawIngotStack(QPainter& p, QPointF baseLeft, double width, double height) {
    // Two bars stand side by side with a gap of 6% of the width. The third is centred over the
    // joint, raised by one bar height plus half the gap, and drawn last so it overlaps the pair.
    // For width 30 and height 20 the gap is 1.8, and the top bar starts 15.9 right and 20.9 up.
    // The stack's footprint is 2*width + gap.
    const double gap = width * 0.06;
    DrawIngot(p, baseLeft, width, height);
    DrawIngot(p, baseLeft + QPointF(width + gap, 0), width, height);
    DrawIngot(p, baseLeft + QPointF((width + gap) / 2, -height - gap * 0.5), width, height);
}

void DrawCandyApple(QPainter& p, QPointF center, double r) {
    // Stick first, so the apple covers its foot.
    const QRectF stick(center.x() - r * 0.12, center.y() - r * 1.5, r * 0.24, r);
    // The stick is 0.24r wide and runs from 1.5r to 0.5r above the centre, while the body reaches
    // 0.9r above it, so the stick's foot lies inside the body.
    p.setPen(QPen(QColor(150, 110, 60), 0.6));
    p.setBrush(QColor(228, 200, 150));
    p.drawRoundedRect(stick, r * 0.1, r * 0.1);
    QPainterPath apple;
    // Two ellipses of 0.72r by 0.9r, set 0.38r either side of the centre, give a body 2.2r wide
    // with a cleft. simplified() merges their overlap into one outline, so no seam is stroked
    // inside the body.
    apple.addEllipse(center + QPointF(-r * 0.38, 0), r * 0.72, r * 0.9);
    apple.addEllipse(center + QPointF(r * 0.38, 0), r * 0.72, r * 0.9);
    apple = apple.simplified();
    // The gradient centre is moved up and left of the body's centre, so the brightest stop falls
    // on the upper-left shoulder and the darkest on the lower-right rim.
    QRadialGradient body(center + QPointF(-r * 0.3, -r * 0.35), r * 1.4);
    body.setColorAt(0, QColor(255, 90, 80));
    body.setColorAt(0.45, QColor(196, 24, 28));
    body.setColorAt(1, QColor(96, 6, 10));
    p.setPen(QPen(QColor(70, 4, 8), 0.8));
    p.setBrush(body);
    p.drawPath(apple);
    // Candy pooled at the foot and a gloss highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 10, 14, 200));
    // The pool is 2.1r wide and starts 0.62r below the centre, overlapping the body's lower edge
    // at 0.9r, so the apple seems to stand in it.
    p.drawEllipse(QRectF(center.x() - r * 1.05, center.y() + r * 0.62, r * 2.1, r * 0.5));
    p.setBrush(QColor(255, 255, 255, 170));
    // The highlight covers x from -0.72r to -0.30r and y from -0.62r to -0.02r relative to the
    // centre, on the same side as the gradient's bright spot.
    p.drawEllipse(QRectF(center.x() - r * 0.72, center.y() - r * 0.62, r * 0.42, r * 0.6));
}

void DrawRivet(QPainter& p, QPointF center, double r) {
    QRadialGradient g(center + QPointF(-r * 0.4, -r * 0.4), r * 1.3);
    g.setColorAt(0, QColor(235, 190, 165));
    g.setColorAt(0.5, QColor(165, 95, 70));
    g.setColorAt(1, QColor(70, 35, 25));
    p.setPen(QPen(QColor(50, 25, 18, 160), 0.6));
    p.setBrush(g);
    p.drawEllipse(center, r, r);
}

void DrawGear(QPainter& p, QPointF center, double outer, int teeth) {
    // Every Gear argument after the centre is outer or a fraction of it, so a gear keeps its
    // proportions at any size.
    const QPainterPath gear = Gear(center, outer, outer * 0.8, teeth, outer * 0.22);
    QRadialGradient g(center + QPointF(-outer * 0.3, -outer * 0.3), outer * 1.4);
    g.setColorAt(0, QColor(190, 120, 90));
    g.setColorAt(1, QColor(92, 48, 34));
    p.setPen(QPen(QColor(55, 28, 20), 1.0));
    p.setBrush(g);
    p.drawPath(gear);
    // With the brush cleared, the ring at 0.55*outer only adds a translucent outline over the
    // filled body.
    p.setPen(QPen(QColor(230, 170, 140, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(center, outer * 0.55, outer * 0.55);
}

// Gold rosette for the frame's corners.
void DrawRosette(QPainter& p, QPointF center, double r) {
    p.setPen(QPen(QColor(120, 88, 30), 0.7));
    p.setBrush(QColor(226, 182, 88));
    // Eight petals sit at 45-degree steps, each ellipse spanning from the centre out to r along
    // its rotated axis. save() and restore() keep the translations and rotations from adding up,
    // so petal i turns by exactly i*45 degrees about center.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(center);
        p.rotate(i * 45.0);
        p.drawEllipse(QRectF(-r * 0.22, -r, r * 0.44, r));
        p.restore();
    }
    // The boss, of radius 0.36r, is drawn last to cover the petals' inner ends; it keeps the pen
    // set before the loop.
    QRadialGradient g(center - QPointF(r * 0.15, r * 0.15), r * 0.5);
    g.setColorAt(0, QColor(255, 240, 190));
    g.setColorAt(1, QColor(190, 140, 50));
    p.setBrush(g);
    p.drawEllipse(center, r * 0.36, r * 0.36);
}

void DrawDiamond(QPainter& p, QPointF center, double w, double h, const QColor& fill) {
    // Vertices run top, right, bottom, left, so w and h are the diamond's full width and height.
    QPolygonF d;
    d << center + QPointF(0, -h / 2) << center + QPointF(w / 2, 0) << center + QPointF(0, h / 2)
      << center + QPointF(-w / 2, 0);
    p.setPen(QPen(QColor(120, 88, 30), 0.7));
    p.setBrush(fill);
    p.drawPolygon(d);
}

QLinearGradient GoldMoulding(double top, double bottom) {
    // Only y matters: the gradient runs vertically in painter coordinates, so callers pass the
    // span to shade. That is the full image height for the outer frame and 16*s round the
    // cartouche.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(250, 224, 140));
    g.setColorAt(0.5, QColor(213, 165, 73));
    g.setColorAt(1, QColor(140, 100, 36));
    return g;
}

}  // namespace

QImage PaintShadow(const Layout& L) {
    // Lengths below are multiplied by s, so each piece keeps its proportions when the layout is
    // scaled.
    const double s = L.Scale();
    const QColor bg(151, 150, 152);
    QImage image = Canvas(L, bg);
    AddGrain(image, 4, 70, 70, 101);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A darker frame with faint diagonal hatching, as if in half shade.
    const QPainterPath band = BandPath(L);
    QLinearGradient frame(0, 0, 0, L.Height());
    frame.setColorAt(0, QColor(118, 117, 120));
    frame.setColorAt(1, QColor(104, 103, 106));
    p.fillPath(band, frame);
    p.save();
    // The hatching is clipped to the band so it stays off the panel; restore() drops the clip
    // before the bevel.
    p.setClipPath(band);
    p.setPen(QPen(QColor(0, 0, 0, 20), 3 * s));
    // Each line rises at 45 degrees from the bottom edge to the top. Starting x at -Height lets
    // lines that begin left of the image still cross it; for Height 200, Width 600 and s 1 that is
    // 80 lines, 10 apart.
    for (double x = -L.Height(); x < L.Width(); x += 10 * s)
        p.drawLine(QPointF(x, L.Height()), QPointF(x + L.Height(), 0));
    p.restore();
    Bevel(p, QRectF(0, 0, L.Width(), L.Height()), 2 * s, QColor(180, 179, 182), QColor(60, 60, 62));

    // The frame casts a soft shadow down and right onto the panel.
    const QRectF panel(L.calm);
    // The shadow strips are 9*s deep along the panel's top and left edges and fade to transparent.
    // Where they meet at the top-left corner their alphas stack, so that corner is darkest.
    QLinearGradient fromTop(0, panel.top(), 0, panel.top() + 9 * s);
    fromTop.setColorAt(0, QColor(0, 0, 0, 70));
    fromTop.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 9 * s), fromTop);
    QLinearGradient fromLeft(panel.left(), 0, panel.left() + 9 * s, 0);
    fromLeft.setColorAt(0, QColor(0, 0, 0, 60));
    fromLeft.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(panel.left(), panel.top(), 9 * s, panel.height()), fromLeft);
    // The light lines on the bottom and right edges set off the shadowed top and left, so the
    // panel looks sunken.
    p.setPen(QPen(QColor(200, 199, 202), 1.0));
    p.drawLine(panel.bottomLeft(), panel.bottomRight());
    p.drawLine(panel.topRight(), panel.bottomRight());

    // A "V" with its drop shadow in the top-left corner.
    const double h = L.Top() * 0.68;
    // The V is an h-by-h shape centred vertically within L.Top(). For L.Top() 50, h is 34 and the
    // V spans y 8 to 42; it starts 0.3*L.Left() from the left edge.
    const QPointF at(L.Left() * 0.3, (L.Top() - h) / 2);
    QPolygonF v;
    // The seven vertices trace the letter: arm tops from 0 to 0.32h and from 0.68h to h, the inner
    // notch at (0.5h, 0.62h), and the foot from 0.38h to 0.62h along the bottom.
    v << at << at + QPointF(h * 0.32, 0) << at + QPointF(h * 0.5, h * 0.62)
      << at + QPointF(h * 0.68, 0) << at + QPointF(h, 0) << at + QPointF(h * 0.62, h)
      << at + QPointF(h * 0.38, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the same polygon moved 3*s right and down and drawn first, so the V covers all
    // of it except the offset edge.
    p.drawPolygon(v.translated(3 * s, 3 * s));
    QLinearGradient vFill(at, at + QPointF(0, h));
    vFill.setColorAt(0, QColor(210, 209, 212));
    vFill.setColorAt(1, QColor(150, 149, 152));
    p.setBrush(vFill);
    p.setPen(QPen(QColor(81, 80, 82), 0.8));
    p.drawPolygon(v);
    return image;
}

QImage PaintBullion(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(214, 183, 101));
    AddGrain(image, 7, 110, 2.5, 401);  // brushed along the width
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame's stops have alpha 200, so the brushed grain on the canvas still shows through the
    // band.
    QLinearGradient frame(0, 0, 0, L.Height());
    frame.setColorAt(0, QColor(238, 210, 130, 200));
    frame.setColorAt(0.5, QColor(206, 170, 84, 200));
    frame.setColorAt(1, QColor(170, 136, 56, 200));
    p.fillPath(BandPath(L), frame);
    // The outer bevel passes the light colour first; the panel bevel below passes the same pair of
    // roles the other way round.
    Bevel(p, QRectF(0, 0, L.Width(), L.Height()), 4 * s, QColor(252, 238, 188),
          QColor(128, 96, 30));
    // The panel sits a little lower than the frame.
    Bevel(p, QRectF(L.calm).adjusted(-3 * s, -3 * s, 3 * s, 3 * s), 3 * s, QColor(150, 118, 44),
          QColor(246, 226, 160));

    // Bars are 30*s wide and 0.36*L.Top() tall and stand 5*s above L.Top(). A stack is two bar
    // heights plus half a gap tall, so for L.Top() 60 and s 1 the base is at 55 and the top bar's
    // crest near 10.9.
    const double w = 30 * s;
    const double h = L.Top() * 0.36;
    const double base = L.Top() - 5 * s;
    DrawIngotStack(p, QPointF(7 * s, base), w, h);
    // The right stack starts 7*s plus one stack footprint (2w + 0.06w) in from the right edge,
    // which mirrors the left stack's 7*s margin.
    DrawIngotStack(p, QPointF(L.Width() - 7 * s - 2 * w - w * 0.06, base), w, h);
    // A row of single bars along the foot.
    const double footH = L.BottomBand() * 0.45;
    const double footW = footH * 2.4;
    // footBase centres the bars vertically in the bottom band. For BottomBand 40 the bars are 18
    // tall and 43.2 wide, leaving 11 above and below.
    const double footBase = L.Height() - (L.BottomBand() - footH) / 2;
    // Bar k starts at Width/2 + (k - 2.5)*footW + (2k - 2)*s. A sixth bar always fails the bound,
    // and the fifth passes only when 0.9*footW exceeds 6*s, so the row holds five bars unless
    // footW is below about 6.7*s.
    for (double x = L.Width() / 2.0 - 2.5 * footW - 2 * s; x < L.Width() / 2.0 + 2.4 * footW;
         x += footW + s * 2)
        DrawIngot(p, QPointF(x, footBase), footW, footH);
    return image;
}

QImage PaintCandyApple(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(157, 27, 27));
    AddGrain(image, 4, 80, 80, 1101);
    AddSpeckle(image, 14, 0.06, 1102);  // metal flake in the lacquer
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Gloss across the top and a deeper tone at the edges.
    QLinearGradient gloss(0, 0, 0, L.Top());
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, L.Width(), L.Top()), gloss);
    p.save();
    // The glow is clipped to the band so the panel keeps its flat lacquer; restore() lifts the
    // clip before the trim is drawn round the panel.
    p.setClipPath(BandPath(L));
    InnerGlow(p, QRectF(0, 0, L.Width(), L.Height()), 14 * s, QColor(60, 0, 0, 110));
    p.restore();

    // Chrome trim: a bright rail and a thin line outside it.
    const QRectF rail = QRectF(L.calm).adjusted(-7 * s, -7 * s, 7 * s, 7 * s);
    // The chrome gradient spans the whole image height, so the rail's top run is bright, its sides
    // catch the second bright stop at 0.55, and its bottom run is dark.
    QLinearGradient chrome(0, 0, 0, L.Height());
    chrome.setColorAt(0, QColor(250, 250, 252));
    chrome.setColorAt(0.3, QColor(150, 150, 158));
    chrome.setColorAt(0.55, QColor(240, 240, 244));
    chrome.setColorAt(1, QColor(120, 120, 128));
    p.setPen(QPen(QBrush(chrome), 3 * s));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rail, 6 * s, 6 * s);
    p.setPen(QPen(QColor(230, 230, 236, 150), 1.0 * s));
    p.drawRoundedRect(rail.adjusted(-5 * s, -5 * s, 5 * s, 5 * s), 9 * s, 9 * s);

    // A pair of candy apples in each top corner, above the trim.
    const double r = L.Top() * 0.27;
    const double y = L.Top() * 0.5;
    // The second apple's centre is 2.3r from the first, and bodies are 2.2r wide, so 0.1r
    // separates them. Each x is mirrored as Width - x for the right corner.
    for (double x : {L.Left() + 8 * s, L.Left() + 8 * s + 2.3 * r}) {
        DrawCandyApple(p, QPointF(x, y), r);
        DrawCandyApple(p, QPointF(L.Width() - x, y), r);
    }
    return image;
}

QImage PaintGoldBorder(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(59, 58, 28));
    AddGrain(image, 3, 70, 70, 1201);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // The glow is clipped to the band, and the clip is removed right after so the gold work can
    // cross the panel edge.
    p.setClipPath(BandPath(L));
    InnerGlow(p, QRectF(0, 0, L.Width(), L.Height()), 24 * s, QColor(0, 0, 0, 90));
    p.restore();

    // Outer moulding, a fine fillet inside it and a bead round the panel.
    const QRectF outer = QRectF(0, 0, L.Width(), L.Height()).adjusted(5 * s, 5 * s, -5 * s, -5 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldMoulding(0, L.Height())), 5 * s));
    p.drawRect(outer);
    p.setPen(QPen(QColor(213, 165, 73), 1.2 * s));
    p.drawRect(outer.adjusted(6 * s, 6 * s, -6 * s, -6 * s));
    p.setPen(QPen(QColor(213, 165, 73), 1.6 * s));
    p.drawRect(QRectF(L.calm).adjusted(-4 * s, -4 * s, 4 * s, 4 * s));

    // Rosettes centred 14*s from each corner, with petals reaching 9*s, span 5*s to 23*s, so they
    // cover the corners of the moulding and the fillet.
    const double r = 9 * s;
    const double c = 14 * s;
    for (const QPointF& corner :
         {QPointF(c, c), QPointF(L.Width() - c, c), QPointF(c, L.Height() - c),
          QPointF(L.Width() - c, L.Height() - c)})
        DrawRosette(p, corner, r);

    // Cartouche at the head, diamonds at the foot and the sides.
    const QPointF head(L.Width() / 2.0, L.Top() * 0.5);
    p.setPen(QPen(QBrush(GoldMoulding(head.y() - 8 * s, head.y() + 8 * s)), 2 * s));
    p.setBrush(QColor(74, 72, 36));
    p.drawEllipse(head, 34 * s, L.Top() * 0.26);
    DrawDiamond(p, head, 22 * s, L.Top() * 0.32, QColor(226, 182, 88));
    // These dots at plus and minus 24*s fall between the diamond's 11*s half-width and the
    // cartouche's 34*s. They keep the pen and gold brush that DrawDiamond left on the painter.
    for (double dx : {-24.0, 24.0}) p.drawEllipse(head + QPointF(dx * s, 0), 2.2 * s, 2.2 * s);
    DrawDiamond(p, QPointF(L.Width() / 2.0, L.Height() - L.BottomBand() * 0.5), 16 * s,
                L.BottomBand() * 0.42, QColor(226, 182, 88));
    // Each side diamond is sized from its own band, L.Left() on the left and L.RightBand() on the
    // right.
    DrawDiamond(p, QPointF(L.Left() * 0.5, L.Height() / 2.0), L.Left() * 0.42, 18 * s,
                QColor(226, 182, 88));
    DrawDiamond(p, QPointF(L.Width() - L.RightBand() * 0.5, L.Height() / 2.0), L.RightBand() * 0.42,
                18 * s, QColor(226, 182, 88));
    return image;
}

QImage PaintMachine(const Layout& L) {
    const double s = L.Scale();
    QImage image = Canvas(L, QColor(150, 75, 50));
    AddGrain(image, 5, 130, 3, 1401);
    AddGrain(image, 4, 45, 45, 1402);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath band = BandPath(L);
    // The plate gradient runs diagonally from the top-left corner to the bottom-right at alpha
    // 220, so both grain layers still show.
    QLinearGradient plate(0, 0, L.Width(), L.Height());
    plate.setColorAt(0, QColor(120, 66, 48, 220));
    plate.setColorAt(1, QColor(96, 52, 38, 220));
    p.fillPath(band, plate);
    Bevel(p, QRectF(0, 0, L.Width(), L.Height()), 3 * s, QColor(190, 120, 95), QColor(55, 28, 20));
    Bevel(p, QRectF(L.calm).adjusted(-3 * s, -3 * s, 3 * s, 3 * s), 3 * s, QColor(60, 30, 22),
          QColor(196, 126, 100));

    // Gears turn in the corners, cut off by the panel.
    p.save();
    // The gears are clipped to BandPath(L, 2 * s), which cuts off their parts over the panel;
    // restore() removes the clip before the pipe and the rivets.
    p.setClipPath(BandPath(L, 2 * s));
    // The first gear is centred at the top-left corner with radius 0.78*L.Top(), so much of it
    // falls outside the image. The second, centred about 0.96*L.Top() to its right, overlaps it
    // and is drawn on top.
    DrawGear(p, QPointF(2 * s, 4 * s), L.Top() * 0.78, 12);
    DrawGear(p, QPointF(L.Top() * 0.96 + 2 * s, L.Top() * 0.45), L.Top() * 0.38, 9);
    DrawGear(p, QPointF(L.Width() - 4 * s, L.Height() - 2 * s), 36 * s, 13);
    DrawGear(p, QPointF(L.Width() - 50 * s, L.Height() - 4 * s), L.BottomBand() * 0.7, 10);
    p.restore();

    // A pipe along the head with flanges, and rivets round the rest.
    const double pipeY = L.Top() * 0.5;
    const double pipeR = L.Top() * 0.13;
    // At 1.5*L.Top(), the pipe starts right of the second gear, whose rim reaches about
    // 1.34*L.Top() + 2*s.
    const double pipeFrom = L.Top() * 1.5;
    const double pipeTo = L.Width() - 20 * s;
    // The tube gradient spans exactly the pipe's diameter, and its bright stop at 0.35 puts a
    // highlight above the axis.
    QLinearGradient tube(0, pipeY - pipeR, 0, pipeY + pipeR);
    tube.setColorAt(0, QColor(90, 50, 36));
    tube.setColorAt(0.35, QColor(214, 150, 120));
    tube.setColorAt(1, QColor(70, 36, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(tube);
    p.drawRect(QRectF(pipeFrom, pipeY - pipeR, pipeTo - pipeFrom, 2 * pipeR));
    QLinearGradient collar(0, pipeY - pipeR * 1.6, 0, pipeY + pipeR * 1.6);
    collar.setColorAt(0, QColor(110, 62, 46));
    collar.setColorAt(0.35, QColor(236, 176, 146));
    collar.setColorAt(1, QColor(60, 30, 22));
    p.setPen(QPen(QColor(50, 25, 18), 0.8));
    p.setBrush(collar);
    // Collars are 1.6 times the pipe's radius and 7*s wide. They are placed every 110*s, starting
    // 40*s past the pipe's start and stopping 10*s short of its end.
    for (double x = pipeFrom + 40 * s; x < pipeTo - 10 * s; x += 110 * s)
        p.drawRoundedRect(QRectF(x, pipeY - pipeR * 1.6, 7 * s, pipeR * 3.2), s, s);
    const double rivet = 2.4 * s;
    // Rivets of radius 2.4*s run every 40*s along the middle of the bottom band, from 70*s to
    // Width - 70*s. Rivets at the same pitch run down the middle of both side bands, from 30*s
    // below L.Top() to 20*s above L.Bottom().
    for (double x = 70 * s; x < L.Width() - 70 * s; x += 40 * s)
        DrawRivet(p, QPointF(x, L.Height() - L.BottomBand() * 0.5), rivet);
    for (double y = L.Top() + 30 * s; y < L.Bottom() - 20 * s; y += 40 * s) {
        DrawRivet(p, QPointF(L.Left() * 0.5, y), rivet);
        DrawRivet(p, QPointF(L.Width() - L.RightBand() * 0.5, y), rivet);
    }
    return image;
}

}  // namespace vestrino::art
