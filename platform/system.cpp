/*
 * Prepares the process for the window program. DisplayAvailable refuses a start on a Unix desktop
 * where no display is named. SetUpApplication sets the name, icon and Fusion style, then installs
 * the font substitutes.
 */
#include "platform/system.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

#include "platform/program_icon.h"
#include "platform/services.h"

namespace vestrino {

bool DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QT_QPA_PLATFORM counts as a display too, so a run with a chosen platform plugin passes the
    // check.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "Vestrino needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return false;
    }
#endif
    return true;
}

void InstallFontSubstitutes() {
    // Each list is tried in order, so DejaVu Sans serves only where Liberation Sans is missing.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
}

void SetUpApplication() {
    QApplication::setApplicationName(kProgramName);
    QApplication::setWindowIcon(ProgramIcon());
    // Fusion honours the colours the skins give each control; some desktop styles do not.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
}

}  // namespace vestrino
