#pragma once
// The text box beside the grid when a day is picked: a hint, or the day's lines.

#include <string>

#include "store/record.h"
#include "store/weekday_names.h"

namespace vestrino {

inline constexpr const char* kPastDateText = "Past date";
inline constexpr const char* kCreateHintText = "Double click a date\r\nto create a Reminder";

enum class ListingKind {
    PastDate,    // an unmarked day before today; the box is centred
    CreateHint,  // an unmarked day from today on; the box is centred
    Reminders,   // the day's lines, left-aligned under "Scheduled Reminders"
};

struct DayListing {
    ListingKind kind = ListingKind::Reminders;
    std::string text;  // Windows-1252, lines ended by CR LF
};

// The listing for `dayNumber`, whose grid cell is `marked` (grey). Each line of the day
// becomes an entry followed by an empty line, in table order; a preview's entry starts
// with a "Preview for " line naming the announced day.
DayListing ListDay(const ReminderTable& table, int dayNumber, bool marked, int today, bool ukDates,
                   const WeekdayNames& names);

}  // namespace vestrino
