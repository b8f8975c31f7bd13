#include "ical/calendar_import.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "ical/content_reader.h"
#include "ical/storable_text.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

// A rule that would step through more starts than this in the years imported (every minute
// for years) is cut short: the reminder file has one line per day anyway.
constexpr int kMaxRuleSteps = 200000;

struct IteratorDeleter {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// A calendar file cut short is not read at all; a byte order mark is passed over.
std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

const icaltimezone* UtcZone() {
    return icaltimezone_get_utc_timezone();
}

// The zones the file describes (VTIMEZONE), made into the library's zones when first named;
// other names are looked up among the zones the system knows.
class Zones {
  public:
    explicit Zones(const Component& calendar) : calendar_(calendar) {}
    ~Zones() {
        for (auto& [id, zone] : own_)
            if (zone) icaltimezone_free(zone, 1);
    }
    Zones(const Zones&) = delete;
    Zones& operator=(const Zones&) = delete;

    const icaltimezone* Named(std::string_view tzid) {
        if (tzid.empty()) return nullptr;
        const std::string id(tzid);
        if (const auto found = own_.find(id); found != own_.end()) return found->second;
        icaltimezone* zone = FromFile(id);
        own_[id] = zone;
        if (zone) return zone;
        if (icaltimezone* known = icaltimezone_get_builtin_timezone_from_tzid(id.c_str()))
            return known;
        return icaltimezone_get_builtin_timezone(id.c_str());
    }

  private:
    icaltimezone* FromFile(const std::string& id) {
        for (const Component& child : calendar_.children) {
            if (!SameName(child.name, "VTIMEZONE")) continue;
            const Property* tzid = child.First("TZID");
            if (!tzid || tzid->value != id) continue;
            icalcomponent* parsed = icalparser_parse_string(std::string(child.text).c_str());
            if (!parsed) return nullptr;
            icaltimezone* zone = icaltimezone_new();
            if (!icaltimezone_set_component(zone, parsed)) {
                icaltimezone_free(zone, 1);
                icalcomponent_free(parsed);
                return nullptr;
            }
            return zone;
        }
        return nullptr;
    }

    const Component& calendar_;
    std::map<std::string, icaltimezone*> own_;
};

// A date or date-time value: a date when VALUE=DATE or when it has no time; in the zone its
// TZID names, in UTC when it ends with Z, else floating. Null time when it does not read.
icaltimetype TimeOf(std::string_view text, const Property& property, Zones& zones) {
    const std::string value(text);
    icaltimetype t = icaltime_from_string(value.c_str());
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return icaltime_null_time();
    if (SameName(property.Parameter("VALUE"), "DATE") && !icaltime_is_date(t)) {
        t.is_date = 1;
        t.hour = t.minute = t.second = 0;
        t.zone = nullptr;
    }
    if (!icaltime_is_date(t) && !icaltime_is_utc(t))
        t.zone = zones.Named(property.Parameter("TZID"));
    return t;
}

icaltimetype TimeOf(const Property& property, Zones& zones) {
    return TimeOf(property.value, property, zones);
}

// The times of a list property (RDATE, EXDATE); a period counts by its start.
std::vector<icaltimetype> TimesOf(const Property& property, Zones& zones) {
    std::vector<icaltimetype> times;
    std::string_view rest = property.value;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        item = item.substr(0, item.find('/'));
        const icaltimetype t = TimeOf(item, property, zones);
        if (!icaltime_is_null_time(t)) times.push_back(t);
    }
    return times;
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

Span SpanOf(const Component& event, const icaltimetype& start, Zones& zones) {
    Span span;
    icaltimetype end = icaltime_null_time();
    if (const Property* dtend = event.First("DTEND")) {
        end = TimeOf(*dtend, zones);
    } else if (const Property* duration = event.First("DURATION")) {
        const icaldurationtype d =
            icaldurationtype_from_string(std::string(duration->value).c_str());
        if (!icaldurationtype_is_bad_duration(d)) end = icaltime_add(start, d);
    }
    if (icaltime_is_null_time(end)) return span;
    if (icaltime_is_date(start)) {
        span.days = std::max(1, DayNumber(end.year, end.month, end.day) -
                                    DayNumber(start.year, start.month, start.day));
    } else {
        if (IsFloating(end) && !IsFloating(start)) end.zone = start.zone;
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
int PreviewDays(const Component& event) {
    int days = 0;
    for (const Component& alarm : event.children) {
        if (!SameName(alarm.name, "VALARM")) continue;
        const Property* action = alarm.First("ACTION");
        const Property* trigger = alarm.First("TRIGGER");
        if (!action || !SameName(action->value, "DISPLAY") || !trigger) continue;
        if (SameName(trigger->Parameter("RELATED"), "END") ||
            SameName(trigger->Parameter("VALUE"), "DATE-TIME"))
            continue;
        const icaldurationtype d =
            icaldurationtype_from_string(std::string(trigger->value).c_str());
        if (icaldurationtype_is_bad_duration(d)) continue;
        const int seconds = icaldurationtype_as_int(d);
        if (seconds < 0) days = std::max(days, -seconds / (24 * 60 * 60));
    }
    return std::min(days, kMaxImportPreviewDays);
}

struct Window {
    int first = 0;  // today
    int last = 0;   // the last day imported
};

// Every start of the event, in order, until the first after the window.
std::vector<icaltimetype> Starts(const Component& event, Zones& zones, const icaltimetype& dtstart,
                                 const Window& window, const Exclusions& overridden, bool& beyond) {
    std::vector<icaltimetype> starts{dtstart};
    for (const Property* p : event.All("RRULE")) {
        const icalrecurrencetype rule =
            icalrecurrencetype_from_string(std::string(p->value).c_str());
        if (rule.freq == ICAL_NO_RECURRENCE) continue;
        std::unique_ptr<icalrecur_iterator, IteratorDeleter> it(
            icalrecur_iterator_new(rule, dtstart));
        if (!it) continue;
        for (int step = 0; step < kMaxRuleSteps; ++step) {
            icaltimetype t = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(t)) break;
            t.zone = dtstart.zone;
            if (LocalDay(t) > window.last) {
                beyond = true;
                break;
            }
            starts.push_back(t);
        }
    }
    for (const Property* p : event.All("RDATE"))
        for (icaltimetype t : TimesOf(*p, zones)) {
            if (IsFloating(t) && !icaltime_is_date(t)) t.zone = dtstart.zone;
            starts.push_back(t);
        }
    Exclusions excluded = overridden;
    for (const Property* p : event.All("EXDATE"))
        for (const icaltimetype& t : TimesOf(*p, zones)) excluded.Add(t, dtstart.zone);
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

std::string_view Uid(const Component& event) {
    const Property* uid = event.First("UID");
    return uid ? uid->value : std::string_view();
}

bool IsOverride(const Component& event) {
    return event.First("RECURRENCE-ID") != nullptr;
}

// What is in the file already: occurrences by day and text, previews by their whole line.
class KnownLines {
  public:
    explicit KnownLines(const ReminderTable& existing) {
        for (const Record& row : existing) {
            // A day field that is no number matches no day of the calendar.
            if (!row.dayIsNumber) continue;
            std::string text = row.text.str();
            if (EndsWithLoneMark(text)) text.pop_back();
            if (row.kind == RowKind::kPreview)
                previews_.insert(FiveDigits(row.showDay) + FiveDigits(row.announcedDay) + '\0' +
                                 text);
            else
                occurrences_.insert(FiveDigits(row.showDay) + '\0' + text);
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

    void Event(const Component& event, Zones& zones, const Exclusions& overridden);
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
    for (const Record& row : existing) {
        std::string_view text = row.text;
        if (EndsWithLoneMark(text)) text.remove_suffix(1);
        ++lines[std::string(text)];
    }
    for (const Record& row : plan.lines) ++lines[row.text.str()];
    for (const size_t i : loneCandidates_) {
        Record& row = plan.lines[i];
        if (lines[row.text.str()] != 1) continue;
        row.kind = RowKind::kLoneDay;
        row.text = row.text + std::string(1, kLoneMark);
    }
}

void Importer::Event(const Component& event, Zones& zones, const Exclusions& overridden) {
    ImportCounts& counts = plan.counts;
    const Property* status = event.First("STATUS");
    if (status && SameName(status->value, "CANCELLED")) {
        ++counts.cancelled;
        return;
    }
    const Property* start = event.First("DTSTART");
    const icaltimetype dtstart = start ? TimeOf(*start, zones) : icaltime_null_time();
    if (icaltime_is_null_time(dtstart)) {
        ++counts.noDate;
        return;
    }
    const Property* summary = event.First("SUMMARY");
    const std::optional<std::string> storable =
        StorableText(summary ? UnescapeText(summary->value) : std::string());
    if (!storable) {
        ++counts.notStorable;
        return;
    }
    const std::string text = storable->empty() ? std::string("(no title)") : *storable;

    bool beyond = false;
    const std::vector<icaltimetype> starts =
        Starts(event, zones, dtstart, window_, overridden, beyond);
    const Span span = SpanOf(event, dtstart, zones);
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
                    lines.push_back(PreviewRow(first - k, first, text));
        for (int day = std::max(first, window_.first); day <= std::min(last, window_.last); ++day) {
            if (!known_.AddOccurrence(day, text)) {
                duplicate = true;
                continue;
            }
            lines.push_back(OccurrenceRow(day, text));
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
    icsBytes = WithoutByteOrderMark(icsBytes);
    // Calendars are UTF-8; a file from an older program may be in Windows-1252.
    const std::string utf8 = IsUtf8(icsBytes) ? std::string(icsBytes) : Cp1252ToUtf8(icsBytes);
    const std::unique_ptr<CalendarFile> file = ReadCalendarFile(utf8);
    if (!file) return {};
    const Component& calendar = file->calendar;
    icalerror_set_errors_are_fatal(0);
    Zones zones(calendar);

    // Occurrences moved or changed on their own (RECURRENCE-ID) replace those of the series.
    std::map<std::string_view, Exclusions> overrides;
    for (const Component& event : calendar.children) {
        if (!SameName(event.name, "VEVENT") || !IsOverride(event)) continue;
        const Property* start = event.First("DTSTART");
        const icaltimetype eventStart = start ? TimeOf(*start, zones) : icaltime_null_time();
        overrides[Uid(event)].Add(TimeOf(*event.First("RECURRENCE-ID"), zones), eventStart.zone);
    }

    Importer importer(existing, {today, LastDayOf(today, years)});
    importer.plan.isCalendar = true;
    const Exclusions none;
    for (const Component& event : calendar.children) {
        if (!SameName(event.name, "VEVENT")) continue;
        const auto found = IsOverride(event) ? overrides.end() : overrides.find(Uid(event));
        importer.Event(event, zones, found == overrides.end() ? none : found->second);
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
