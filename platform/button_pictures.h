#pragma once
// Small pictures drawn in code for picture buttons. Their backgrounds are transparent so
// the button's own colour shows; the marks carry a light rim to stay readable on any colour.

#include <QPixmap>
#include <QString>

namespace vestrino {

inline constexpr int kYearArrowSide = 20;
inline constexpr int kPopupFaceWidth = 69;
inline constexpr int kPopupFaceHeight = 25;

// The main window's previous-year (false) and next-year (true) arrows.
QPixmap YearArrowPicture(bool next);

// A face for the pop-up's picture buttons showing `word` ("Next", "Delete").
QPixmap PopupButtonFace(const QString& word);

}  // namespace vestrino
