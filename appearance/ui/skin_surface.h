#pragma once
// What a skin puts behind the main window's controls: its picture, drawn unscaled from the
// top-left corner of the window's surface, and the grid backdrop `Shape1` (fill and border).
// Both are painted as part of their widgets' own painting, so every control stays on top.

#include <QObject>
#include <QPixmap>

#include "appearance/skins.h"

class QWidget;

namespace vestrino {

class SkinSurface : public QObject {
    Q_OBJECT
  public:
    SkinSurface(QWidget* surface, QWidget* backdropShape, QObject* parent);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void clearPicture();

    const Backdrop& backdrop() const { return backdrop_; }
    void setBackdrop(const Backdrop& backdrop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PaintBackdrop();

    QWidget* surface_;
    QWidget* shape_;
    QPixmap picture_;
    Backdrop backdrop_;
};

}  // namespace vestrino
