/*
 * Gives each of the twenty holidays its date in a given year as a day number, from fixed dates,
 * n-th or last weekdays of a month, and Easter. FirstHolidayYear compares this year's date with
 * today to pick the first year to schedule. The weekday helpers take 1 = Sunday to 7 = Saturday
 * and read Weekday on the same scale.
 */
#include "holidays/holiday_rules.h"

#include "store/day_number.h"

namespace vestrino {

const std::array<std::string_view, kHolidayCount> kHolidayCaptions = {
    "New Year's Day",   "M. L. King Day", "Valentine's Day", "Presidents' Day", "St. Patrick's Day",
    "Easter",           "Mother's Day",   "Memorial Day",    "Flag Day",        "Father's Day",
    "Independence Day", "Labor Day",      "Columbus Day",    "Halloween",       "Election Day",
    "Veterans Day",     "Thanksgiving",   "Christmas Eve",   "Christmas",       "New Year's Eve",
};

namespace {

constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kThursday = 5;

// The n-th day of `month` whose weekday is `weekday` (1 = Sunday .. 7 = Saturday).
int NthWeekday(int year, int month, int weekday, int n) {
    const int first = DayNumber(year, month, 1);
    // Example: if the 1st is a Wednesday (4) and Monday (2) is asked, (2 - 4 + 7) % 7 = 5 gives
    // the 6th; n = 3 adds 14, giving the 20th.
    return first + (weekday - Weekday(first) + 7) % 7 + 7 * (n - 1);
}

int LastWeekday(int year, int month, int weekday) {
    const int last = DayNumber(year, month, DaysInMonth(year, month));
    // Example: if the last day is a Thursday (5) and Monday (2) is asked, (5 - 2 + 7) % 7 = 3
    // steps back three days.
    return last - (Weekday(last) - weekday + 7) % 7;
}

}  // namespace

int EasterSunday(int year) {
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    // Example for 2024: a = 10, h = 4, l = 5 and m = 0 give (4 + 5 + 114) = 123, so month 123 / 31
    // = 3 and day 123 % 31 + 1 = 31, that is, 31 March.
    return DayNumber(year, month, day);
}

int HolidayDate(int index, int year) {
    switch (index) {
        case 0:
            return DayNumber(year, 1, 1);
        case 1:
            return NthWeekday(year, 1, kMonday, 3);
        case 2:
            return DayNumber(year, 2, 14);
        case 3:
            return NthWeekday(year, 2, kMonday, 3);
        case 4:
            return DayNumber(year, 3, 17);
        case 5:
            return EasterSunday(year);
        case 6:
            return NthWeekday(year, 5, kSunday, 2);
        case 7:
            return LastWeekday(year, 5, kMonday);
        case 8:
            return DayNumber(year, 6, 14);
        case 9:
            return NthWeekday(year, 6, kSunday, 3);
        case 10:
            return DayNumber(year, 7, 4);
        case 11:
            return NthWeekday(year, 9, kMonday, 1);
        case 12:
            return NthWeekday(year, 10, kMonday, 2);
        case 13:
            return DayNumber(year, 10, 31);
        case 14:
            // One day after the first Monday of November is that week's Tuesday.
            return NthWeekday(year, 11, kMonday, 1) + 1;
        case 15:
            return DayNumber(year, 11, 11);
        case 16:
            return NthWeekday(year, 11, kThursday, 4);
        case 17:
            return DayNumber(year, 12, 24);
        case 18:
            return DayNumber(year, 12, 25);
        default:
            // Index 19 lands here, as does any index outside 0..18.
            return DayNumber(year, 12, 31);
    }
}

int FirstHolidayYear(int index, int today) {
    const int year = DateOf(today).year;
    // Strictly later than today counts as still to come. Example: on 25 December, Christmas (18)
    // starts next year, while New Year's Eve (19) starts this year.
    return HolidayDate(index, year) > today ? year : year + 1;
}

}  // namespace vestrino
