#pragma once
// Desktop entries (freedesktop.org) for the program: quoting of the command they run, and
// the login entry that shows the reminder pop-up when the desktop session starts.

#include <QString>
#include <QStringList>

namespace vestrino {

// The value of an Exec= key that runs `program` with `arguments`, each quoted and escaped so
// that any path (blanks, quotes, $, %, backslashes) comes back unchanged.
QString DesktopExecValue(const QString& program, const QStringList& arguments);

// The login entry's file: $XDG_CONFIG_HOME/autostart (default ~/.config/autostart).
QString LoginEntryPath();

// The text of the login entry running `program reminder`, with --data-folder when given.
QString LoginEntryText(const QString& program, const QString& dataFolder);

// Writes or removes the login entry; false with the reason in `error` on failure.
bool InstallLoginStart(const QString& program, const QString& dataFolder, QString& error);
bool RemoveLoginStart(QString& error);

}  // namespace vestrino
