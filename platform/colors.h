#pragma once
// Colours as the settings hold them (red + 256 green + 65536 blue) and text conversions.

#include <QColor>
#include <QString>
#include <string>

class QWidget;

namespace vestrino {

QColor FromVbColor(int color);
int ToVbColor(const QColor& color);
// Texts of the files are Windows-1252; the windows show Unicode.
QString FromCp1252(const std::string& bytes);
std::string ToCp1252(const QString& text);
// Sets a widget's text or background colour, keeping its other colours.
void SetTextColor(QWidget* widget, int color);
void SetBackColor(QWidget* widget, int color);

}  // namespace vestrino
