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
    // The user was told at start-up that saves in the data folder cannot be made (a read-only
    // folder, a full disk); the saves the program makes on its own (backups, the pop-up's
    // settings) are not tried, so the user hears it once. Saves the user asks for still try.
    bool folderWarned = false;
};

}  // namespace vestrino
