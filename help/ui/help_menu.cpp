/*
 * Shows the Help menu's Tips message box and its About window; ShowAbout keeps one About per top
 * window by parenting it there and finding it there again.
 */
#include "help/ui/help_menu.h"

#include "help/help_pages.h"
#include "help/ui/about.h"
#include "platform/services.h"

namespace vestrino {

void ShowTips(Services& services, QWidget* parent) {
    services.MessageBox(parent, QString::fromStdString(TipsText()), MsgButtons::OK, MsgIcon::None,
                        QStringLiteral("Tips"));
}

About* ShowAbout(const Settings& settings, const AppearanceState& appearance, Services& services,
                 QWidget* from) {
    QWidget* owner = from ? from->window() : nullptr;
    // A null `from` skips the lookup, so each such call opens a new ownerless window.
    auto* about = owner ? owner->findChild<About*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!about) {
        about = new About(settings, appearance, services, owner);
        // Deleted on close, so the owner has no About child left to find and the next call builds
        // a new one.
        about->setAttribute(Qt::WA_DeleteOnClose);
    }
    about->show();
    about->raise();
    about->activateWindow();
    return about;
}

}  // namespace vestrino
