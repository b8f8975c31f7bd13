#pragma once
// A new reminder becomes one dated line for every day on which it shows: occurrence lines
// and blocks of preview lines before them.

#include <string>
#include <vector>

#include "scheduling/custom_cycle.h"
#include "store/record.h"

namespace vestrino {

// Reminder types: the index of the entry panel's type list.
enum ReminderType : int {
    kNoReminderType = -1,
    kOneDayOnly = 0,
    kDaily = 1,
    kWeekly = 2,
    kMonthly = 3,
    kBiMonthly = 4,
    kQuarterly = 5,
    kSemiAnnually = 6,
    kAnnually = 7,
    kCustomCycle = 8,
};

// What "Set Reminder" reads from the entry panel.
struct ReminderRequest {
    int type = kNoReminderType;
    int count = 1;              // occurrences (weekly to annually)
    int daysPerOccurrence = 1;  // consecutive days of each occurrence (daily to annually)
    int previewDays = 0;        // preview lines before each occurrence
    CustomCycle custom;         // used by the custom type instead of the three above
    int selectedYear = 2000;
    int selectedMonth = 1;
    int selectedDay = 1;
    std::string text;  // already normalised and with its first letter upper-cased
};

// Fills the request's counts from the entry panel's three count rows, by type, as their
// captions say: "One day only" row 1 = preview days; "Daily" row 1 = days, row 2 = preview
// days; weekly to annually row 1 = occurrences (bi-monthly: months, two to an occurrence),
// row 2 = consecutive days, row 3 = preview days. Other types keep the defaults.
void ReadCountRows(ReminderRequest& request, int row1, int row2, int row3);

// No sensible reminder comes near this many lines (the panels allow about 266,000);
// larger requests are refused before anything is built.
inline constexpr long long kMaxReminderLines = 1000000;

// Lines the request writes, computed without building them; 0 for no type. A request
// with more occurrences than kMaxReminderLines gives a number above kMaxReminderLines
// without counting further.
long long CountExpansionLines(const ReminderRequest& request);

// Empty when the reminder can be written; otherwise the message to show, and nothing
// is written. Refuses a reminder any of whose lines (show day or announced day) lies
// outside the days the file layout can hold, and absurd sizes.
std::string CheckExpansion(const ReminderRequest& request);

// The lines in the order they are written. Empty for no type (or an unknown one) and for
// a request that CheckExpansion refuses.
std::vector<Record> ExpandReminder(const ReminderRequest& request);

}  // namespace vestrino
