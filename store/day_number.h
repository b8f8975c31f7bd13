#pragma once
// Day numbers: whole days counted from 30 December 1899 (day 0).

#include <string>

namespace vestrino {

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CivilDate&) const = default;
};

// Day number of a date given in parts; a month past 12 (or below 1) carries into the
// year and a day past the month's end carries into the next month (31 Feb 2007 = 3 Mar 2007).
int DayNumber(int year, int month, int day);
CivilDate DateOf(int dayNumber);
// 1 = Sunday .. 7 = Saturday.
int Weekday(int dayNumber);
int DaysInMonth(int year, int month);

// The file holds day numbers of exactly five digits: 18 May 1927 to 13 October 2173.
inline constexpr int kFirstFileDay = 10000;
inline constexpr int kLastFileDay = 99999;
inline bool FitsFileLayout(int dayNumber) {
    return dayNumber >= kFirstFileDay && dayNumber <= kLastFileDay;
}
// Five decimal digits, zero-padded.
std::string FiveDigits(int dayNumber);
// The same for a day number from 0 to 99999, written at `out`. Inline: the file's writer
// puts one or two in every line.
inline void PutFiveDigits(char* out, int dayNumber) {
    out[0] = static_cast<char>('0' + dayNumber / 10000);
    out[1] = static_cast<char>('0' + dayNumber / 1000 % 10);
    out[2] = static_cast<char>('0' + dayNumber / 100 % 10);
    out[3] = static_cast<char>('0' + dayNumber / 10 % 10);
    out[4] = static_cast<char>('0' + dayNumber % 10);
}
// Reads a table field as a day number; false when it is not a plain non-negative number.
bool ParseDayNumber(const std::string& field, int& dayNumber);

// "m/d/yy" (USA order) or "d/m/yy" (UK order), without leading zeros.
std::string ShortDateText(int dayNumber, bool ukDates);

}  // namespace vestrino
