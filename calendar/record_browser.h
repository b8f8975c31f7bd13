#pragma once
// The record browser of edit mode: the date line above a record's text, and the row it
// opens on.

#include <string>

#include "store/record.h"
#include "store/weekday_names.h"

namespace vestrino {

// The date line of a browsed record: "Friday 1/4/08" for an occurrence or lone line,
// "1/2/08: Preview - Fri 1/4/08" for a preview (shown on 2 January, announcing 4 January).
std::string BrowserDateLine(const Record& record, bool ukDates, const WeekdayNames& names);

// The row (from 1) edit mode opens on: the first row of `dayNumber`; when a later row comes
// first, the row before it (row 1 if it is the first); otherwise row 1.
int EditStartRow(const ReminderTable& table, int dayNumber);

}  // namespace vestrino
