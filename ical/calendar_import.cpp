#include "ical/calendar_import.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "ical/storable_text.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

// A rule that would step through more starts than this in the years imported (every minute
// for years) is cut short: the reminder file has one line per day anyway.
constexpr int kMaxRuleSteps = 200000;

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct IteratorDeleter {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// A calendar file starts with BEGIN:VCALENDAR (after a byte order mark or blank lines) and
// ends with END:VCALENDAR; a file cut short is not read at all.
bool LooksComplete(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    const std::string head = Lower(bytes.substr(first, 15));
    const size_t last = bytes.find_last_not_of(" \t\r\n");
    const std::string tail =
        Lower(bytes.substr(last + 1 >= 13 ? last + 1 - 13 : 0, std::min<size_t>(13, last + 1)));
    return head == "begin:vcalendar" && tail == "end:vcalendar";
}

const icaltimezone* UtcZone() {
    return icaltimezone_get_utc_timezone();
}

// The zone a TZID names: the file's own VTIMEZONE, else the system's zone of that name.
const icaltimezone* ZoneNamed(icalcomponent* calendar, const char* tzid) {
    if (!tzid) return nullptr;
    if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid)) return own;
    if (icaltimezone* known = icaltimezone_get_builtin_timezone_from_tzid(tzid)) return known;
    return icaltimezone_get_builtin_timezone(tzid);
}

const icaltimezone* ZoneOf(icalproperty* property, icalcomponent* calendar) {
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return tzid ? ZoneNamed(calendar, icalparameter_get_tzid(tzid)) : nullptr;
}

// A time without a zone is floating: the same wall time wherever the user is.
bool IsFloating(const icaltimetype& t) {
    return icaltime_is_date(t) || (!t.zone && !icaltime_is_utc(t));
}

std::time_t Instant(const icaltimetype& t) {
    return icaltime_as_timet_with_zone(t, t.zone ? t.zone : UtcZone());
}

int DayOfLocalTime(std::time_t instant) {
    std::tm local{};
    if (const std::tm* t = std::localtime(&instant)) local = *t;
    return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The day on which a start falls for this user.
int LocalDay(const icaltimetype& t) {
    if (IsFloating(t)) return DayNumber(t.year, t.month, t.day);
    return DayOfLocalTime(Instant(t));
}

// Starts compared for EXDATE and RECURRENCE-ID: a date matches the starts on that date, a
// time the start at that instant (a floating one read in the event's zone).
struct Exclusions {
    std::set<int> dates;
    std::set<std::time_t> instants;

    void Add(icaltimetype t, const icaltimezone* eventZone) {
        if (icaltime_is_null_time(t)) return;
        if (icaltime_is_date(t)) {
            dates.insert(DayNumber(t.year, t.month, t.day));
            return;
        }
        if (!t.zone && !icaltime_is_utc(t)) t.zone = eventZone;
        instants.insert(Instant(t));
    }
    bool Holds(const icaltimetype& start) const {
        return dates.count(DayNumber(start.year, start.month, start.day)) ||
               (!icaltime_is_date(start) && instants.count(Instant(start)));
    }
};

// How long one occurrence lasts: whole days for dates, seconds for times.
struct Span {
    int days = 1;
    long long seconds = 0;
};

Span SpanOf(icalcomponent* event, const icaltimetype& start) {
    Span span;
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (icaltime_is_null_time(end)) return span;
    if (icaltime_is_date(start)) {
        span.days = std::max(1, DayNumber(end.year, end.month, end.day) -
                                    DayNumber(start.year, start.month, start.day));
    } else {
        span.seconds = std::max<long long>(
            0, static_cast<long long>(Instant(end)) - static_cast<long long>(Instant(start)));
    }
    return span;
}

// First and last day of an occurrence on the user's calendar.
std::pair<int, int> DaysOf(const icaltimetype& start, const Span& span) {
    const int first = LocalDay(start);
    if (icaltime_is_date(start)) return {first, first + span.days - 1};
    if (span.seconds <= 0) return {first, first};
    const std::time_t lastMoment = Instant(start) + static_cast<std::time_t>(span.seconds) - 1;
    if (IsFloating(start)) {
        icaltimetype end = start;
        icaltime_adjust(&end, 0, 0, 0,
                        static_cast<int>(std::min<long long>(span.seconds - 1, 1 << 30)));
        return {first, std::max(first, DayNumber(end.year, end.month, end.day))};
    }
    return {first, std::max(first, DayOfLocalTime(lastMoment))};
}

// Preview days from the display alarms: the most whole days any of them comes before the start.
int PreviewDays(icalcomponent* event) {
    int days = 0;
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
        if (!action || icalproperty_get_action(action) != ICAL_ACTION_DISPLAY) continue;
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger) continue;
        icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        if (related && icalparameter_get_related(related) == ICAL_RELATED_END) continue;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        if (icaldurationtype_is_null_duration(value.duration)) continue;
        const int seconds = icaldurationtype_as_int(value.duration);
        if (seconds < 0) days = std::max(days, -seconds / (24 * 60 * 60));
    }
    return std::min(days, kMaxImportPreviewDays);
}

struct Window {
    int first = 0;  // today
    int last = 0;   // the last day imported
};

// Every start of the event, in order, until the first after the window.
std::vector<icaltimetype> Starts(icalcomponent* event, icalcomponent* calendar,
                                 const icaltimetype& dtstart, const Window& window,
                                 const Exclusions& overridden, bool& beyond) {
    std::vector<icaltimetype> starts{dtstart};
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        std::unique_ptr<icalrecur_iterator, IteratorDeleter> it(
            icalrecur_iterator_new(icalproperty_get_rrule(p), dtstart));
        if (!it) continue;
        for (int step = 0; step < kMaxRuleSteps; ++step) {
            const icaltimetype t = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(t)) break;
            if (LocalDay(t) > window.last) {
                beyond = true;
                break;
            }
            starts.push_back(t);
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        icaltimetype t = icaltime_is_null_time(value.time) ? value.period.start : value.time;
        if (icaltime_is_null_time(t)) continue;
        if (!icaltime_is_utc(t) && !icaltime_is_date(t))
            t.zone = ZoneOf(p, calendar) ? ZoneOf(p, calendar) : dtstart.zone;
        starts.push_back(t);
    }
    Exclusions excluded = overridden;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype t = icalproperty_get_exdate(p);
        if (!icaltime_is_utc(t) && !icaltime_is_date(t) && ZoneOf(p, calendar))
            t.zone = ZoneOf(p, calendar);
        excluded.Add(t, dtstart.zone);
    }
    std::vector<icaltimetype> kept;
    std::set<std::time_t> seen;
    for (const icaltimetype& t : starts) {
        if (excluded.Holds(t)) continue;
        if (!seen.insert(Instant(t)).second) continue;  // the start named by a rule and RDATE
        kept.push_back(t);
    }
    std::sort(kept.begin(), kept.end(),
              [](const icaltimetype& a, const icaltimetype& b) { return Instant(a) < Instant(b); });
    return kept;
}

std::string Uid(icalcomponent* event) {
    const char* uid = icalcomponent_get_uid(event);
    return uid ? uid : "";
}

bool IsOverride(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

// What is in the file already: occurrences by day and text, previews by their whole line.
class KnownLines {
  public:
    explicit KnownLines(const ReminderTable& existing) {
        for (const Record& row : existing) {
            std::string text = row.text;
            if (EndsWithLoneMark(text)) text.pop_back();
            if (row.code.size() == 5)
                previews_.insert(row.showDay + row.code + '\0' + text);
            else
                occurrences_.insert(row.showDay + '\0' + text);
        }
    }
    bool HasOccurrence(int day, const std::string& text) const {
        return occurrences_.count(FiveDigits(day) + '\0' + text) > 0;
    }
    bool AddOccurrence(int day, const std::string& text) {
        return occurrences_.insert(FiveDigits(day) + '\0' + text).second;
    }
    bool AddPreview(int show, int announced, const std::string& text) {
        return previews_.insert(FiveDigits(show) + FiveDigits(announced) + '\0' + text).second;
    }

  private:
    std::unordered_set<std::string> occurrences_;
    std::unordered_set<std::string> previews_;
};

class Importer {
  public:
    Importer(const ReminderTable& existing, const Window& window)
        : known_(existing), window_(window) {}

    void Event(icalcomponent* event, icalcomponent* calendar, const Exclusions& overridden);
    // An event of one line whose text no other line has is a reminder's only occurrence, and
    // gets the lone mark as a "One day only" reminder does.
    void MarkLoneLines(const ReminderTable& existing);

    ImportPlan plan;

  private:
    KnownLines known_;
    Window window_;
    std::vector<size_t> loneCandidates_;  // places in plan.lines
};

void Importer::MarkLoneLines(const ReminderTable& existing) {
    std::unordered_map<std::string, int> lines;
    for (const Record& row : existing)
        ++lines[EndsWithLoneMark(row.text) ? row.text.substr(0, row.text.size() - 1) : row.text];
    for (const Record& row : plan.lines) ++lines[row.text];
    for (const size_t i : loneCandidates_) {
        Record& row = plan.lines[i];
        if (lines[row.text] != 1) continue;
        row.code = "0";
        row.text += kLoneMark;
    }
}

void Importer::Event(icalcomponent* event, icalcomponent* calendar, const Exclusions& overridden) {
    ImportCounts& counts = plan.counts;
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        ++counts.cancelled;
        return;
    }
    const icaltimetype dtstart = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(dtstart) || !icaltime_is_valid_time(dtstart)) {
        ++counts.noDate;
        return;
    }
    const char* summary = icalcomponent_get_summary(event);
    const std::optional<std::string> storable = StorableText(summary ? summary : "");
    if (!storable) {
        ++counts.notStorable;
        return;
    }
    const std::string text = storable->empty() ? std::string("(no title)") : *storable;

    bool beyond = false;
    const std::vector<icaltimetype> starts =
        Starts(event, calendar, dtstart, window_, overridden, beyond);
    const Span span = SpanOf(event, dtstart);
    const int previewDays = PreviewDays(event);

    std::vector<Record> lines;
    int occurrenceLines = 0;
    bool past = false;
    bool duplicate = false;
    for (const icaltimetype& start : starts) {
        const auto [first, last] = DaysOf(start, span);
        if (first > window_.last) {
            beyond = true;
            break;
        }
        if (last < window_.first) {
            past = true;
            continue;
        }
        if (first >= window_.first && known_.HasOccurrence(first, text)) {
            duplicate = true;
            continue;
        }
        // The preview block before the first day; preview days before today are left out.
        if (first >= window_.first)
            for (int k = previewDays; k >= 1; --k)
                if (first - k >= window_.first && known_.AddPreview(first - k, first, text))
                    lines.push_back({FiveDigits(first - k), FiveDigits(first), text, {}});
        for (int day = std::max(first, window_.first); day <= std::min(last, window_.last); ++day) {
            if (!known_.AddOccurrence(day, text)) {
                duplicate = true;
                continue;
            }
            lines.push_back({FiveDigits(day), "1", text, {}});
            ++occurrenceLines;
        }
    }
    if (occurrenceLines == 0) {
        // Previews alone would announce nothing.
        if (duplicate)
            ++counts.duplicate;
        else if (past)
            ++counts.beforeToday;
        else if (beyond)
            ++counts.afterRange;
        else
            ++counts.noDate;
        return;
    }
    if (lines.size() == 1) loneCandidates_.push_back(plan.lines.size());
    ++counts.eventsAdded;
    counts.linesAdded += static_cast<int>(lines.size());
    plan.lines.insert(plan.lines.end(), lines.begin(), lines.end());
}

int LastDayOf(int today, int years) {
    const CivilDate date = DateOf(today);
    const int last = DayNumber(date.year + std::max(1, years), date.month, date.day) - 1;
    return std::min(last, kLastFileDay);
}

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

ImportPlan PlanImport(std::string_view icsBytes, const ReminderTable& existing, int today,
                      int years) {
    if (!LooksComplete(icsBytes)) return {};
    // Calendars are UTF-8; a file from an older program may be in Windows-1252.
    const std::string utf8 = IsUtf8(icsBytes) ? std::string(icsBytes) : Cp1252ToUtf8(icsBytes);

    icalerror_set_errors_are_fatal(0);
    const Component root(icalparser_parse_string(utf8.c_str()));
    if (!root) return {};
    icalcomponent* calendar = root.get();
    if (icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT)
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    if (!calendar) return {};

    // Occurrences moved or changed on their own (RECURRENCE-ID) replace those of the series.
    std::map<std::string, Exclusions> overrides;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (!IsOverride(event)) continue;
        icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
        icaltimetype t = icalproperty_get_recurrenceid(id);
        if (!icaltime_is_utc(t) && !icaltime_is_date(t) && ZoneOf(id, calendar))
            t.zone = ZoneOf(id, calendar);
        overrides[Uid(event)].Add(t, icalcomponent_get_dtstart(event).zone);
    }

    Importer importer(existing, {today, LastDayOf(today, years)});
    importer.plan.isCalendar = true;
    const Exclusions none;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const auto found = IsOverride(event) ? overrides.end() : overrides.find(Uid(event));
        importer.Event(event, calendar, found == overrides.end() ? none : found->second);
    }
    importer.MarkLoneLines(existing);
    return std::move(importer.plan);
}

ImportResult ImportFromFile(ReminderStore& store, const std::string& path, int today, int years) {
    ImportResult result;
    std::string bytes;
    std::string error;
    switch (ReadWholeFile(path, bytes, &error)) {
        case ReadStatus::kMissing:
            result.message = "Could not read " + path + ": no such file.";
            return result;
        case ReadStatus::kFailed:
            result.message = "Could not read " + path + ": " + error;
            return result;
        case ReadStatus::kRead:
            break;
    }
    store.ReadDataFile();
    const ImportPlan plan = PlanImport(bytes, store.table(), today, years);
    if (!plan.isCalendar) {
        result.message = path + " is not an iCalendar file. Nothing was imported.";
        return result;
    }
    result.counts = plan.counts;
    if (!plan.lines.empty()) {
        const WriteResult written = store.AppendLines(plan.lines);
        if (!written.ok) {
            result.message = written.message + "\nNothing was imported.";
            return result;
        }
    }
    result.ok = true;
    result.message = ImportSummary(plan.counts);
    return result;
}

std::string ImportSummary(const ImportCounts& counts) {
    std::string text = counts.eventsAdded == 0
                           ? std::string("No events were added.")
                           : "Added " + Plural(counts.eventsAdded, "event", "events") + " as " +
                                 Plural(counts.linesAdded, "line.", "lines.");
    if (counts.skipped() == 0) return text;
    text += "\nSkipped " + Plural(counts.skipped(), "event", "events") + ":";
    const std::pair<int, const char*> reasons[] = {
        {counts.noDate, "without a date"},
        {counts.beforeToday, "before today"},
        {counts.afterRange, "after the years imported"},
        {counts.duplicate, "already in the reminders"},
        {counts.notStorable, "with characters the reminder file cannot hold"},
        {counts.cancelled, "cancelled"},
    };
    for (const auto& [count, why] : reasons)
        if (count > 0) text += "\n  " + std::to_string(count) + ' ' + why;
    return text;
}

}  // namespace vestrino
