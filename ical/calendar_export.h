#pragma once
// The reminders as an iCalendar file for other calendars: one all-day event per occurrence
// and per lone line, the preview lines of an occurrence as one alarm on it.

#include <ctime>
#include <string>
#include <string_view>

#include "store/data_files.h"
#include "store/record.h"

namespace vestrino {

struct ExportCounts {
    int events = 0;             // occurrence and lone lines written as events
    int alarms = 0;             // events that carry an alarm from their preview lines
    int previewLines = 0;       // preview lines folded into those alarms
    int unmatchedPreviews = 0;  // preview lines whose occurrence is not in the file
    int unreadableLines = 0;    // lines without a day the file layout allows
};

struct CalendarExport {
    std::string text;  // UTF-8, CR LF line ends
    ExportCounts counts;
};

// `stamp` is the DTSTAMP of every event, "YYYYMMDDTHHMMSSZ". An event's UID depends only on
// its day and text (and, for the same line found twice, on which one it is), so a file
// exported again updates the events another calendar imported before instead of adding them
// once more.
CalendarExport ExportCalendar(const ReminderTable& rows, std::string_view stamp);

// The UTC time as a DTSTAMP.
std::string UtcStamp(std::time_t time);

struct ExportResult {
    WriteResult written;
    ExportCounts counts;
};

// Writes the export to `path` exactly as named, whole or not at all.
ExportResult ExportToFile(const ReminderTable& rows, const std::string& path, std::time_t now);

// "Exported 12 reminders to /home/me/vestrino.ics." with what was left out, one line each.
std::string ExportSummary(const ExportCounts& counts, const std::string& path);

}  // namespace vestrino
