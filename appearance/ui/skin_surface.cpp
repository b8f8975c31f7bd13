/*
 * Paints a skin's picture and backdrop onto two widgets by watching their paint events, not by
 * subclassing them. The setters store the new value and ask for a repaint. When the widget's paint
 * event arrives, eventFilter draws first and then passes the event on.
 */
#include "appearance/ui/skin_surface.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/colors.h"

namespace vestrino {

SkinSurface::SkinSurface(QWidget* surface, QWidget* backdropShape, QObject* parent)
    : QObject(parent), surface_(surface), shape_(backdropShape) {
    // Both pointers are dereferenced here without a check, so neither widget may be null.
    surface_->installEventFilter(this);
    shape_->installEventFilter(this);
}

void SkinSurface::setPicture(const QPixmap& picture) {
    picture_ = picture;
    surface_->update();
}

void SkinSurface::clearPicture() {
    // Clearing an already empty picture skips the repaint.
    if (picture_.isNull()) return;
    picture_ = QPixmap();
    surface_->update();
}

void SkinSurface::setBackdrop(const Backdrop& backdrop) {
    backdrop_ = backdrop;
    shape_->update();
}

bool SkinSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // The widget's background is already filled; draw on it and let its own painting run.
        if (watched == surface_ && !picture_.isNull()) {
            QPainter painter(surface_);
            painter.drawPixmap(0, 0, picture_);
        } else if (watched == shape_) {
            PaintBackdrop();
        }
    }
    // The event is never consumed, so the widget's own painting still runs after this drawing.
    return QObject::eventFilter(watched, event);
}

void SkinSurface::PaintBackdrop() {
    QPainter painter(shape_);
    const QRect area = shape_->rect();
    if (backdrop_.filled)
        painter.fillRect(area, FromVbColor(static_cast<int>(backdrop_.fillColour)));
    if (backdrop_.bordered && backdrop_.borderWidth > 0) {
        // The border lies inside the shape, as wide as the backdrop says.
        const int width = backdrop_.borderWidth;
        QPen pen(FromVbColor(static_cast<int>(backdrop_.borderColour)), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen centred on the rectangle's edge would put half its width outside the shape.
        // Insetting by half keeps the stroke inside: width 4 gives an inset of 2, so the stroke
        // covers pixels 0 to 4 from each edge.
        const qreal half = width / 2.0;
        painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    }
}

}  // namespace vestrino
