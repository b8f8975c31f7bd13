/*
 * Paints the program's icon, a calendar leaf with a red band and a V, on a 32-unit grid scaled to
 * any side, and bundles three sizes into one QIcon.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace vestrino {

namespace {
QPixmap DrawLeaf(int side) {
    QPixmap leaf(side, side);
    leaf.fill(Qt::transparent);
    QPainter p(&leaf);
    p.setRenderHint(QPainter::Antialiasing);
    // With side 16 a unit is 0.5 pixel, so the pen is half a pixel wide and the letter is 8 pixels
    // high.
    const qreal unit = side / 32.0;
    const QRectF page(2 * unit, 3 * unit, 28 * unit, 27 * unit);
    p.setPen(QPen(QColor(60, 60, 60), unit));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 3 * unit, 3 * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(
        QRectF(page.left() + unit / 2, page.top() + unit / 2, page.width() - unit, 7 * unit));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(17 * unit));
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(page.left(), 11 * unit, page.width(), 18 * unit), Qt::AlignCenter,
               QStringLiteral("V"));
    return leaf;
}
}  // namespace

QPixmap ProgramIconPicture(int side) {
    return DrawLeaf(side);
}

QIcon ProgramIcon() {
    QIcon icon;
    // Three drawn sizes let QIcon pick a ready picture instead of scaling a single one.
    for (int side : {16, 32, 64}) icon.addPixmap(DrawLeaf(side));
    return icon;
}

}  // namespace vestrino
