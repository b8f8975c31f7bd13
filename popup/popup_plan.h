#pragma once
// What a pop-up run does, worked out before its window shows anything: whether it ends at
// once, the settings it writes back, and the lines it shows.

#include <vector>

#include "popup/due_list.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {

struct PopupPlan {
    bool noData = true;  // the data file is empty: the run ends without writing anything
    // The settings after this start-up, to write back: the run count, and the font lines
    // taken again from the file as it stands now.
    Settings settings;
    bool show = false;           // this start-up shows the pop-up (after the settings are written)
    int daysSinceLastPopup = 0;  // from the last pop-up day read at start-up
};

// Creates the data file when it is missing. `settings` are the ones in memory.
PopupPlan PlanPopup(const ReminderStore& store, const Settings& settings, int today);

struct DueLines {
    WriteResult sorted;  // the data file sorted in place before the lines are picked
    std::vector<DueEntry> due;
};

// Loads and sorts the data file, then picks the late and today's lines.
DueLines LoadDueLines(ReminderStore& store, int today, int daysSinceLastPopup);

}  // namespace vestrino
