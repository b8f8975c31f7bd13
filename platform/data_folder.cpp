/*
 * Passes the data-folder choice between Qt strings and the store's std::string, converting in the
 * local 8-bit encoding both ways, and creates the chosen folder before it is used.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFileInfo>

#include "store/data_folder.h"

namespace vestrino {

QString ChooseDataFolder(const std::optional<QString>& option) {
    std::optional<std::string> named;
    if (option) named = option->toLocal8Bit().toStdString();
    return QString::fromLocal8Bit(ChooseDataFolderPath(named));
}

bool MakeDataFolder(const QString& folder, QString& error) {
    const QFileInfo info(folder);
    // mkpath succeeds on a folder that already exists, so a file standing in the way is caught
    // first.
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
