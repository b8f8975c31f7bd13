/*
 * Converts between the settings' integer colours and QColor and between Windows-1252 and Unicode
 * text, and sets control colours through each widget's palette.
 */
#include "platform/colors.h"

#include <QWidget>

#include "store/text_codec.h"

namespace vestrino {

QColor FromVbColor(int color) {
    // Red is the lowest byte: 255 gives pure red and 65536 * 255 gives pure blue; bits above the
    // third byte are ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int ToVbColor(const QColor& color) {
    // The alpha channel is dropped, so a faded colour converts back as the same opaque colour.
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

void SetTextColor(QWidget* widget, int color) {
    QPalette palette = widget->palette();
    const QColor c = FromVbColor(color);
    // A disabled control shows its text faded, so it reads as unavailable on any colour.
    QColor faded = c;
    faded.setAlpha(100);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, c);
        palette.setColor(QPalette::Inactive, role, c);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    widget->setPalette(palette);
}

void SetBackColor(QWidget* widget, int color) {
    QPalette palette = widget->palette();
    const QColor c = FromVbColor(color);
    // Set without a colour group, each role changes in every group; auto-fill makes the widget
    // paint its Window colour as its background.
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Button, c);
    palette.setColor(QPalette::Base, c);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace vestrino
