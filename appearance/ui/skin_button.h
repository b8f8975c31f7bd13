#pragma once
// A skin button of the configuration window: a push button that stays down while its skin is
// chosen, showing a small picture of the skin above its caption.

#include <QPixmap>
#include <QPushButton>

namespace vestrino {

class SkinButton : public QPushButton {
    Q_OBJECT
  public:
    SkinButton(const QString& caption, QWidget* parent);
    // Shown above the caption at its own size; a null picture leaves the caption alone.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace vestrino
