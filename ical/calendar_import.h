#pragma once
// Events of an iCalendar file as reminder lines: every occurrence from today on, for a chosen
// number of years, with preview lines from the events' display alarms.

#include <string>
#include <string_view>
#include <vector>

#include "store/data_files.h"
#include "store/record.h"

namespace vestrino {

class ReminderStore;

// Occurrences are imported up to this many years ahead unless the user picks another number.
inline constexpr int kDefaultImportYears = 2;
// Preview days of one occurrence, as many as the entry panel offers.
inline constexpr int kMaxImportPreviewDays = 30;

struct ImportCounts {
    int eventsAdded = 0;
    int linesAdded = 0;
    // Events that added nothing, by why.
    int noDate = 0;       // no start, or every occurrence taken out
    int beforeToday = 0;  // every occurrence is past
    int afterRange = 0;   // the first occurrence comes after the years imported
    int duplicate = 0;    // every occurrence is in the file already (same day, same text)
    int notStorable = 0;  // the text has characters Windows-1252 cannot hold
    int cancelled = 0;    // STATUS:CANCELLED

    bool operator==(const ImportCounts&) const = default;
    int skipped() const {
        return noDate + beforeToday + afterRange + duplicate + notStorable + cancelled;
    }
};

struct ImportPlan {
    bool isCalendar = false;    // false: the bytes are no complete iCalendar file
    std::vector<Record> lines;  // to add, in the order the events came
    ImportCounts counts;
};

// The lines the file's events give from `today` up to the day before the same date `years`
// later (or the last day the file layout holds), leaving out what `existing` holds already.
// Timed events fall on the days of the local time zone.
ImportPlan PlanImport(std::string_view icsBytes, const ReminderTable& existing, int today,
                      int years);

struct ImportResult {
    bool ok = false;      // false: nothing was written (message says why)
    std::string message;  // the summary, or why nothing was imported
    ImportCounts counts;
};

// Reads the file at `path` and adds its events to the store in one all-or-nothing write.
ImportResult ImportFromFile(ReminderStore& store, const std::string& path, int today, int years);

// "Added 3 events as 12 lines." and, when some were skipped, how many and why.
std::string ImportSummary(const ImportCounts& counts);

}  // namespace vestrino
