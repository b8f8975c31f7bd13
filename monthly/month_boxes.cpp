#include "monthly/month_boxes.h"

#include "store/day_number.h"

namespace vestrino {
namespace {

// The caption's blanks push "December, 2007" towards the middle of the wide title bar.
constexpr size_t kCaptionBlanks = 102;

// An occurrence has the code "0", "1" or none; any other code names the day it announces.
bool IsOccurrence(const Record& row) {
    return row.kind == RowKind::kOccurrence || row.kind == RowKind::kLoneDay ||
           row.kind == RowKind::kLone;
}

}  // namespace

int BoxOfDay(int month, int year, int day) {
    return Weekday(DayNumber(year, month, 1)) - 1 + day - 1;
}

MonthBoxes FillMonthDays(int month, int year, int today) {
    MonthBoxes result;
    result.firstBox = BoxOfDay(month, year, 1);
    const int first = DayNumber(year, month, 1);
    const int dayCount = DaysInMonth(year, month);
    for (int day = 1; day <= dayCount; ++day) {
        MonthBox& box = result.boxes[static_cast<size_t>(result.firstBox + day - 1)];
        box.day = day;
        box.past = first + day - 1 < today;
        box.text = std::to_string(day);
    }
    return result;
}

void FillMonthReminders(MonthBoxes& boxes, const ReminderTable& table, int month, int year) {
    const int first = DayNumber(year, month, 1);
    const int last = first + DaysInMonth(year, month) - 1;
    for (const Record& row : table) {
        const int showDay = row.showDay;
        // The table is in day order: nothing after this row belongs to the month.
        if (showDay > first + 31) break;
        // The same month of another year, or the days just after the month, are not shown.
        if (showDay < first || showDay > last) continue;
        MonthBox& box = boxes.boxes[static_cast<size_t>(boxes.firstBox + showDay - first)];
        // The box holds only its day number (one or two digits) until its first entry.
        if (box.text.size() >= 3) box.text += "\r\n";
        box.text += "\r\n";
        if (!IsOccurrence(row)) box.text += "Preview:\r\n";
        box.text += row.text.view();
    }
}

MonthBoxes BuildMonthBoxes(const ReminderTable& table, int month, int year, int today) {
    MonthBoxes boxes = FillMonthDays(month, year, today);
    FillMonthReminders(boxes, table, month, year);
    return boxes;
}

int FirstViewYear() {
    return DateOf(kFirstFileDay).year;
}

int LastViewYear() {
    return DateOf(kLastFileDay).year;
}

MonthAndYear WrapMonthStep(int monthBarValue, int year, int firstYear, int lastYear) {
    if (monthBarValue >= 13) {
        if (year >= lastYear) return {12, year};
        return {1, year + 1};
    }
    if (monthBarValue <= 0) {
        if (year <= firstYear) return {1, year};
        return {12, year - 1};
    }
    return {monthBarValue, year};
}

std::string MonthCaption(const std::string& monthName, int year) {
    return std::string(kCaptionBlanks, ' ') + monthName + ", " + std::to_string(year);
}

std::string MonthPdfName(const std::string& monthName, int year) {
    return "Vestrino " + monthName + " " + std::to_string(year) + ".pdf";
}

Colour PageTextColour(Colour screenColour) {
    return screenColour == kWhite ? kBlack : screenColour;
}

}  // namespace vestrino
