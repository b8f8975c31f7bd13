#pragma once
// The program-wide state, owned by the program's start for the whole run. Windows are handed
// the parts they use by reference.

#include <QString>

#include "appearance/ui/appearance_state.h"
#include "calendar/selection.h"
#include "scheduling/custom_cycle.h"
#include "store/reminder_store.h"
#include "store/settings.h"

namespace vestrino {

class Services;

struct ProgramState {
    ProgramState(const QString& dataFolder, Services& services);

    QString folder;  // the data folder (the working directory)
    Services& services;
    ReminderStore store;
    Settings settings;
    Selection selection;
    CustomCycle customCycle;
    AppearanceState appearance;
    int today = 0;  // fixed once at start-up
};

}  // namespace vestrino
