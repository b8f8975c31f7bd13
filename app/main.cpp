#include <QApplication>
#include <QDir>

#include "app/startup.h"
#include "platform/services.h"
#include "platform/system.h"
#include "popup/ui/popup_window.h"

int main(int argc, char** argv) {
    if (!vestrino::DisplayAvailable()) return 1;
    QApplication app(argc, argv);
    vestrino::SetUpApplication();
    vestrino::Services services;
    vestrino::Startup startup(QDir::currentPath(), services);
    if (!startup.Run(QApplication::arguments().mid(1))) return 0;
    // Every way out of the pop-up ends the program.
    if (vestrino::PopupWindow* popup = startup.popup())
        QObject::connect(popup, &vestrino::PopupWindow::ended, &app,
                         [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
