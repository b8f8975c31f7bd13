#include "popup/due_list.h"

#include "calendar/field_values.h"
#include "store/day_number.h"

namespace vestrino {

PopupRunCount CountPopupRun(int popupCountDay, int popupShowCount, int bootShowCount, int today) {
    PopupRunCount run;
    run.showCount = popupCountDay < today ? 0 : popupShowCount;
    if (bootShowCount > run.showCount && popupCountDay == today) ++run.showCount;
    run.show = run.showCount < bootShowCount;
    return run;
}

std::vector<DueEntry> SelectDueLines(const ReminderTable& table, int today,
                                     int daysSinceLastPopup) {
    std::vector<DueEntry> due;
    for (const Record& row : table) {
        const int daysAgo = today - row.showDay;
        if (daysAgo < -1) break;
        // Yesterday is late too when the last run was before it; the day of the last run
        // itself was shown then.
        const bool late = daysAgo >= 1 && daysAgo < daysSinceLastPopup;
        if (late || daysAgo == 0) due.push_back({row, late});
    }
    return due;
}

std::string DueHeading(const DueEntry& entry, bool ukDates, const WeekdayNames& names) {
    const Record& r = entry.record;
    const int showDay = r.showDay;
    if (entry.late) return "LATE Reminder for " + ShortDateText(showDay, ukDates);
    // A preview's code is the five-digit day it announces (in 1927-1954 that starts with 1);
    // "1", "0" and a blank code (a plain lone line) are occurrences.
    if (!IsPreview(r)) return "Reminder for Today " + ShortDateText(showDay, ukDates);
    const int announced = r.announcedDay;
    return "Preview for " + FullWeekdayName(names, announced) + ' ' +
           ShortDateText(announced, ukDates);
}

}  // namespace vestrino
