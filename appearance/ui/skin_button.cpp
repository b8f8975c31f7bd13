/*
 * Draws a checkable push button by hand: the style paints only the bevel. A picture and caption
 * are then laid out as one block centred in the inset area, shifted like a pressed caption while
 * the button is down or checked. Without a picture, the caption alone is centred.
 */
#include "appearance/ui/skin_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vestrino {

namespace {
constexpr int kMargin = 3;
constexpr int kGap = 1;
}  // namespace

SkinButton::SkinButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
    // Tab reaches the group and the arrow keys move the pick within it; Return is left to the
    // window's default button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
}

void SkinButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void SkinButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text and icon are cleared so the style draws no content of its own under the hand-placed
    // picture and caption.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Pressed buttons show their contents shifted, as the style does for captions.
    QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (isDown() || isChecked())
        inside.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    const QRect textBox = fontMetrics().boundingRect(inside, flags, text());
    if (picture_.isNull()) {
        painter.drawItemText(inside, flags | Qt::AlignVCenter, palette(), isEnabled(), text(),
                             QPalette::ButtonText);
        return;
    }
    const int height = picture_.height() + kGap + textBox.height();
    // The block is centred but never starts above the inset top; an inside height of 60 with
    // picture 32, gap 1 and text 16 puts the top 5 px down.
    const int top = inside.top() + std::max(0, (inside.height() - height) / 2);
    painter.drawPixmap(inside.left() + (inside.width() - picture_.width()) / 2, top, picture_);
    // The caption takes the rest of the inset area; the + 1 accounts for QRect's inclusive bottom.
    const QRect captionBox(inside.left(), top + picture_.height() + kGap, inside.width(),
                           inside.bottom() - (top + picture_.height() + kGap) + 1);
    painter.drawItemText(captionBox, flags | Qt::AlignTop, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

}  // namespace vestrino
