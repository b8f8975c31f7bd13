#include <QApplication>
#include <QDir>
#include <iostream>

#include "app/startup.h"
#include "app/terminal_commands.h"
#include "platform/services.h"
#include "platform/system.h"
#include "popup/ui/popup_window.h"

int main(int argc, char** argv) {
    const QString folder = QDir::currentPath();
    vestrino::Services services;
    // agenda, --export and --import run in the terminal, without a display.
    if (const std::optional<int> status = vestrino::RunTerminalCommand(
            std::vector<std::string>(argv + 1, argv + argc), folder.toStdString(), services.Today(),
            std::cout, std::cerr))
        return *status;

    if (!vestrino::DisplayAvailable()) return 1;
    QApplication app(argc, argv);
    vestrino::SetUpApplication();
    vestrino::Startup startup(folder, services);
    if (!startup.Run(QApplication::arguments().mid(1))) return 0;
    // Every way out of the pop-up ends the program.
    if (vestrino::PopupWindow* popup = startup.popup())
        QObject::connect(popup, &vestrino::PopupWindow::ended, &app,
                         [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
