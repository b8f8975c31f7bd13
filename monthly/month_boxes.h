#pragma once
// The large month view: which of its 37 day boxes hold which day, the text of each box (the
// day number, then every line shown on that day) and which days are past.

#include <array>
#include <string>

#include "appearance/colour.h"
#include "store/record.h"

namespace vestrino {

inline constexpr int kMonthBoxes = 37;  // seven per row, Sunday first; the last row has two
// A box shows this many lines of its font; a box whose text wraps to more hides the rest.
inline constexpr int kBoxVisibleLines = 7;

inline constexpr Colour kBoxBack = kWhite;
inline constexpr Colour kOverflowBoxBack = Rgb(192, 192, 192);
inline constexpr Colour kPastBoxText = Rgb(100, 100, 100);

struct MonthBox {
    int day = 0;        // day of the month, 0 for a box outside the month (hidden and empty)
    bool past = false;  // the day lies before today
    std::string text;   // Windows-1252, lines separated by CR LF
};

struct MonthBoxes {
    std::array<MonthBox, kMonthBoxes> boxes{};
    int firstBox = 0;  // box of the 1st of the month
};

// Box of day `day` of `month` (1..12) of `year`: the 1st sits under its weekday, Sunday = 0.
int BoxOfDay(int month, int year, int day);

// The month laid out: each day's box holds its day number; days before `today` are past.
MonthBoxes FillMonthDays(int month, int year, int today);

// Appends to the day boxes the texts of the month's lines, in table order. An occurrence
// (code "0", "1" or none) adds its text, a preview "Preview:" and its text, each on a line of
// its own, with a blank line before every entry but a day's first. The scan ends at the first
// row more than 31 days after the 1st of the month.
void FillMonthReminders(MonthBoxes& boxes, const ReminderTable& table, int month, int year);

// FillMonthDays followed by FillMonthReminders.
MonthBoxes BuildMonthBoxes(const ReminderTable& table, int month, int year, int today);

// A box whose text wraps to more lines than it shows is greyed and the hint is shown.
inline bool BoxOverflows(int lineCount) {
    return lineCount > kBoxVisibleLines;
}

// The years the view can step through: those of the days the reminder file can hold.
int FirstViewYear();
int LastViewYear();

struct MonthAndYear {
    int month = 1;
    int year = 2000;
    bool operator==(const MonthAndYear&) const = default;
};

// The month bar runs from 0 to 13: 13 is January of the next year and 0 December of the year
// before, except at the ends of the years from `firstYear` to `lastYear`, where the month
// stays at the last one there is.
MonthAndYear WrapMonthStep(int monthBarValue, int year, int firstYear, int lastYear);

// The window caption: blanks that push it towards the middle of the wide title bar, then
// "December, 2007".
std::string MonthCaption(const std::string& monthName, int year);

// The file the month is saved to when it cannot be printed: "Vestrino December 2007.pdf".
std::string MonthPdfName(const std::string& monthName, int year);

// The page is white: a text that would be white on it is printed black.
Colour PageTextColour(Colour screenColour);

}  // namespace vestrino
