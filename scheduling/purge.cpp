#include "scheduling/purge.h"

namespace vestrino {

ReminderTable PurgeOldReminders(const ReminderTable& table, int today) {
    ReminderTable kept;
    kept.reserve(table.size());
    for (const Record& row : table) {
        // A line whose day is no number is never taken for a past one.
        if (!row.dayIsNumber || row.showDay >= today) kept.push_back(row);
    }
    return kept;
}

}  // namespace vestrino
