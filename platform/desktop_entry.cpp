/*
 * Builds the freedesktop.org login entry that starts the reminder pop-up. QuoteArgument escapes
 * each argument and DesktopExecValue joins them into the Exec= value. LoginEntryText fills the
 * entry around that value, and InstallLoginStart or RemoveLoginStart write or delete the file at
 * LoginEntryPath.
 */
#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vestrino {

namespace {

// One argument of Exec=: in double quotes with ", `, $ and \ escaped, and % doubled; then
// the backslashes escaped once more, as every string value's are.
QString QuoteArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    // For a"b% the loop gives a\"b%%, the quotes give "a\"b%%", and the final doubling gives
    // "a\\"b%%".
    quoted = u'"' + quoted + u'"';
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

}  // namespace

QString DesktopExecValue(const QString& program, const QStringList& arguments) {
    QStringList parts{QuoteArgument(program)};
    for (const QString& argument : arguments) parts << QuoteArgument(argument);
    return parts.join(u' ');
}

QString LoginEntryPath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is not used; the fallback is .config under the home
    // folder.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("autostart/vestrino-reminder.desktop"));
}

QString LoginEntryText(const QString& program, const QString& dataFolder) {
    QStringList arguments;
    // An empty data folder adds no --data-folder, so the entry runs only the program with the
    // reminder argument.
    if (!dataFolder.isEmpty()) arguments << QStringLiteral("--data-folder") << dataFolder;
    arguments << QStringLiteral("reminder");
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Vestrino reminders\n"
               "Comment=Shows missed and today's reminders at login\n"
               "Exec=%1\n"
               "Icon=vestrino\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n")
        .arg(DesktopExecValue(program, arguments));
}

bool InstallLoginStart(const QString& program, const QString& dataFolder, QString& error) {
    const QString path = LoginEntryPath();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("Cannot make the folder of %1.").arg(path);
        return false;
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // any earlier entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(LoginEntryText(program, dataFolder).toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool RemoveLoginStart(QString& error) {
    QFile file(LoginEntryPath());
    // A missing entry counts as already removed and returns true.
    if (file.exists() && !file.remove()) {
        error = QStringLiteral("Cannot remove %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

}  // namespace vestrino
