#pragma once
// Which folder holds the reminders and settings, wherever the program is started from. The
// launcher and the windows use this one rule, so that both always open the same folder.

#include <optional>
#include <string>

namespace vestrino {

// The folder named by --data-folder when given, else $VESTRINO_DATA when set and not empty,
// else Vestrino in the home folder ($HOME, or / without one); made absolute against the
// current folder and cleaned of ".", ".." and doubled or trailing slashes.
std::string ChooseDataFolderPath(const std::optional<std::string>& option);

// `path` made absolute against the current folder and cleaned as above ("." stands for the
// current folder itself).
std::string AbsoluteCleanPath(const std::string& path);

}  // namespace vestrino
