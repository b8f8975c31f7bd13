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

bool IsFiveDigitDay(const std::string& field, int& day) {
    return field.size() == 5 && ParseDayNumber(field, day) && FitsFileLayout(day);
}

std::string WithoutLoneMark(const std::string& text) {
    return EndsWithLoneMark(text) ? text.substr(0, text.size() - 1) : text;
}

// Day and text of an occurrence, the key its preview lines are found by.
std::string OccurrenceKey(int day, const std::string& text) {
    std::string key = FiveDigits(day);
    key += '\0';
    key += text;
    return key;
}

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Uid(int day, const std::string& key, int repeat) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(key)));
    std::string uid = IcalDate(day) + '-' + hash;
    if (repeat > 0) uid += '-' + std::to_string(repeat + 1);
    return uid + "@vestrino";
}

struct Previews {
    int earliest = 0;  // days before the occurrence
    int lines = 0;
    bool used = false;
};

}  // namespace

CalendarExport ExportCalendar(const ReminderTable& rows, std::string_view stamp) {
    CalendarExport result;
    ExportCounts& counts = result.counts;

    std::unordered_map<std::string, Previews> previews;
    for (const Record& row : rows) {
        int show = 0;
        int announced = 0;
        if (!IsFiveDigitDay(row.code, announced)) continue;
        if (!IsFiveDigitDay(row.showDay, show) || show >= announced) {
            ++counts.unreadableLines;
            continue;
        }
        Previews& p = previews[OccurrenceKey(announced, WithoutLoneMark(row.text))];
        p.earliest = std::max(p.earliest, announced - show);
        ++p.lines;
    }

    std::string& out = result.text;
    out.reserve(rows.size() * 160);
    AppendContentLine(out, "BEGIN:VCALENDAR");
    AppendContentLine(out, "VERSION:2.0");
    AppendContentLine(out, "PRODID:-//Vestrino//Vestrino Reminders//EN");
    AppendContentLine(out, "CALSCALE:GREGORIAN");
    const std::string dtstamp = "DTSTAMP:" + std::string(stamp);
    std::unordered_map<std::string, int> seen;  // same day and text found before
    for (const Record& row : rows) {
        int day = 0;
        int announced = 0;
        if (IsFiveDigitDay(row.code, announced)) continue;  // a preview line
        if (!IsFiveDigitDay(row.showDay, day)) {
            ++counts.unreadableLines;
            continue;
        }
        const std::string text = WithoutLoneMark(row.text);
        const std::string key = OccurrenceKey(day, text);
        const int repeat = seen[key]++;
        const std::string summary = EscapeText(Cp1252ToUtf8(text));

        AppendContentLine(out, "BEGIN:VEVENT");
        AppendContentLine(out, "UID:" + Uid(day, key, repeat));
        AppendContentLine(out, dtstamp);
        AppendContentLine(out, "DTSTART;VALUE=DATE:" + IcalDate(day));
        AppendContentLine(out, "DTEND;VALUE=DATE:" + IcalDate(day + 1));
        AppendContentLine(out, "SUMMARY:" + summary);
        AppendContentLine(out, "TRANSP:TRANSPARENT");
        const auto found = previews.find(key);
        if (found != previews.end() && !found->second.used) {
            Previews& p = found->second;
            p.used = true;
            ++counts.alarms;
            counts.previewLines += p.lines;
            AppendContentLine(out, "BEGIN:VALARM");
            AppendContentLine(out, "ACTION:DISPLAY");
            AppendContentLine(out, "DESCRIPTION:" + summary);
            AppendContentLine(out, "TRIGGER:-P" + std::to_string(p.earliest) + "D");
            AppendContentLine(out, "END:VALARM");
        }
        AppendContentLine(out, "END:VEVENT");
        ++counts.events;
    }
    AppendContentLine(out, "END:VCALENDAR");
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
    std::string text = "Exported " + count(counts.events, "reminder", "reminders") + " to " +
                       path + ".";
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
