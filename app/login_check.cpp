#include "app/login_check.h"

#include "appearance/colours_in_effect.h"
#include "popup/popup_plan.h"
#include "popup/sorted_file_days.h"
#include "store/data_files.h"
#include "store/reminder_store.h"
#include "store/settings_file.h"

namespace vestrino {
namespace {

LoginCheck Ended(const char* reason) {
    return {LoginCheckOutcome::kEnded, reason};
}

LoginCheck NeedsWindow(const char* reason) {
    return {LoginCheckOutcome::kNeedsWindow, reason};
}

// The pop-up's rewrite of the settings. A write that failed and left the file as it was is
// the window program's to report; one that took ends the run like any other.
LoginCheck WriteSettings(const std::string& folder, const Settings& settings, int today,
                         const std::string& before, const char* reason) {
    if (RewriteSettingsAfterPopup(folder, settings, today).ok) return Ended(reason);
    std::string after;
    if (ReadWholeFile(ResolveFilePath(folder, kSettingsFileName), after) == ReadStatus::kRead &&
        after == before)
        return NeedsWindow("the settings could not be saved");
    return Ended(reason);
}

}  // namespace

bool IsReminderWords(const std::vector<std::string>& words) {
    if (words.size() != 1) return false;
    std::string word = words[0];
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word == "reminder";
}

LoginCheck RunLoginCheck(const std::string& folder, int today) {
    std::string settingsBytes;
    switch (ReadWholeFile(ResolveFilePath(folder, kSettingsFileName), settingsBytes)) {
        case ReadStatus::kFailed:
            return NeedsWindow("the settings cannot be read");
        case ReadStatus::kMissing:
            return NeedsWindow("first run");
        case ReadStatus::kRead:
            if (settingsBytes.empty()) return NeedsWindow("first run");
            break;
    }
    const std::string dataPath = ResolveFilePath(folder, kDataFileName);
    std::string data;
    if (ReadWholeFile(dataPath, data) == ReadStatus::kFailed)
        return NeedsWindow("the reminders cannot be read");
    if (data.empty()) {
        CreateIfMissing(dataPath);
        return Ended("no reminders");
    }

    // The settings in memory as the program's start leaves them for the pop-up.
    Settings settings = SettingsFromLines(SplitSettingsLines(settingsBytes), today);
    SetSkinColoursInEffect(settings);
    const PopupPlan plan = PlanPopup(ReminderStore(folder), settings, today);
    if (plan.noData) return Ended("no reminders");
    if (!plan.show)
        return WriteSettings(folder, plan.settings, today, settingsBytes, "shown enough today");

    // The pop-up puts the file in order before it picks lines; a file that sorting would
    // change, or one with lines on the days it lists, is the window program's.
    if (!StandsInFileOrder(data)) return NeedsWindow("the reminders are not in order");
    if (!LinesOnDueDays(data, today, plan.daysSinceLastPopup).empty())
        return NeedsWindow("reminders to show");
    return WriteSettings(folder, plan.settings, today, settingsBytes, "nothing due");
}

}  // namespace vestrino
