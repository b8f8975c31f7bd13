/*
 * Builds the terminal agenda in two passes. First it gathers one Entry per line: the pop-up's due
 * lines from SelectDueLines, then each later line up to `days` days ahead. Then it pads the date
 * and mark columns to their widest values so that every text starts in the same column.
 */
#include "popup/agenda.h"

#include <algorithm>

#include "calendar/field_values.h"
#include "popup/due_list.h"
#include "store/day_number.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

struct Entry {
    int day = 0;
    std::string marks;
    std::string text;
};

// Marks are joined with ", ", so a late preview gets "LATE, preview for <date>"; a late line never
// also gets "today".
Entry EntryOf(const Record& row, bool late, int today, bool ukDates) {
    Entry entry;
    entry.day = row.showDay;
    std::vector<std::string> marks;
    if (late) marks.push_back("LATE");
    if (!late && entry.day == today) marks.push_back("today");
    if (IsPreview(row)) marks.push_back("preview for " + ShortDateText(row.announcedDay, ukDates));
    for (const std::string& mark : marks) entry.marks += (entry.marks.empty() ? "" : ", ") + mark;
    std::string text = row.text.str();
    if (EndsWithLoneMark(text)) text.pop_back();
    entry.text = Cp1252ToUtf8(text);
    return entry;
}

}  // namespace

std::vector<std::string> AgendaLines(const ReminderTable& table, int today, int daysSinceLastPopup,
                                     int days, bool ukDates) {
    std::vector<Entry> entries;
    for (const DueEntry& due : SelectDueLines(table, today, daysSinceLastPopup))
        entries.push_back(EntryOf(due.record, due.late, today, ukDates));
    for (const Record& row : table) {
        const int day = row.showDay;
        // The walk stops at the first line past the window; lines of today or earlier are left to
        // the due list above.
        if (day > today + days) break;
        if (day > today) entries.push_back(EntryOf(row, false, today, ukDates));
    }

    size_t dateWidth = 0;
    size_t markWidth = 0;
    for (const Entry& e : entries) {
        dateWidth = std::max(dateWidth, ShortDateText(e.day, ukDates).size());
        markWidth = std::max(markWidth, e.marks.size());
    }
    std::vector<std::string> lines;
    for (const Entry& e : entries) {
        std::string line = ShortDateText(e.day, ukDates);
        line.resize(dateWidth + 2, ' ');
        // With no marks at all, the mark column is left out. Example: dates 6 wide and the widest
        // mark "today" (5) put the text at column 15, as in "1/2/08  LATE   text".
        if (markWidth > 0) {
            line += e.marks;
            line.resize(dateWidth + 2 + markWidth + 2, ' ');
        }
        lines.push_back(line + e.text);
    }
    return lines;
}

}  // namespace vestrino
