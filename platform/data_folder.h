#pragma once
// Where the reminders and settings live, wherever the program is started from.

#include <QString>
#include <optional>

namespace vestrino {

// The folder named by --data-folder when given, else $VESTRINO_DATA when set, else
// ~/Vestrino; made absolute against the current folder.
QString ChooseDataFolder(const std::optional<QString>& option);

// Makes the folder when it is missing. False with the reason in `error` when it cannot be
// made or is not a folder.
bool MakeDataFolder(const QString& folder, QString& error);

}  // namespace vestrino
