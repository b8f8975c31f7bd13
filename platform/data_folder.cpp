#include "platform/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace vestrino {

QString ChooseDataFolder(const std::optional<QString>& option) {
    QString folder;
    if (option) {
        folder = *option;
    } else if (const QString fromEnvironment = qEnvironmentVariable("VESTRINO_DATA");
               !fromEnvironment.isEmpty()) {
        folder = fromEnvironment;
    } else {
        folder = QDir::home().filePath(QStringLiteral("Vestrino"));
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

bool MakeDataFolder(const QString& folder, QString& error) {
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        error = QStringLiteral("The data folder %1 is a file, not a folder.").arg(folder);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("The data folder %1 cannot be made.").arg(folder);
        return false;
    }
    return true;
}

}  // namespace vestrino
