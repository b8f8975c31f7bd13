#pragma once
// What the main window reads and changes: the program's state objects, handed in by
// reference by the program's start, which owns them.

#include <QString>

#include "appearance/ui/appearance_state.h"
#include "calendar/selection.h"
#include "scheduling/custom_cycle.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {

class Services;

struct MainWindowState {
    QString folder;  // the data folder
    Services& services;
    ReminderStore& store;
    Settings& settings;
    Selection& selection;
    CustomCycle& customCycle;  // filled by "More reminder options..."
    AppearanceState& appearance;
    int today = 0;
};

}  // namespace vestrino
