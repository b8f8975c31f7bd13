#include <QFontDialog>

#include "platform/services.h"

namespace vestrino {

std::optional<FontChoice> Services::ChooseFont(QWidget* parent, const FontChoice& initial) {
    QFont font(initial.name);
    font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (!ok) return std::nullopt;
    FontChoice choice{chosen.family(), std::clamp(chosen.pointSizeF(), 6.0, 10.0), chosen.bold(),
                      chosen.italic(), initial.color};
    return choice;
}

}  // namespace vestrino
