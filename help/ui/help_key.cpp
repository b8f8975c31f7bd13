/*
 * F1 in any widget of the program opens the help window at the page that widget names, or at the
 * start page. One application-wide event filter catches the key and calls ShowHelp, which reuses
 * an open help window where it can. A new window is made a child of the open modal dialog or of
 * the outermost window, and is deleted when closed.
 */
#include "help/ui/help_key.h"

#include <QApplication>
#include <QKeyEvent>

#include "help/help_pages.h"
#include "help/ui/help_window.h"
#include "platform/help_key.h"

namespace vestrino {

namespace {
QWidget* HelpOwner(QWidget* from) {
    // An open modal dialog owns the help, so the help window can be used while the dialog waits.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* top = from ? from->window() : nullptr;
    while (top && top->parentWidget()) top = top->parentWidget()->window();
    return top;
}
}  // namespace

void HelpKey::Install() {
    // The filter is a child of the application, so a second call finds it and installs nothing
    // more.
    if (qApp->findChild<HelpKey*>(QString(), Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new HelpKey(qApp));
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only plain F1 counts; F1 with Shift, Ctrl or other modifiers reaches the widget as usual.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QString page = HelpPageOf(widget);
    if (page.isEmpty()) page = QString::fromLatin1(kHelpStartPage.data(), kHelpStartPage.size());
    ShowHelp(widget, page);
    // Returning true consumes the key, so the widget itself never sees this F1.
    return true;
}

HelpWindow* ShowHelp(QWidget* from, const QString& page) {
    // F1 in the help window shows the page there.
    auto* help = from ? qobject_cast<HelpWindow*>(from->window()) : nullptr;
    QWidget* owner = HelpOwner(from);
    // At most one help window per owner: an existing direct child is reused.
    if (!help && owner) help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new HelpWindow(owner);
        // Closing deletes the window, so the next F1 builds a fresh one.
        help->setAttribute(Qt::WA_DeleteOnClose);
    }
    help->ShowPage(page);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

}  // namespace vestrino
