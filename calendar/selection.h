#pragma once
// What the main window has picked: the day, the month and year shown, and the browsed record.

#include <string>

namespace vestrino {

struct Selection {
    int SelectedDay = 1;
    int SelectedMonth = 1;
    int SelectedYear = 2000;
    int SelectedCell = -1;      // index 0..36 of the picked cell; -1 before the first pick
    int SelectedDayNumber = 0;  // day number of the picked day
    int StartDay = 0;           // day number of the selected date, for new reminders
    int CurrentRecord = 1;      // row shown by the record browser
    std::string EditText;       // text of the browser's edit box (Windows-1252)
};

}  // namespace vestrino
