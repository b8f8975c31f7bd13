#include "ical/calendar_export.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ical/content_lines.h"
#include "store/day_number.h"
#include "store/text_codec.h"

namespace vestrino {
namespace {

// A day the file can hold, on which the row shows.
bool HasFileDay(const Record& row) {
    return row.dayIsNumber && FitsFileLayout(row.showDay);
}

// A preview of a day the file can hold.
bool IsFilePreview(const Record& row) {
    return row.kind == RowKind::kPreview && FitsFileLayout(row.announcedDay);
}

std::string_view WithoutLoneMark(std::string_view text) {
    if (EndsWithLoneMark(text)) text.remove_suffix(1);
    return text;
}

// An occurrence by its day and text: the key its preview lines and its repeats are found by.
struct Occurrence {
    int day = 0;
    std::string_view text;  // into the table's rows
    bool operator==(const Occurrence&) const = default;
};

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 1469598103934665603ull) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

struct OccurrenceHash {
    size_t operator()(const Occurrence& o) const {
        return std::hash<std::string_view>{}(o.text) ^
               static_cast<size_t>(static_cast<std::uint64_t>(o.day) * 0x9E3779B97F4A7C15ull);
    }
};

void AppendHex(std::string& out, std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// Into `uid`: the date, a hash of the day and the text, and for the same line found again its
// number.
void MakeUid(std::string& uid, const Occurrence& o, int repeat, const std::string& date) {
    uid.assign(date);
    uid += '-';
    const std::string day = FiveDigits(o.day);
    AppendHex(uid, Fnv1a(o.text, Fnv1a(std::string_view(day.data(), day.size() + 1))));
    if (repeat > 0) {
        uid += '-';
        uid += std::to_string(repeat + 1);
    }
    uid += "@vestrino";
}

// The start and end dates of an all-day event on `day`, written again only when the day
// changes (the rows come in date order).
struct EventDates {
    int day = -1;
    std::string start;
    std::string end;
    void Show(int newDay) {
        if (newDay == day) return;
        day = newDay;
        start = IcalDate(day);
        end = IcalDate(day + 1);
    }
};

struct Previews {
    int earliest = 0;  // days before the occurrence
    int lines = 0;
    bool used = false;
};

// What is known of each occurrence (day and text): the previews announcing it and how often
// it was written. The entries lie in the order they were first met (the rows come in date
// order, so neighbours are near); a small array of their places is looked up by hash and the
// places after it, so that a look-up allocates nothing.
class OccurrenceTable {
  public:
    struct Entry {
        Occurrence key;
        size_t hash = 0;
        Previews previews;
        int written = 0;
    };

    explicit OccurrenceTable(size_t expected) {
        entries_.reserve(expected);
        Resize(expected * 2);
    }

    // The entry of `o`, made now if it had none; valid until the next entry is made.
    Entry& operator[](const Occurrence& o) {
        const size_t hash = OccurrenceHash{}(o);
        const size_t place = Find(o, hash);
        if (places_[place] != kNone) return entries_[places_[place]];
        places_[place] = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({o, hash, {}, 0});
        if (entries_.size() * 2 > places_.size()) Resize(places_.size() * 2);
        return entries_.back();
    }
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    static constexpr std::uint32_t kNone = ~0u;
    size_t Find(const Occurrence& o, size_t hash) const {
        const size_t mask = places_.size() - 1;
        size_t i = hash & mask;
        while (places_[i] != kNone &&
               !(entries_[places_[i]].hash == hash && entries_[places_[i]].key == o))
            i = (i + 1) & mask;
        return i;
    }
    void Resize(size_t wanted) {
        size_t size = 64;
        while (size < wanted) size *= 2;
        places_.assign(size, kNone);
        const size_t mask = size - 1;
        for (size_t e = 0; e < entries_.size(); ++e) {
            size_t i = entries_[e].hash & mask;  // the entries are all different
            while (places_[i] != kNone) i = (i + 1) & mask;
            places_[i] = static_cast<std::uint32_t>(e);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> places_;  // a power of two of places, at most half used
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class Writer {
    static constexpr size_t kShortLine = 75;  // octets a content line holds unfolded

  public:
    explicit Writer(std::string& out) : out_(out) {}
    void Line(std::string_view line) { AppendContentLine(out_, line); }
    // "NAME:value", folded as one content line.
    void Line(std::string_view name, std::string_view value) {
        if (name.size() + value.size() <= kShortLine) {  // nothing to fold
            out_.append(name);
            out_.append(value);
            out_.append("\r\n");
            return;
        }
        line_.assign(name);
        line_ += value;
        AppendContentLine(out_, line_);
    }

  private:
    std::string& out_;
    std::string line_;
};

}  // namespace

CalendarExport ExportCalendar(const ReminderTable& rows, std::string_view stamp) {
    CalendarExport result;
    ExportCounts& counts = result.counts;

    OccurrenceTable occurrences(rows.size());
    for (const Record& row : rows) {
        if (!IsFilePreview(row)) continue;
        const int show = row.showDay;
        const int announced = row.announcedDay;
        if (!HasFileDay(row) || show >= announced) {
            ++counts.unreadableLines;
            continue;
        }
        Previews& p = occurrences[{announced, WithoutLoneMark(row.text)}].previews;
        p.earliest = std::max(p.earliest, announced - show);
        ++p.lines;
    }

    std::string& out = result.text;
    out.reserve(rows.size() * 200);
    Writer w(out);
    w.Line("BEGIN:VCALENDAR");
    w.Line("VERSION:2.0");
    w.Line("PRODID:-//Vestrino//Vestrino Reminders//EN");
    w.Line("CALSCALE:GREGORIAN");
    EventDates dates;
    std::string summary;  // of the line at hand
    std::string uid;
    for (const Record& row : rows) {
        if (IsFilePreview(row)) continue;  // a preview line
        const int day = row.showDay;
        if (!HasFileDay(row)) {
            ++counts.unreadableLines;
            continue;
        }
        const Occurrence occurrence{day, WithoutLoneMark(row.text)};
        OccurrenceTable::Entry& known = occurrences[occurrence];
        const int repeat = known.written++;  // same day and text before
        summary.clear();
        if (IsAscii(occurrence.text))  // the same bytes in both
            AppendEscapedText(summary, occurrence.text);
        else
            AppendEscapedText(summary, Cp1252ToUtf8(occurrence.text));

        dates.Show(day);
        w.Line("BEGIN:VEVENT");
        MakeUid(uid, occurrence, repeat, dates.start);
        w.Line("UID:", uid);
        w.Line("DTSTAMP:", stamp);
        w.Line("DTSTART;VALUE=DATE:", dates.start);
        w.Line("DTEND;VALUE=DATE:", dates.end);
        w.Line("SUMMARY:", summary);
        w.Line("TRANSP:TRANSPARENT");
        if (known.previews.lines > 0 && !known.previews.used) {
            Previews& p = known.previews;
            p.used = true;
            ++counts.alarms;
            counts.previewLines += p.lines;
            w.Line("BEGIN:VALARM");
            w.Line("ACTION:DISPLAY");
            w.Line("DESCRIPTION:", summary);
            w.Line("TRIGGER:-P", std::to_string(p.earliest) + "D");
            w.Line("END:VALARM");
        }
        w.Line("END:VEVENT");
        ++counts.events;
    }
    w.Line("END:VCALENDAR");
    for (const OccurrenceTable::Entry& e : occurrences.entries())
        if (!e.previews.used) counts.unmatchedPreviews += e.previews.lines;
    return result;
}

std::string UtcStamp(std::time_t time) {
    std::tm utc{};
    if (const std::tm* t = std::gmtime(&time)) utc = *t;
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

ExportResult ExportToFile(const ReminderTable& rows, const std::string& path, std::time_t now) {
    const CalendarExport exported = ExportCalendar(rows, UtcStamp(now));
    return {WriteFileAtPath(path, exported.text), exported.counts};
}

std::string ExportSummary(const ExportCounts& counts, const std::string& path) {
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    std::string text =
        "Exported " + count(counts.events, "reminder", "reminders") + " to " + path + ".";
    if (counts.previewLines > 0)
        text += "\n" + count(counts.previewLines, "preview day", "preview days") + " became " +
                count(counts.alarms, "alarm.", "alarms.");
    if (counts.unmatchedPreviews > 0)
        text += "\nLeft out " + count(counts.unmatchedPreviews, "preview day", "preview days") +
                " whose reminder is no longer in the file.";
    if (counts.unreadableLines > 0)
        text += "\nLeft out " + count(counts.unreadableLines, "line", "lines") +
                " without a readable date.";
    return text;
}

}  // namespace vestrino
