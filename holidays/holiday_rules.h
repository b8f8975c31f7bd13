#pragma once
// The twenty holidays and observances the program offers, and the date of each in a year.

#include <array>
#include <string_view>

namespace vestrino {

inline constexpr int kHolidayCount = 20;

// Captions by index; a caption is also the text of the holiday's reminder lines.
extern const std::array<std::string_view, kHolidayCount> kHolidayCaptions;

inline constexpr int kChristmasEve = 17;
inline constexpr int kChristmas = 18;

// Day number of Easter Sunday by the Gregorian computus; any year from 1583 on.
int EasterSunday(int year);

// Day number of holiday `index` (0..19) in `year`: fixed dates, n-th weekdays of a month,
// the last Monday of May, the Tuesday after the first Monday of November, Easter.
int HolidayDate(int index, int year);

// The first year to schedule a holiday ticked on `today`: this year when its date is still
// to come, else the next (a holiday falling today starts next year).
int FirstHolidayYear(int index, int today);

}  // namespace vestrino
