/*
 * Turns the holiday window's before-and-after ticks into a save plan, then writes it.
 * PlanHolidaySave compares the two ticks of each holiday. A newly ticked holiday gets its lines
 * from HolidayLines, and a newly unticked one gets a removal whose count comes from scanning the
 * loaded table with RemovalOf. The caller must act on the plan's refusal or question before
 * calling WriteHolidaySave. WriteHolidaySave appends when nothing is removed and otherwise
 * rewrites the file from the rows RowsAfterHolidaySave keeps.
 */
#include "holidays/holiday_save.h"

#include <string_view>

#include "holidays/holiday_rules.h"
#include "store/day_number.h"
#include "store/reminder_store.h"

namespace vestrino {
namespace {

constexpr char kOutOfRange[] =
    "These holidays reach past the dates the reminder file can hold (18 May 1927 to "
    "13 October 2173).  Nothing was saved.";

std::string LineCount(int lines) {
    return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}

// Each unticked holiday is listed with its own count, then the total; removedLines is the sum of
// those counts.
std::string RemovalQuestion(const std::vector<HolidayRemoval>& removals, int removedLines) {
    std::string text =
        "Unchecking a holiday deletes every reminder line with its name as the text, also "
        "reminders you typed yourself:\n\n";
    for (const HolidayRemoval& removal : removals)
        text += "    " + std::string(kHolidayCaptions[static_cast<size_t>(removal.holiday)]) +
                ": " + LineCount(removal.lines) + "\n";
    text += '\n';
    text += LineCount(removedLines);
    text += " will be deleted.  Press OK to delete them, or Cancel to save nothing.";
    return text;
}

}  // namespace

std::vector<Record> HolidayLines(int index, int firstYear, int years, int previewDays) {
    // Every line shares one copy of the caption.
    const RowText text{std::string_view(kHolidayCaptions[static_cast<size_t>(index)])};
    std::vector<Record> lines;
    // One line per preview day plus the occurrence, each year, so the reserve is exact: 5 years
    // with 1 preview day gives 10 lines.
    lines.reserve(static_cast<size_t>(years) * static_cast<size_t>(previewDays + 1));
    for (int year = firstYear; year < firstYear + years; ++year) {
        const int day = HolidayDate(index, year);
        // Counting down keeps the previews in date order: with 3 preview days, a holiday on day d
        // gets d-3, d-2, d-1, then d.
        for (int k = previewDays; k >= 1; --k) {
            lines.push_back(PreviewRow(day - k, day, {}));
            lines.back().text = text;
        }
        lines.push_back(OccurrenceRow(day, {}));
        lines.back().text = text;
    }
    return lines;
}

// Which of `removals` a row's text belongs to; removals.size() when none.
size_t RemovalOf(const Record& row, const std::vector<HolidayRemoval>& removals) {
    size_t which = 0;
    while (which < removals.size() &&
           row.text != kHolidayCaptions[static_cast<size_t>(removals[which].holiday)])
        ++which;
    return which;
}

HolidaySavePlan PlanHolidaySave(const ReminderTable& table, const HolidaySaveRequest& request) {
    HolidaySavePlan plan;
    bool outOfRange = false;
    for (int h = 0; h < kHolidayCount; ++h) {
        const bool before = request.before[static_cast<size_t>(h)];
        const bool after = request.after[static_cast<size_t>(h)];
        // A holiday ticked both before and after, or neither, neither adds nor removes lines.
        if (after && !before) {
            const int firstYear = FirstHolidayYear(h, request.today);
            const int lastDay = HolidayDate(h, firstYear + request.years - 1);
            const int firstShown = HolidayDate(h, firstYear) - request.previewDays;
            // Only the earliest line of the first year and the occurrence of the last year are
            // tested; the lines are still built when the plan will be refused.
            outOfRange = outOfRange || !FitsFileLayout(firstShown) || !FitsFileLayout(lastDay);
            std::vector<Record> lines =
                HolidayLines(h, firstYear, request.years, request.previewDays);
            plan.newLines.insert(plan.newLines.end(), lines.begin(), lines.end());
        } else if (before && !after) {
            plan.removals.push_back({h, 0});
        }
    }

    if (!plan.removals.empty())
        for (const Record& row : table) {
            const size_t which = RemovalOf(row, plan.removals);
            if (which == plan.removals.size()) continue;
            ++plan.removals[which].lines;
            ++plan.removedLines;
        }
    // For example, 100 rows with 6 removed and 2 holidays added over 5 years with 1 preview day
    // gives 100 - 6 + 20 = 114.
    plan.linesAfter = table.size() - static_cast<size_t>(plan.removedLines) + plan.newLines.size();

    // The range refusal takes precedence. A file already past kMaxRecords may still be saved when
    // the save does not make it longer, for instance by removing 8 lines and adding 4.
    if (outOfRange) {
        plan.refusal = kOutOfRange;
    } else if (plan.linesAfter > static_cast<size_t>(kMaxRecords) &&
               plan.linesAfter > table.size()) {
        plan.refusal = "This save would take the reminder file to " +
                       std::to_string(plan.linesAfter) +
                       " lines, but it holds at most 32,767.  Nothing was saved.";
    }
    // The question is built even when a refusal is set; the window checks the refusal first.
    if (plan.removedLines > 0) plan.question = RemovalQuestion(plan.removals, plan.removedLines);
    return plan;
}

ReminderTable RowsAfterHolidaySave(const ReminderTable& table, const HolidaySavePlan& plan) {
    ReminderTable rows;
    rows.reserve(plan.linesAfter);
    for (const Record& row : table)
        if (RemovalOf(row, plan.removals) == plan.removals.size()) rows.push_back(row);
    rows.insert(rows.end(), plan.newLines.begin(), plan.newLines.end());
    return rows;
}

HolidaySaveWrites WriteHolidaySave(ReminderStore& store, const HolidaySavePlan& plan,
                                   const HolidayTicks& ticks) {
    HolidaySaveWrites writes;
    // The rewrite filters the store's current table, so the plan must have been made from that
    // same table for the counts and linesAfter to hold.
    writes.reminders = plan.removedLines == 0
                           ? store.AppendLines(plan.newLines)
                           : store.Rewrite(RowsAfterHolidaySave(store.table(), plan), true);
    // When the reminders fail, the holiday file is left untouched and writes.ticks keeps its
    // default value.
    if (writes.reminders.ok) writes.ticks = SaveHolidayFile(store.folder(), ticks);
    return writes;
}

}  // namespace vestrino
