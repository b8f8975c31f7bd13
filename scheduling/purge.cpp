#include "scheduling/purge.h"

#include "store/day_number.h"

namespace vestrino {

ReminderTable PurgeOldReminders(const ReminderTable& table, int today) {
    ReminderTable kept;
    kept.reserve(table.size());
    for (const Record& row : table) {
        int day = 0;
        if (!ParseDayNumber(row.showDay, day) || day >= today) kept.push_back(row);
    }
    return kept;
}

}  // namespace vestrino
