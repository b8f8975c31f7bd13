#pragma once
// The start-up pop-up's rules: how many start-ups a day show it, which lines it lists and
// the heading above each.

#include <string>
#include <vector>

#include "store/record.h"
#include "store/weekday_names.h"

namespace vestrino {

struct PopupRunCount {
    int showCount = 0;  // the new PopupShowCount, written back to the settings
    bool show = false;  // this start-up shows the pop-up
};

// Counts this start-up. The count restarts on the first start-up of a day; each further
// start-up that day raises it while it is below `bootShowCount`; the pop-up shows while the
// count stays below `bootShowCount`. A count day after `today` (clock set back) neither
// resets nor raises the count.
PopupRunCount CountPopupRun(int popupCountDay, int popupShowCount, int bootShowCount, int today);

struct DueEntry {
    Record record;
    bool late = false;  // missed since the last run, rather than shown today
};

// The lines to show, in table order: late lines, shown on a day after the last run and
// before today (the last run `daysSinceLastPopup` days ago), and the lines of today.
// Tomorrow's lines are passed over; the walk ends at the first line after tomorrow.
std::vector<DueEntry> SelectDueLines(const ReminderTable& table, int today, int daysSinceLastPopup);

// "LATE Reminder for 1/2/08", "Reminder for Today 1/4/08" or
// "Preview for Friday 1/4/08" (full weekday name and date of the announced day).
std::string DueHeading(const DueEntry& entry, bool ukDates, const WeekdayNames& names);

}  // namespace vestrino
