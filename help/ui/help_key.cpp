#include "help/ui/help_key.h"

#include <QApplication>
#include <QShortcut>

#include "help/ui/help_window.h"

namespace vestrino {

namespace {
QWidget* HelpOwner(QWidget* from) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* top = from ? from->window() : nullptr;
    while (top && top->parentWidget()) top = top->parentWidget()->window();
    return top;
}
}  // namespace

void GiveHelpKey(QWidget* window, const QString& page) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, page] { ShowHelp(window, page); });
}

HelpWindow* ShowHelp(QWidget* from, const QString& page) {
    // F1 in the help window shows the page there.
    auto* help = from ? qobject_cast<HelpWindow*>(from->window()) : nullptr;
    QWidget* owner = HelpOwner(from);
    if (!help && owner) help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new HelpWindow(owner);
        help->setAttribute(Qt::WA_DeleteOnClose);
    }
    help->ShowPage(page);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

}  // namespace vestrino
