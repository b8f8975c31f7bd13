#include "ical/calendar_import.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>

#include "ical/content_reader.h"
#include "ical/storable_text.h"
#include "ical/time_text.h"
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

// The text with every line break (CR LF, LF or CR alone) as one LF, as the library reads it.
std::string WithLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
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
            icalcomponent* parsed = icalparser_parse_string(WithLineFeeds(child.text).c_str());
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
    icaltimetype t = TimeFromText(text);
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return icaltime_null_time();
    if (!icaltime_is_date(t) && SameName(property.Parameter("VALUE"), "DATE")) {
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

// The text of a SUMMARY as the file can hold it; none when it has characters Windows-1252
// cannot hold.
std::optional<std::string> SummaryText(const Property* summary) {
    if (!summary) return std::string();
    const std::string_view value = summary->value;
    // Plain ASCII without escapes stays as it is, but for the blanks at either end.
    if (std::all_of(value.begin(), value.end(),
                    [](char c) { return c >= 0x20 && c < 0x7F && c != '\\'; })) {
        const size_t first = value.find_first_not_of(' ');
        if (first == std::string_view::npos) return std::string();
        return std::string(value.substr(first, value.find_last_not_of(' ') - first + 1));
    }
    return StorableText(UnescapeText(value));
}

// The properties of an event that the import reads, found in one pass (the first of each).
struct EventFields {
    const Component* event = nullptr;
    const Property* status = nullptr;
    const Property* dtstart = nullptr;
    const Property* dtend = nullptr;
    const Property* duration = nullptr;
    const Property* summary = nullptr;
    const Property* uid = nullptr;
    const Property* recurrenceId = nullptr;
    bool recurs = false;  // has RRULE, RDATE or EXDATE

    explicit EventFields(const Component& component) : event(&component) {
        for (const Property& p : component.properties) {
            const std::string_view n = p.name;
            if (n.empty()) continue;
            const auto take = [&](const Property*& slot, std::string_view name) {
                if (slot || !SameName(n, name)) return false;
                slot = &p;
                return true;
            };
            switch (n[0] & ~0x20) {  // the first letter in capitals
                case 'D':
                    take(dtstart, "DTSTART") || take(dtend, "DTEND") || take(duration, "DURATION");
                    break;
                case 'S':
                    take(summary, "SUMMARY") || take(status, "STATUS");
                    break;
                case 'U':
                    take(uid, "UID");
                    break;
                case 'R':
                    recurs = recurs || SameName(n, "RRULE") || SameName(n, "RDATE");
                    take(recurrenceId, "RECURRENCE-ID");
                    break;
                case 'E':
                    recurs = recurs || SameName(n, "EXDATE");
                    break;
                default:
                    break;
            }
        }
    }
    std::string_view Uid() const { return uid ? uid->value : std::string_view(); }
};

// How long one occurrence lasts: whole days for dates, seconds for times.
struct Span {
    int days = 1;
    long long seconds = 0;
};

Span SpanOf(const EventFields& event, const icaltimetype& start, Zones& zones) {
    Span span;
    icaltimetype end = icaltime_null_time();
    if (event.dtend) {
        end = TimeOf(*event.dtend, zones);
    } else if (event.duration) {
        const icaldurationtype d = DurationFromText(event.duration->value);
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
        const icaldurationtype d = DurationFromText(trigger->value);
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

// Every start of the event into `kept`, in order, until the first after the window.
void Starts(const EventFields& fields, Zones& zones, const icaltimetype& dtstart,
            const Window& window, const Exclusions& overridden, bool& beyond,
            std::vector<icaltimetype>& kept) {
    kept.assign(1, dtstart);
    // Most events happen once: nothing to expand, add or take out.
    if (overridden.dates.empty() && overridden.instants.empty() && !fields.recurs) return;
    const Component& event = *fields.event;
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
    kept.clear();
    std::set<std::time_t> seen;
    for (const icaltimetype& t : starts) {
        if (excluded.Holds(t)) continue;
        if (!seen.insert(Instant(t)).second) continue;  // the start named by a rule and RDATE
        kept.push_back(t);
    }
    std::sort(kept.begin(), kept.end(),
              [](const icaltimetype& a, const icaltimetype& b) { return Instant(a) < Instant(b); });
}

// A planned line; its text shares the bytes of the event's other lines.
Record PlannedRow(int showDay, RowKind kind, const RowText& text, int announcedDay = 0) {
    Record row = MakeRecord(showDay, kind, {}, announcedDay);
    row.text = text;
    return row;
}

// A line by its days and the number of its text.
struct LineKey {
    int show = 0;
    int announced = 0;  // 0 for an occurrence
    int id = 0;
};

// Line keys packed in eight bytes each, in one array found by hash and the places after it:
// a look-up allocates nothing and mostly reads one place. Keys of days the file cannot hold
// match no planned line and are left out.
class LineKeySet {
  public:
    void Reserve(size_t keys) {
        if (keys * 2 > slots_.size()) Rehash(keys * 2);
    }
    bool Contains(const LineKey& key) const {
        const std::uint64_t packed = Pack(key);
        if (slots_.empty() || packed == kEmpty) return false;
        return slots_[Find(packed)] == packed;
    }
    // False when the key was there already (or is left out).
    bool Insert(const LineKey& key) {
        const std::uint64_t packed = Pack(key);
        if (packed == kEmpty) return false;
        if ((used_ + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(64, slots_.size() * 2));
        std::uint64_t& slot = slots_[Find(packed)];
        if (slot == packed) return false;
        slot = packed;
        ++used_;
        return true;
    }

  private:
    static constexpr std::uint64_t kEmpty = ~0ull;  // no key packs to this: days stop at 99999
    static std::uint64_t Pack(const LineKey& k) {
        const auto fits = [](int day) { return day >= 0 && day <= kLastFileDay; };
        if (!fits(k.show) || !fits(k.announced) || k.id < 0) return kEmpty;
        return static_cast<std::uint64_t>(k.show) | static_cast<std::uint64_t>(k.announced) << 17 |
               static_cast<std::uint64_t>(k.id) << 34;
    }
    static size_t Hash(std::uint64_t packed) {
        packed *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(packed ^ (packed >> 29));
    }
    // The place of `packed`, or the empty place where it would go.
    size_t Find(std::uint64_t packed) const {
        const size_t mask = slots_.size() - 1;
        size_t i = Hash(packed) & mask;
        while (slots_[i] != kEmpty && slots_[i] != packed) i = (i + 1) & mask;
        return i;
    }
    void Rehash(size_t wanted) {
        size_t size = 64;
        while (size < wanted) size *= 2;
        std::vector<std::uint64_t> old(size, kEmpty);
        old.swap(slots_);
        for (const std::uint64_t packed : old)
            if (packed != kEmpty) slots_[Find(packed)] = packed;
    }

    std::vector<std::uint64_t> slots_;  // a power of two of places, at most half used
    size_t used_ = 0;
};

// Texts by their bytes, each with its number, in one array of hashes and numbers found by
// hash and the places after it; the texts themselves are those of `texts` (by number).
class TextNumbers {
  public:
    explicit TextNumbers(const std::vector<RowText>& texts) : texts_(texts) {}
    void Reserve(size_t texts) {
        if (texts * 2 > slots_.size()) Rehash(texts * 2);
    }
    // The number of `text`; -1 when it has none.
    int Find(std::string_view text) const {
        if (slots_.empty()) return -1;
        return slots_[Place(text, Hash(text))].id;
    }
    // Numbers `text` with `id` (the number its text will have in `texts`) unless it has a
    // number already; returns its number.
    int Add(std::string_view text, int id) {
        if ((count_ + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(64, slots_.size() * 2));
        const std::uint32_t hash = Hash(text);
        Slot& slot = slots_[Place(text, hash)];
        if (slot.id >= 0) return slot.id;
        slot = {hash, id};
        ++count_;
        return id;
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        int id = -1;  // -1: an empty place
    };
    static std::uint32_t Hash(std::string_view text) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
    }
    size_t Place(std::string_view text, std::uint32_t hash) const {
        const size_t mask = slots_.size() - 1;
        size_t i = hash & mask;
        while (slots_[i].id >= 0 &&
               !(slots_[i].hash == hash && texts_[static_cast<size_t>(slots_[i].id)] == text))
            i = (i + 1) & mask;
        return i;
    }
    void Rehash(size_t wanted) {
        size_t size = 64;
        while (size < wanted) size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.id < 0) continue;
            size_t i = slot.hash & mask;  // the numbers are all different: the first free place
            while (slots_[i].id >= 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    const std::vector<RowText>& texts_;
    std::vector<Slot> slots_;  // a power of two of places, at most half used
    size_t count_ = 0;
};

// The lines in the file and those planned so far: occurrences by day and text, previews by
// their day, the day they announce and text, and how many lines each text has. Texts are
// numbered once, so that a line is looked up by numbers alone.
class KnownLines {
  public:
    explicit KnownLines(const ReminderTable& existing) {
        Reserve(existing.size());
        for (const Record& row : existing) {
            const int id =
                IdOf(EndsWithLoneMark(row.text) ? row.text.Part(0, row.text.size() - 1) : row.text);
            ++lineCounts_[static_cast<size_t>(id)];
            // A day field that is no number matches no day of the calendar.
            if (!row.dayIsNumber) continue;
            if (row.kind == RowKind::kPreview)
                previews_.Insert(PreviewKey(row.showDay, row.announcedDay, id));
            else
                occurrences_.Insert(OccurrenceKey(row.showDay, id));
        }
    }
    // The number of `text`, numbered now if no line had it.
    int TextId(const std::string& text) {
        if (const int id = texts_.Find(text); id >= 0) return id;
        return IdOf(RowText(text));
    }
    // The text of a number, whose bytes every line with it shares.
    const RowText& Text(int id) const { return textOf_[static_cast<size_t>(id)]; }
    bool HasOccurrence(int day, int id) const {
        return occurrences_.Contains(OccurrenceKey(day, id));
    }
    bool AddOccurrence(int day, int id) { return occurrences_.Insert(OccurrenceKey(day, id)); }
    bool AddPreview(int show, int announced, int id) {
        return previews_.Insert(PreviewKey(show, announced, id));
    }
    void Reserve(size_t lines) {
        texts_.Reserve(lines);
        occurrences_.Reserve(lines);
        previews_.Reserve(lines);
    }
    void CountLines(int id, size_t lines) { lineCounts_[static_cast<size_t>(id)] += lines; }
    size_t Lines(int id) const { return lineCounts_[static_cast<size_t>(id)]; }

  private:
    int IdOf(const RowText& text) {
        // The key views the text's shared bytes, which stay where they are.
        const int next = static_cast<int>(textOf_.size());
        const int id = texts_.Add(text.view(), next);
        if (id == next) {
            textOf_.push_back(text);
            lineCounts_.push_back(0);
        }
        return id;
    }
    static LineKey OccurrenceKey(int day, int id) { return {day, 0, id}; }
    static LineKey PreviewKey(int show, int announced, int id) { return {show, announced, id}; }

    std::vector<RowText> textOf_;     // by text number
    TextNumbers texts_{textOf_};      // numbers of the texts in textOf_
    std::vector<size_t> lineCounts_;  // by text number
    LineKeySet occurrences_;
    LineKeySet previews_;
};

class Importer {
  public:
    Importer(const ReminderTable& existing, const Window& window)
        : known_(existing), window_(window) {}

    void Event(const EventFields& event, Zones& zones, const Exclusions& overridden);
    // An event of one line whose text no other line has is a reminder's only occurrence, and
    // gets the lone mark as a "One day only" reminder does.
    void MarkLoneLines();
    // Room for the lines of about this many events.
    void Reserve(size_t events) {
        const size_t lines = std::min(events * 2, static_cast<size_t>(kMaxRecords));
        plan.lines.reserve(lines);
        known_.Reserve(lines);
    }

    ImportPlan plan;

  private:
    KnownLines known_;
    Window window_;
    std::vector<std::pair<size_t, int>> loneCandidates_;  // places in plan.lines, text numbers
    std::vector<icaltimetype> starts_;                    // of the event at hand
};

void Importer::MarkLoneLines() {
    for (const auto& [line, id] : loneCandidates_) {
        if (known_.Lines(id) != 1) continue;
        Record& row = plan.lines[line];
        row.kind = RowKind::kLoneDay;
        row.text = row.text + std::string(1, kLoneMark);
    }
}

void Importer::Event(const EventFields& event, Zones& zones, const Exclusions& overridden) {
    ImportCounts& counts = plan.counts;
    if (event.status && SameName(event.status->value, "CANCELLED")) {
        ++counts.cancelled;
        return;
    }
    const icaltimetype dtstart =
        event.dtstart ? TimeOf(*event.dtstart, zones) : icaltime_null_time();
    if (icaltime_is_null_time(dtstart)) {
        ++counts.noDate;
        return;
    }
    std::optional<std::string> storable = SummaryText(event.summary);
    if (!storable) {
        ++counts.notStorable;
        return;
    }
    const std::string text = storable->empty() ? std::string("(no title)") : std::move(*storable);
    const int textId = known_.TextId(text);
    const RowText shared = known_.Text(textId);

    bool beyond = false;
    std::vector<icaltimetype>& starts = starts_;
    Starts(event, zones, dtstart, window_, overridden, beyond, starts);
    const Span span = SpanOf(event, dtstart, zones);
    const int previewDays = PreviewDays(*event.event);

    std::vector<Record>& lines = plan.lines;
    const size_t firstLine = lines.size();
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
        if (first >= window_.first && known_.HasOccurrence(first, textId)) {
            duplicate = true;
            continue;
        }
        // The preview block before the first day; preview days before today are left out.
        if (first >= window_.first)
            for (int k = previewDays; k >= 1; --k)
                if (first - k >= window_.first && known_.AddPreview(first - k, first, textId))
                    lines.push_back(PlannedRow(first - k, RowKind::kPreview, shared, first));
        for (int day = std::max(first, window_.first); day <= std::min(last, window_.last); ++day) {
            if (!known_.AddOccurrence(day, textId)) {
                duplicate = true;
                continue;
            }
            lines.push_back(PlannedRow(day, RowKind::kOccurrence, shared));
            ++occurrenceLines;
        }
    }
    if (occurrenceLines == 0) {
        // Previews alone would announce nothing.
        lines.resize(firstLine);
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
    const size_t added = lines.size() - firstLine;
    known_.CountLines(textId, added);
    if (added == 1) loneCandidates_.emplace_back(firstLine, textId);
    ++counts.eventsAdded;
    counts.linesAdded += static_cast<int>(added);
}

int LastDayOf(int today, int years) {
    const CivilDate date = DateOf(today);
    const int last = DayNumber(date.year + std::max(1, years), date.month, date.day) - 1;
    return std::min(last, kLastFileDay);
}

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// Plans each event as soon as it is read, while it is still in the cache; possible while
// every time zone the file describes comes before the first event and no event replaces an
// occurrence of another (RECURRENCE-ID). Otherwise nothing: the whole file must be read first.
std::optional<ImportPlan> PlanWhileReading(std::string_view text, const ReminderTable& existing,
                                           const Window& window) {
    CalendarFile file;  // its calendar keeps the time zones, where Zones finds them
    Zones zones(file.calendar);
    Importer importer(existing, window);
    importer.plan.isCalendar = true;
    importer.Reserve(text.size() / 128);  // an event takes at least some 200 bytes
    const Exclusions none;
    bool eventsBegun = false;
    bool wholeFileFirst = false;
    const ReadEnd end = ReadCalendarComponents(text, file, [&](Component& child) {
        if (SameName(child.name, "VTIMEZONE")) {
            wholeFileFirst = eventsBegun;
            file.calendar.children.push_back(std::move(child));
            child = Component();
            return !wholeFileFirst;
        }
        if (!SameName(child.name, "VEVENT")) return true;
        const EventFields event(child);
        wholeFileFirst = event.recurrenceId != nullptr;
        if (wholeFileFirst) return false;
        eventsBegun = true;
        importer.Event(event, zones, none);
        return true;
    });
    if (end == ReadEnd::kStopped) return std::nullopt;
    if (end == ReadEnd::kBroken) return ImportPlan();
    importer.MarkLoneLines();
    return std::move(importer.plan);
}

}  // namespace

ImportPlan PlanImport(std::string_view icsBytes, const ReminderTable& existing, int today,
                      int years) {
    icsBytes = WithoutByteOrderMark(icsBytes);
    // Calendars are UTF-8; a file from an older program may be in Windows-1252.
    std::string converted;
    if (!IsUtf8(icsBytes)) converted = Cp1252ToUtf8(icsBytes);
    const std::string_view text = converted.empty() ? icsBytes : std::string_view(converted);
    icalerror_set_errors_are_fatal(0);
    const Window window{today, LastDayOf(today, years)};
    if (std::optional<ImportPlan> plan = PlanWhileReading(text, existing, window))
        return std::move(*plan);

    const std::unique_ptr<CalendarFile> file = ReadCalendarFile(text);
    if (!file) return {};
    const Component& calendar = file->calendar;
    Zones zones(calendar);

    std::vector<EventFields> events;
    events.reserve(calendar.children.size());
    for (const Component& component : calendar.children)
        if (SameName(component.name, "VEVENT")) events.emplace_back(component);

    // Occurrences moved or changed on their own (RECURRENCE-ID) replace those of the series.
    std::map<std::string_view, Exclusions> overrides;
    for (const EventFields& event : events) {
        if (!event.recurrenceId) continue;
        const icaltimetype eventStart =
            event.dtstart ? TimeOf(*event.dtstart, zones) : icaltime_null_time();
        overrides[event.Uid()].Add(TimeOf(*event.recurrenceId, zones), eventStart.zone);
    }

    Importer importer(existing, window);
    importer.plan.isCalendar = true;
    const Exclusions none;
    importer.Reserve(events.size());
    for (const EventFields& event : events) {
        const auto found = event.recurrenceId ? overrides.end() : overrides.find(event.Uid());
        importer.Event(event, zones, found == overrides.end() ? none : found->second);
    }
    importer.MarkLoneLines();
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
