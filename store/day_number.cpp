/*
 * Converts between day numbers and proleptic Gregorian dates with 400-year era arithmetic, each
 * day number measured from kEpoch. DayNumber subtracts kEpoch and DateOf adds it back, so each
 * undoes the other. Weekdays, month lengths, five-digit text, field parsing and short date text
 * are all built on these two.
 */
#include "store/day_number.h"

#include <cstdio>

namespace vestrino {
namespace {

// Days from 1 March of year 0 style civil calendar (proleptic Gregorian), after H. Hinnant.
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counting January and February as the previous year's last months puts the leap day at the
    // end of the year, so the month table below needs no leap case.
    y -= m <= 2;
    // Rounds down for negative years, so every year in an era has a non-negative offset.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The raw count of day 0, subtracted in DayNumber and added back in DateOf.
constexpr long long kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

int DayNumber(int year, int month, int day) {
    long long y = year;
    long long m0 = static_cast<long long>(month) - 1;  // months counted from 0
    // Carries whole years out of the month with division rounding down: month 13 gives m0 12, one
    // year more and January; month 0 gives m0 -1, one year less and December.
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 -= (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12)) * 12;
    const long long first = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1);
    // The day is added to the month's first day without a range check, which lets a day past the
    // month's end carry forward.
    return static_cast<int>(first - kEpoch + day - 1);
}

CivilDate DateOf(int dayNumber) {
    return CivilFromDays(kEpoch + dayNumber);
}

int Weekday(int dayNumber) {
    // Day 0 (30 December 1899) was a Saturday.
    int w = (dayNumber + 6) % 7;
    // The % of a negative number is negative, so day -1 gives 5, then 6, a Friday.
    if (w < 0) w += 7;
    return w + 1;
}

int DaysInMonth(int year, int month) {
    // Month 12 asks for month 13, which DayNumber carries into January of the next year.
    return DayNumber(year, month + 1, 1) - DayNumber(year, month, 1);
}

std::string FiveDigits(int dayNumber) {
    // Every day the file holds without snprintf, as it is called for every line of a file.
    if (dayNumber >= 0 && dayNumber <= 99999) {
        std::string text(5, '0');
        PutFiveDigits(text.data(), dayNumber);
        return text;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05d", dayNumber);
    return buf;
}

bool ParseDayNumber(const std::string& field, int& dayNumber) {
    size_t b = 0, e = field.size();
    while (b < e && field[b] == ' ') ++b;
    while (e > b && field[e - 1] == ' ') --e;
    // At most nine digits, so the value stays below 1,000,000,000 and fits an int. An empty or
    // blank field fails, and `dayNumber` is written only on success.
    if (b == e || e - b > 9) return false;
    int value = 0;
    for (size_t i = b; i < e; ++i) {
        if (field[i] < '0' || field[i] > '9') return false;
        value = value * 10 + (field[i] - '0');
    }
    dayNumber = value;
    return true;
}

std::string ShortDateText(int dayNumber, bool ukDates) {
    const CivilDate d = DateOf(dayNumber);
    int yy = d.year % 100;
    // Keeps the two-digit year between 0 and 99 for negative years.
    if (yy < 0) yy += 100;
    char buf[32];
    if (ukDates)
        std::snprintf(buf, sizeof buf, "%d/%d/%02d", d.day, d.month, yy);
    else
        std::snprintf(buf, sizeof buf, "%d/%d/%02d", d.month, d.day, yy);
    return buf;
}

}  // namespace vestrino
