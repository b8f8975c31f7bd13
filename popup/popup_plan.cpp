/*
 * Works out a pop-up run before any window shows. PlanPopup settles the run count and the font
 * settings, or stops at an empty data file. LoadDueLines then sorts the file and picks the due
 * lines from the sorted table.
 */
#include "popup/popup_plan.h"

#include "store/data_files.h"
#include "store/settings_file.h"

namespace vestrino {

PopupPlan PlanPopup(const ReminderStore& store, const Settings& settings, int today) {
    PopupPlan plan;
    plan.settings = settings;
    const std::string dataPath = ResolveFilePath(store.folder(), kDataFileName);
    CreateIfMissing(dataPath);
    // A zero-length file ends here: noData stays true, no run is counted and the settings come
    // back as given.
    if (FileLength(dataPath) <= 0) return plan;
    plan.noData = false;

    Settings& s = plan.settings;
    const PopupRunCount run = CountPopupRun(s.popupCountDay.value(), s.popupShowCount.value(),
                                            s.bootShowCount.value(), today);
    s.popupShowCount.Set(run.showCount);
    // Only the font fields are taken from the file as it stands now; every other setting keeps its
    // in-memory value.
    const Settings fresh = SettingsFromLines(ReadSettingsLines(store.folder()), today);
    s.userFontName = fresh.userFontName;
    s.userFontSize = fresh.userFontSize;
    s.userFontBold = fresh.userFontBold;
    s.userFontItalic = fresh.userFontItalic;
    s.userFontColor = fresh.userFontColor;
    plan.show = run.show;
    // The last pop-up day in memory is still the value read at start-up.
    plan.daysSinceLastPopup = today - s.lastPopupDay.value();
    return plan;
}

DueLines LoadDueLines(ReminderStore& store, int today, int daysSinceLastPopup) {
    DueLines lines;
    lines.sorted = store.ReadAndSortDataFile();
    // Picking after the sort means the lines come from the table just read.
    lines.due = SelectDueLines(store.table(), today, daysSinceLastPopup);
    return lines;
}

}  // namespace vestrino
