#pragma once
// What "Save and Exit" of the holiday window writes: the lines of the holidays ticked since
// the window opened, the removal of the lines of those unticked, and the checks before.

#include <string>
#include <vector>

#include "holidays/holiday_file.h"
#include "store/record.h"

namespace vestrino {

class ReminderStore;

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
    size_t linesAfter = 0;  // lines the file holds after the save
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

// The table as the file will hold it after the save, before it is put in order: the rows
// kept, then the new lines.
ReminderTable RowsAfterHolidaySave(const ReminderTable& table, const HolidaySavePlan& plan);

struct HolidaySaveWrites {
    WriteResult reminders;
    WriteResult ticks;  // not attempted when the reminders could not be written
};
// Writes the save to the data file, put in order and loaded into the store's tables, and
// then `ticks` to the holiday file. Each file is replaced whole or not at all. When nothing
// is removed the new lines are added to the file as it stands; otherwise the file is
// written anew from the store's table.
HolidaySaveWrites WriteHolidaySave(ReminderStore& store, const HolidaySavePlan& plan,
                                   const HolidayTicks& ticks);

}  // namespace vestrino
