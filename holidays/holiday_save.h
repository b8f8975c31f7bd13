#pragma once
// What "Save and Exit" of the holiday window writes: the lines of the holidays ticked since
// the window opened, the removal of the lines of those unticked, and the checks before.

#include <string>
#include <vector>

#include "holidays/holiday_file.h"
#include "store/record.h"

namespace vestrino {

struct HolidaySaveRequest {
    HolidayTicks before{};  // as the holiday file held them when the window opened
    HolidayTicks after{};   // as the user left the boxes
    int previewDays = 1;    // preview lines before each occurrence, 0..30
    int years = 5;          // occurrences per holiday, 1..10
    int today = 0;
};

struct HolidayRemoval {
    int holiday = 0;
    int lines = 0;  // rows of the table whose text is the holiday's caption
};

struct HolidaySavePlan {
    std::vector<Record> newLines;          // for the newly ticked holidays, in writing order
    std::vector<HolidayRemoval> removals;  // the newly unticked holidays, by index
    int removedLines = 0;
    // The table as the file will hold it, before it is put in order: the rows kept, then
    // the new lines.
    ReminderTable rows;
    // Why nothing may be written; empty when the save can go ahead.
    std::string refusal;
    // Asked (OK / Cancel) before anything is written when lines would be removed; empty
    // when none would.
    std::string question;
};

// The lines of one holiday for `years` years from `firstYear`: for each year the preview
// lines, from `previewDays` days before up to the day before, each with the occurrence's
// day number as its code, then the occurrence line with code "1".
std::vector<Record> HolidayLines(int index, int firstYear, int years, int previewDays);

// The whole save, decided from the table as loaded. Unticking a holiday removes every row
// whose text is exactly its caption, whatever its date or kind. Refused when a line would
// fall outside the days the file can hold, or the file would grow past 32,767 lines.
HolidaySavePlan PlanHolidaySave(const ReminderTable& table, const HolidaySaveRequest& request);

}  // namespace vestrino
