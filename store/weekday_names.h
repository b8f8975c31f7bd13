#pragma once
// The system's weekday names, handed in by the window that reads them from the locale.

#include <array>
#include <string>

#include "store/day_number.h"

namespace vestrino {

// Index 0 is Sunday. Names are Windows-1252 bytes like every other text of the core; the
// window converts the locale's names once (the languages whose names do not fit in
// Windows-1252 cannot be written to the reminder file either).
struct WeekdayNames {
    std::array<std::string, 7> full;
    std::array<std::string, 7> abbreviated;
};

inline const std::string& FullWeekdayName(const WeekdayNames& names, int dayNumber) {
    return names.full[static_cast<size_t>(Weekday(dayNumber) - 1)];
}

inline const std::string& AbbreviatedWeekdayName(const WeekdayNames& names, int dayNumber) {
    return names.abbreviated[static_cast<size_t>(Weekday(dayNumber) - 1)];
}

}  // namespace vestrino
