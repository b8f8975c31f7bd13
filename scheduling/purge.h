#pragma once
// Purge of past reminder lines: each line is judged by its own show day.

#include "store/record.h"

namespace vestrino {

// Keeps, in their order, the rows shown today or later. A row whose show day is not a
// number (a hand-edited line) is kept: it cannot be dated, and is never destroyed.
ReminderTable PurgeOldReminders(const ReminderTable& table, int today);

}  // namespace vestrino
