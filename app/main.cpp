#include <QApplication>
#include <QDir>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/startup.h"
#include "app/terminal_commands.h"
#include "platform/data_folder.h"
#include "platform/desktop_entry.h"
#include "platform/services.h"
#include "platform/system.h"
#include "platform/system/program_files.h"
#include "popup/ui/popup_window.h"

namespace {

std::optional<QString> FolderOption(const vestrino::CommandLine& line) {
    if (!line.dataFolder) return std::nullopt;
    return QString::fromLocal8Bit(*line.dataFolder);
}

// The options that print or change a desktop file and end; none of them needs a display.
int RunWithoutWindow(int argc, char** argv, const vestrino::CommandLine& line) {
    using vestrino::CommandAction;
    switch (line.action) {
        case CommandAction::Help:
            std::fputs(vestrino::UsageText().c_str(), stdout);
            return 0;
        case CommandAction::Version:
            std::fputs(vestrino::VersionText().c_str(), stdout);
            return 0;
        case CommandAction::Invalid:
            std::fprintf(stderr, "vestrino: %s\nTry 'vestrino --help'.\n", line.error.c_str());
            return 2;
        default:
            break;
    }
    QCoreApplication app(argc, argv);
    QString error;
    bool done = false;
    if (line.action == CommandAction::InstallLoginStart) {
        // The entry names the data folder only when it is not the one found by default.
        const QString folder = vestrino::ChooseDataFolder(FolderOption(line));
        const QString usual = vestrino::ChooseDataFolder(QDir::home().filePath("Vestrino"));
        // The entry starts the launcher, which answers most logins without the windows.
        const std::string launcher = vestrino::FindLauncher(
            QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());
        done = vestrino::InstallLoginStart(QString::fromLocal8Bit(launcher),
                                           folder == usual ? QString() : folder, error);
    } else {
        done = vestrino::RemoveLoginStart(error);
    }
    if (!done) std::fprintf(stderr, "vestrino: %s\n", qPrintable(error));
    return done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const vestrino::CommandLine line =
        vestrino::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const QString folder = vestrino::ChooseDataFolder(FolderOption(line));
    vestrino::Services services;
    // agenda, --export and --import run in the terminal, without a display.
    if (const std::optional<int> status = vestrino::RunTerminalCommand(
            line.withoutFolder, folder.toStdString(), services.Today(), std::cout, std::cerr))
        return *status;
    if (line.action != vestrino::CommandAction::Start) return RunWithoutWindow(argc, argv, line);

    if (!vestrino::DisplayAvailable()) return 1;
    QApplication app(argc, argv);
    vestrino::SetUpApplication();
    if (QString error; !vestrino::MakeDataFolder(folder, error)) {
        services.MessageBox(nullptr, error, vestrino::MsgButtons::OK,
                            vestrino::MsgIcon::Exclamation);
        return 1;
    }
    QStringList words;
    for (const std::string& word : line.words) words << QString::fromLocal8Bit(word);
    vestrino::Startup startup(folder, services);
    if (!startup.Run(words)) return 0;
    // Every way out of the pop-up ends the program.
    if (vestrino::PopupWindow* popup = startup.popup())
        QObject::connect(popup, &vestrino::PopupWindow::ended, &app,
                         [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
