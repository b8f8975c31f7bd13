/*
 * Builds the text shown beside the grid for a picked day: an unmarked day gets a fixed hint, while
 * a marked day gets each of its rows in table order. The scan stops at the first later row, so it
 * relies on the table being in day order.
 */
#include "calendar/day_listing.h"

#include "calendar/field_values.h"
#include "store/day_number.h"

namespace vestrino {

DayListing ListDay(const ReminderTable& table, int dayNumber, bool marked, int today, bool ukDates,
                   const WeekdayNames& names) {
    DayListing listing;
    // An unmarked day skips the scan; today itself is not past, so it gets the create hint.
    if (!marked) {
        listing.kind = dayNumber < today ? ListingKind::PastDate : ListingKind::CreateHint;
        listing.text = dayNumber < today ? kPastDateText : kCreateHintText;
        return listing;
    }
    for (const Record& row : table) {
        const int showDay = row.showDay;
        // The table is in day order: the first later row ends the day.
        if (showDay > dayNumber) break;
        if (showDay != dayNumber) continue;
        // A preview's entry gets an extra header line that names the day it announces.
        if (IsPreview(row)) {
            const int announced = row.announcedDay;
            listing.text += "Preview for ";
            listing.text += AbbreviatedWeekdayName(names, announced);
            listing.text += ' ';
            listing.text += ShortDateText(announced, ukDates);
            listing.text += "\r\n";
        }
        listing.text += row.text.view();
        listing.text += "\r\n\r\n";
    }
    // For a marked day, kind keeps its default, Reminders, even when no row matched.
    return listing;
}

}  // namespace vestrino
