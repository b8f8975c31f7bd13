#pragma once
// Reading and writing vestrino.ini: the start-up read, the configuration save (updateini)
// and the pop-up's rewrite. Every write replaces the file whole or not at all.

#include <string>
#include <vector>

#include "store/data_files.h"
#include "store/settings.h"

namespace vestrino {

inline constexpr char kSettingsFileName[] = "vestrino.ini";

// The lines of the settings file's text, without their line ends.
std::vector<std::string> SplitSettingsLines(const std::string& bytes);

// The lines of the settings file as they stand (without line ends); empty when the file is
// missing, empty or unreadable.
std::vector<std::string> ReadSettingsLines(const std::string& folder);

struct StartupSettings {
    Settings settings;
    // A missing or empty file: the defaults were written, and the caller runs the
    // configuration dialog's save step once.
    bool firstRun = false;
    WriteResult written;  // the first-run write; ok when nothing was written
    // A file that exists but cannot be read: nothing was written, and the program must not
    // go on to write defaults over the user's settings.
    ReadResult read;
};

// The start-up read. `today` gives the first-run day numbers and the defaults of lines 1-3.
StartupSettings ReadSettingsAtStartup(const std::string& folder, int today);

// The configuration dialog's save: lines 1-4 exactly as the file holds them, line 5 from
// `usaDates`, lines 6 and 7 the numbers of BootShowCount and DefaultPreviewDays, lines 8-19
// from `settings`.
WriteResult updateini(const std::string& folder, const Settings& settings, bool usaDates);

// The pop-up's rewrite: line 1 LastPopupDay as read at start-up (leading blanks removed),
// lines 2 and 3 `today`, line 4 PopupShowCount, lines 5-19 unchanged from the file.
WriteResult RewriteSettingsAfterPopup(const std::string& folder, const Settings& settings,
                                      int today);

}  // namespace vestrino
