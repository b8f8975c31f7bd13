#include "app/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vestrino {
namespace {

// The events through which a user can start a change.
bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> work)
    : window_(window), work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint() = default;

void AfterFirstPaint::RunNow() {
    if (!work_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    // Taken first: the work may show a message, whose events come back through here.
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (work_ && IsInput(event->type())) {
        RunNow();
    } else if (work_ && event->type() == QEvent::Paint && watched == window_) {
        // Queued, so that the paint reaches the screen first.
        QMetaObject::invokeMethod(this, &AfterFirstPaint::RunNow, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vestrino
