/*
 * Checks that ExportCalendar turns a reminder table into iCalendar text. Each line that is not a
 * preview becomes a VEVENT with UID, DTSTAMP, an all-day DTSTART and SUMMARY, and the preview days
 * before an occurrence become one alarm on it. ContentLines and Events read the text back just far
 * enough to compare properties, triggers and summaries with the table. Further tests cover line
 * ends and folding, UIDs that stay the same across exports, counts of lines left out, a round trip
 * through PlanImport, and writing to a named file.
 */
#include "ical/calendar_export.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "ical/calendar_import.h"
#include "ical/content_lines.h"
#include "nine_kinds.h"
#include "store/day_number.h"
#include "store/text_codec.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::RowOfFields;

using testing::LinesOf;
using testing::NineKinds;

// The content lines of a file, unfolded.
std::vector<std::string> ContentLines(const std::string& text) {
    // Unfolds by joining a line that starts with a blank to the line before it, minus that blank;
    // text after the last CR LF is dropped.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == ' ' && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// Keys keep their parameters, so an all-day start is found under "DTSTART;VALUE=DATE".
struct Event {
    std::map<std::string, std::string> properties;  // name (with parameters) -> value
    std::string trigger;                            // of the alarm, if any
};

std::vector<Event> Events(const std::string& text) {
    std::vector<Event> events;
    bool inAlarm = false;
    for (const std::string& line : ContentLines(text)) {
        // BEGIN:VEVENT opens an entry before the skip below, and the VALARM markers switch between
        // alarm and event mode; lines before the first event are ignored.
        if (line == "BEGIN:VEVENT") events.emplace_back();
        if (line == "BEGIN:VALARM") inAlarm = true;
        if (line == "END:VALARM") inAlarm = false;
        if (events.empty() || line.rfind("BEGIN:", 0) == 0 || line.rfind("END:", 0) == 0) continue;
        const size_t colon = line.find(':');
        if (inAlarm) {
            // Only the alarm's TRIGGER is kept, and a second alarm in the same event would replace
            // the first.
            if (line.rfind("TRIGGER:", 0) == 0) events.back().trigger = line.substr(colon + 1);
        } else {
            // A property given twice keeps its last value.
            events.back().properties[line.substr(0, colon)] = line.substr(colon + 1);
        }
    }
    return events;
}

// A fixed stamp lets each event's DTSTAMP be compared exactly.
const char kStamp[] = "20070301T120000Z";

TEST(CalendarExport, EveryOccurrenceAnEventWithItsPreviewsAsOneAlarm) {
    const auto samples = NineKinds(2007, 3, 15);
    const ReminderTable table = LinesOf(samples);
    const CalendarExport exported = ExportCalendar(table, kStamp);

    int occurrences = 0;
    int previews = 0;
    for (const Record& r : table) (r.kind == RowKind::kPreview ? previews : occurrences)++;
    EXPECT_EQ(exported.counts.events, occurrences);
    EXPECT_EQ(exported.counts.previewLines, previews);
    EXPECT_EQ(exported.counts.unmatchedPreviews, 0);

    const std::vector<Event> events = Events(exported.text);
    ASSERT_EQ(static_cast<int>(events.size()), occurrences);
    std::set<std::string> uids;
    std::map<std::string, int> alarmsByTrigger;
    for (const Event& e : events) {
        // The map's count is 0 or 1, so this checks that each required property is present.
        for (const char* required : {"UID", "DTSTAMP", "DTSTART;VALUE=DATE", "SUMMARY"})
            EXPECT_EQ(e.properties.count(required), 1u) << required;
        EXPECT_EQ(e.properties.at("DTSTAMP"), kStamp);
        uids.insert(e.properties.at("UID"));
        if (!e.trigger.empty()) ++alarmsByTrigger[e.trigger];
    }
    // Any repeated UID would make the set smaller than the number of events.
    EXPECT_EQ(uids.size(), events.size());
    // Weekly: 3 weeks, 1 preview day each, before the first of 2 consecutive days only.
    // Daily: 2 before the first day; monthly: 3 months with 2; semi-annual: 2 with 3;
    // custom: 3 cycles with 1.
    EXPECT_EQ(alarmsByTrigger, (std::map<std::string, int>{{"-P1D", 6}, {"-P2D", 4}, {"-P3D", 2}}));
    // 6 + 4 + 2 alarms, one for each occurrence that has preview days.
    EXPECT_EQ(exported.counts.alarms, 12);

    // The day and text of every occurrence, from Windows-1252 to escaped UTF-8.
    std::multiset<std::string> expected;
    std::multiset<std::string> got;
    for (const Record& r : table) {
        if (r.kind == RowKind::kPreview) continue;
        std::string text = r.text.str();
        if (EndsWithLoneMark(text)) text.pop_back();
        expected.insert(IcalDate(r.showDay) + ' ' + Cp1252ToUtf8(text));
    }
    for (const Event& e : events) {
        std::string summary;
        const std::string& raw = e.properties.at("SUMMARY");
        for (size_t i = 0; i < raw.size(); ++i) {
            // A backslash is dropped and the byte after it is kept as it is, so "\," gives "," and
            // "\\" gives "\".
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            summary += raw[i];
        }
        got.insert(e.properties.at("DTSTART;VALUE=DATE") + ' ' + summary);
    }
    EXPECT_EQ(got, expected);
    // Commas and semicolons are escaped with a backslash, and a backslash is doubled.
    EXPECT_NE(exported.text.find("SUMMARY:Antibiotics\\, 3 times\\; with food\r\n"),
              std::string::npos);
    EXPECT_NE(exported.text.find("SUMMARY:Rent \\\\ flat 2\r\n"), std::string::npos);
    // Non-ASCII bytes of the file's text come out as multi-byte UTF-8 sequences.
    EXPECT_NE(exported.text.find("SUMMARY:Caf\xc3\xa9 club \xe2\x82\xac dues\r\n"),
              std::string::npos);
}

TEST(CalendarExport, FileFormLineEndsAndLength) {
    ReminderTable table = LinesOf(NineKinds(2007, 3, 15));
    // Sixty bytes, three non-ASCII bytes, sixty more bytes and a tab: once written, the summary is
    // well over 75 octets and must be folded.
    table.push_back(
        MakeRecord(DayNumber(2007, 4, 1), RowKind::kLoneDay,
                   std::string(60, 'x') + "\xe9\xe9\xe9" + std::string(60, 'y') + "\t"));
    const std::string text = ExportCalendar(table, kStamp).text;
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    // 15 is the length of "END:VCALENDAR\r\n".
    EXPECT_EQ(text.substr(text.size() - 15), "END:VCALENDAR\r\n");
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        ASSERT_NE(lf, std::string::npos);
        // No line may be empty, which also keeps lf - 1 from pointing before start.
        ASSERT_GT(lf, start);
        EXPECT_EQ(text[lf - 1], '\r');
        // Each physical line, minus its CR LF, is at most 75 octets.
        EXPECT_LE(lf - 1 - start, 75u);
        start = lf + 1;
    }
}

TEST(CalendarExport, UidsStayWhenExportedAgain) {
    const ReminderTable table = LinesOf(NineKinds(2007, 3, 15));
    auto uids = [](const std::string& text) {
        std::vector<std::string> out;
        for (const Event& e : Events(text)) out.push_back(e.properties.at("UID"));
        return out;
    };
    const auto first = uids(ExportCalendar(table, kStamp).text);
    // A different stamp leaves every UID as it was, so UIDs do not depend on DTSTAMP.
    EXPECT_EQ(uids(ExportCalendar(table, "20991231T235959Z").text), first);

    // Another line added before them changes none of theirs; the same line twice gets two.
    ReminderTable more = table;
    more.insert(more.begin(), RowOfFields(FiveDigits(DayNumber(2007, 3, 1)), "0", "New\t"));
    const auto second = uids(ExportCalendar(more, kStamp).text);
    // The new line comes first in the table and so first in the output; dropping its UID leaves
    // exactly the earlier list.
    EXPECT_EQ(std::vector<std::string>(second.begin() + 1, second.end()), first);

    const Record twice = RowOfFields(FiveDigits(DayNumber(2007, 5, 1)), "1", "Same");
    const auto doubled = uids(ExportCalendar({twice, twice}, kStamp).text);
    ASSERT_EQ(doubled.size(), 2u);
    // Two identical lines still get distinct UIDs.
    EXPECT_NE(doubled[0], doubled[1]);
}

TEST(CalendarExport, PreviewsWithoutTheirOccurrenceAndUnreadableLines) {
    const int day = DayNumber(2007, 3, 15);
    // The two orphans are previews, shown by their second field holding the announced day, and no
    // occurrence line exists on that day. "abc" has no readable day.
    const ReminderTable table = {
        RowOfFields(FiveDigits(day - 2), FiveDigits(day), "Orphan"),
        RowOfFields(FiveDigits(day - 1), FiveDigits(day), "Orphan"),
        RowOfFields("abc", "1", "No day"),
        RowOfFields(FiveDigits(day), "1", "Kept"),
    };
    const CalendarExport exported = ExportCalendar(table, kStamp);
    EXPECT_EQ(exported.counts.events, 1);
    EXPECT_EQ(exported.counts.unmatchedPreviews, 2);
    EXPECT_EQ(exported.counts.unreadableLines, 1);
    // Each count in the summary is written with a singular or plural noun to match.
    EXPECT_EQ(ExportSummary(exported.counts, "out.ics"),
              "Exported 1 reminder to out.ics.\n"
              "Left out 2 preview days whose reminder is no longer in the file.\n"
              "Left out 1 line without a readable date.");
}

// Each line by its day, its announced day (or "day" for an occurrence) and its text.
std::multiset<std::string> LineKeys(const std::vector<Record>& rows) {
    std::multiset<std::string> keys;
    for (const Record& r : rows) {
        std::string text = r.text.str();
        if (EndsWithLoneMark(text)) text.pop_back();
        // Previews are keyed by their announced day and occurrences by the word "day", so an
        // occurrence's code does not matter. The lone mark is dropped, so a lone line matches an
        // occurrence with the same text.
        keys.insert(FiveDigits(r.showDay) + ' ' +
                    (r.kind == RowKind::kPreview ? CodeText(r) : "day") + ' ' + text);
    }
    return keys;
}

TEST(CalendarExport, ImportedAgainGivesTheSameDaysAndPreviews) {
    const ReminderTable table = LinesOf(NineKinds(2007, 3, 15));
    // Today is before every sample day and five years are asked for, so the key sets must match
    // with nothing out of range.
    const ImportPlan plan =
        PlanImport(ExportCalendar(table, kStamp).text, {}, DayNumber(2007, 3, 1), 5);
    ASSERT_TRUE(plan.isCalendar);
    EXPECT_EQ(LineKeys(plan.lines), LineKeys(table));
    EXPECT_EQ(plan.counts.duplicate, 0);
}

// A file of a few thousand lines, with texts plain and with what must be escaped, converted
// or folded, comes back line for line.
TEST(CalendarExport, GeneratedFileImportedAgainComesBackLineForLine) {
    const int first = DayNumber(2027, 1, 1);
    const char* const flavours[] = {"",
                                    ", with a comma",
                                    "; semicolon",
                                    " back\\slash",
                                    " caf\xe9 \x80 5",
                                    " long enough to be folded by the writer "
                                    "once the summary passes seventy-five octets"};
    // A fixed seed builds the same table on every run.
    std::mt19937 random(99);
    ReminderTable table;
    // The loop stops once the table has at least 3000 rows; the last pass can add up to four.
    for (int n = 0; table.size() < 3000; ++n) {
        // Days start five after the first day, so even three preview days stay on or after today.
        const int day = first + 5 + static_cast<int>(random() % 700);
        // The running number makes every text distinct.
        const std::string text = "R" + std::to_string(n) + flavours[random() % 6];
        const int previews = static_cast<int>(random() % 4);
        // Previews are added from farthest to nearest, just before their occurrence.
        for (int k = previews; k >= 1; --k) table.push_back(PreviewRow(day - k, day, text));
        // Lone lines appear only where there are no previews, and they end in the lone mark.
        const bool lone = previews == 0 && random() % 2;
        table.push_back(lone ? MakeRecord(day, RowKind::kLoneDay, text + kLoneMark)
                             : OccurrenceRow(day, text));
    }
    std::string text = ExportCalendar(table, kStamp).text;
    const ImportPlan plan = PlanImport(text, {}, first, 5);
    ASSERT_TRUE(plan.isCalendar);
    EXPECT_EQ(LineKeys(plan.lines), LineKeys(table));
    EXPECT_EQ(plan.counts.skipped(), 0);

    // With an event that moves a past occurrence the file is read whole before any event is
    // planned: the same lines in the same order.
    text.insert(text.size() - std::string("END:VCALENDAR\r\n").size(),
                "BEGIN:VEVENT\r\nUID:x\r\nRECURRENCE-ID;VALUE=DATE:20200101\r\n"
                "DTSTART;VALUE=DATE:20200101\r\nSUMMARY:Old\r\nEND:VEVENT\r\n");
    const ImportPlan whole = PlanImport(text, {}, first, 5);
    EXPECT_EQ(whole.lines, plan.lines);
    // The moved 2020 occurrence adds only a before-today count.
    EXPECT_EQ(whole.counts.beforeToday, 1);
}

TEST(CalendarExport, WrittenWholeToTheFileNamed) {
    testing::TempFolder folder;
    // A file whose name differs only in case must be left as it was.
    folder.Write("Vestrino.ICS", "someone else's file");
    const ExportResult result =
        ExportToFile(LinesOf(NineKinds(2007, 3, 15)), folder.File("vestrino.ics"), 0);
    ASSERT_TRUE(result.written.ok) << result.written.message;
    EXPECT_EQ(folder.Read("Vestrino.ICS"), "someone else's file");
    EXPECT_EQ(folder.Read("vestrino.ics").rfind("BEGIN:VCALENDAR", 0), 0u);

    // A folder that does not exist makes the save fail, and the message names the file.
    const ExportResult failed = ExportToFile({}, folder.File("no/such/folder/x.ics"), 0);
    EXPECT_FALSE(failed.written.ok);
    EXPECT_NE(failed.written.message.find("Could not save x.ics"), std::string::npos);
}

}  // namespace
}  // namespace vestrino
