#include "ical/calendar_export.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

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
        return static_cast<size_t>(Fnv1a(o.text) ^ static_cast<std::uint64_t>(o.day));
    }
};

void AppendHex(std::string& out, std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// The date, a hash of the day and the text, and for the same line found again its number.
std::string Uid(const Occurrence& o, int repeat) {
    std::string uid = IcalDate(o.day);
    uid += '-';
    const std::string day = FiveDigits(o.day);
    AppendHex(uid, Fnv1a(o.text, Fnv1a(std::string_view(day.data(), day.size() + 1))));
    if (repeat > 0) uid += '-' + std::to_string(repeat + 1);
    return uid + "@vestrino";
}

struct Previews {
    int earliest = 0;  // days before the occurrence
    int lines = 0;
    bool used = false;
};

class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}
    void Line(std::string_view line) { AppendContentLine(out_, line); }
    // "NAME:value", folded as one content line.
    void Line(std::string_view name, std::string_view value) {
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

    std::unordered_map<Occurrence, Previews, OccurrenceHash> previews;
    for (const Record& row : rows) {
        if (!IsFilePreview(row)) continue;
        const int show = row.showDay;
        const int announced = row.announcedDay;
        if (!HasFileDay(row) || show >= announced) {
            ++counts.unreadableLines;
            continue;
        }
        Previews& p = previews[{announced, WithoutLoneMark(row.text)}];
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
    std::unordered_map<Occurrence, int, OccurrenceHash> seen;  // same day and text before
    for (const Record& row : rows) {
        if (IsFilePreview(row)) continue;  // a preview line
        const int day = row.showDay;
        if (!HasFileDay(row)) {
            ++counts.unreadableLines;
            continue;
        }
        const Occurrence occurrence{day, WithoutLoneMark(row.text)};
        const int repeat = seen[occurrence]++;
        const std::string summary = EscapeText(Cp1252ToUtf8(occurrence.text));

        w.Line("BEGIN:VEVENT");
        w.Line("UID:", Uid(occurrence, repeat));
        w.Line("DTSTAMP:", stamp);
        w.Line("DTSTART;VALUE=DATE:", IcalDate(day));
        w.Line("DTEND;VALUE=DATE:", IcalDate(day + 1));
        w.Line("SUMMARY:", summary);
        w.Line("TRANSP:TRANSPARENT");
        const auto found = previews.find(occurrence);
        if (found != previews.end() && !found->second.used) {
            Previews& p = found->second;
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
    for (const auto& [key, p] : previews)
        if (!p.used) counts.unmatchedPreviews += p.lines;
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
