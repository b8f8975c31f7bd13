/*
 * Draws the year arrows and the pop-up button faces as dark shapes with a light rim on transparent
 * pixmaps. Both go through DrawRimmed, so every mark gets the same rim.
 */
#include "platform/button_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace vestrino {
namespace {

const QColor kInk(30, 30, 36);
const QColor kRim(255, 255, 255, 230);

QPixmap Transparent(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The rim is stroked first and the ink filled over it, so the fill covers the inner half of the
// pen and, with `rim` at 3, only a 1.5-pixel halo stays outside the shape.
void DrawRimmed(QPainter& painter, const QPainterPath& path, qreal rim) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(kRim, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, kInk);
}

}  // namespace

QPixmap YearArrowPicture(bool next) {
    QPixmap pixmap = Transparent(kYearArrowSide, kYearArrowSide);
    // A right-pointing triangle; the previous-year arrow is its exact mirror image.
    const qreal s = kYearArrowSide;
    QPainterPath arrow;
    // On the 20-pixel square the points are (6.4, 4.4), (14.8, 10) and (6.4, 15.6).
    arrow.moveTo(s * 0.32, s * 0.22);
    arrow.lineTo(s * 0.74, s * 0.5);
    arrow.lineTo(s * 0.32, s * 0.78);
    arrow.closeSubpath();
    QPainter painter(&pixmap);
    DrawRimmed(painter, arrow, 3.0);
    // The painter is ended before the pixmap is turned into an image for mirroring.
    painter.end();
    if (next) return pixmap;
    return QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
}

QPixmap PopupButtonFace(const QString& word) {
    QPixmap pixmap = Transparent(kPopupFaceWidth, kPopupFaceHeight);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Largest size up to 15 px at which the word fits with a small margin.
    int pixelSize = 15;
    // Sizes from 15 down to 8 pixels are tried against a width of 61; when none fits, the loop
    // leaves 7, the smallest size used.
    for (; pixelSize > 7; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetricsF(font).horizontalAdvance(word) <= kPopupFaceWidth - 8) break;
    }
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    const qreal x = (kPopupFaceWidth - metrics.horizontalAdvance(word)) / 2;
    // The baseline is placed so that the text's full height is centred vertically.
    const qreal y = (kPopupFaceHeight - metrics.height()) / 2 + metrics.ascent();
    QPainterPath text;
    text.addText(QPointF(x, y), font, word);
    QPainter painter(&pixmap);
    DrawRimmed(painter, text, 3.0);
    return pixmap;
}

}  // namespace vestrino
