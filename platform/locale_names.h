#pragma once
// Date names in the system's language settings.

#include <QString>

#include "store/weekday_names.h"

namespace vestrino {

// Full and abbreviated weekday names of the system locale, Sunday first, in Windows-1252.
const WeekdayNames& SystemWeekdayNames();
// The system's full name of `month` (1..12), for example "December".
QString SystemMonthName(int month);
// The system's long date form of a day number ("Thursday, 15 March 2007").
QString LongDateText(int dayNumber);

}  // namespace vestrino
