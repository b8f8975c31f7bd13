#pragma once
// DATE and DATE-TIME texts ("20270315", "20270315T093000", "20270315T093000Z") and durations
// read as the calendar library reads them, the plain forms without its scanf.

#include <libical/ical.h>

#include <string_view>

namespace vestrino {

// What icaltime_from_string gives for `text`: the null time when it does not read.
icaltimetype TimeFromText(std::string_view text);

// What icaldurationtype_from_string gives for `text` ("-P2D", "-PT15M", "P1W"): the bad
// duration when it does not read.
icaldurationtype DurationFromText(std::string_view text);

}  // namespace vestrino
