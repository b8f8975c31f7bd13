/*
 * Stores a help page name as a dynamic property on a window, and finds it again by walking up the
 * parents of any widget inside that window.
 */
#include "platform/help_key.h"

#include <QVariant>
#include <QWidget>

namespace vestrino {

namespace {
constexpr const char* kHelpPageProperty = "vestrinoHelpPage";
}

void GiveHelpKey(QWidget* window, const QString& page) {
    window->setProperty(kHelpPageProperty, page);
}

QString HelpPageOf(const QWidget* widget) {
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        const QVariant page = at->property(kHelpPageProperty);
        // The nearest widget with the property set wins, even when the page it holds is empty.
        if (page.isValid()) return page.toString();
    }
    return QString();
}

}  // namespace vestrino
