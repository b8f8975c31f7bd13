/*
 * Formats the browser's date line for a record and finds the table row edit mode opens on for a
 * day number; previews show both their own day and the day they announce.
 */
#include "calendar/record_browser.h"

#include "calendar/field_values.h"
#include "store/day_number.h"

namespace vestrino {

std::string BrowserDateLine(const Record& record, bool ukDates, const WeekdayNames& names) {
    const int showDay = record.showDay;
    if (!IsPreviewByFirstDigit(record))
        return FullWeekdayName(names, showDay) + ' ' + ShortDateText(showDay, ukDates);
    const int announced = AnnouncedByLeadingDigits(record);
    return ShortDateText(showDay, ukDates) + ": Preview - " +
           AbbreviatedWeekdayName(names, announced) + ' ' + ShortDateText(announced, ukDates);
}

int EditStartRow(const ReminderTable& table, int dayNumber) {
    for (size_t i = 0; i < table.size(); ++i) {
        const int showDay = table[i].showDay;
        if (showDay == dayNumber) return static_cast<int>(i) + 1;
        // Example: show days 10, 12, 15 with dayNumber 13 stop at i = 2 and return row 2, the row
        // of day 12.
        if (showDay > dayNumber) return i == 0 ? 1 : static_cast<int>(i);
    }
    return 1;
}

}  // namespace vestrino
