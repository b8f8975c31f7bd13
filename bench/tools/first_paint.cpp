// first_paint FOLDER: the window program's normal start on FOLDER, ended right after the main
// window's first paint, before the work the start leaves until then. bench/main_window_start.sh
// runs it as a whole process, with a full and an empty reminder file. It prints, in
// milliseconds from the start of main(): the application made, the start-up run (reading the
// file, filling the grid and listing), the first paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "calendar/ui/main_window.h"
#include "platform/services.h"
#include "platform/system.h"

namespace {

// Ends the program once the window has painted for the first time. Installed on the
// application after the start's own watcher, it sees the paint first, so its end comes before
// the work queued for after the paint.
class EndAfterFirstPaint : public QObject {
  public:
    EndAfterFirstPaint(QObject* window, const QElapsedTimer& clock, qint64 madeAt, qint64 runAt)
        : window_(window), clock_(clock), madeAt_(madeAt), runAt_(runAt) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painting_) {
            painting_ = true;
            QMetaObject::invokeMethod(this, &EndAfterFirstPaint::End, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void End() {
        std::printf("application %lld ms, start-up run %lld ms, first paint done %lld ms\n",
                    static_cast<long long>(madeAt_), static_cast<long long>(runAt_),
                    static_cast<long long>(clock_.elapsed()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    QObject* window_;
    const QElapsedTimer& clock_;
    qint64 madeAt_;
    qint64 runAt_;
    bool painting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    vestrino::SetUpApplication();
    const qint64 madeAt = clock.elapsed();
    vestrino::Services services;
    vestrino::Startup startup(folder, services);
    if (!startup.Run({}) || !startup.mainWindow()) return 1;
    const qint64 runAt = clock.elapsed();
    EndAfterFirstPaint watcher(startup.mainWindow(), clock, madeAt, runAt);
    app.installEventFilter(&watcher);
    return QApplication::exec();
}
