/*
 * Checks how PlanImport turns iCalendar text into data-file lines for a given today and number of
 * years, with ImportCounts telling why events were left out. Calendar, Event and Alarm build the
 * input. The suite holds the Berlin time zone for every test, so timed events land on Berlin days.
 * Each table case is planned twice, once with an extra event that moves a past occurrence, to show
 * that reading the whole file first plans the same lines. Other tests cover line ends and folding,
 * files that are not calendars, importing through ReminderStore, the line limit, and the summary
 * text.
 */
#include "ical/calendar_import.h"

#include <gtest/gtest.h>

#include "scoped_time_zone.h"
#include "store/day_number.h"
#include "store/reminder_store.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {

// Google Test finds this through the namespace of ImportCounts and uses it to print the counts
// when a comparison fails.
void PrintTo(const ImportCounts& c, std::ostream* os) {
    *os << "added " << c.eventsAdded << " events, " << c.linesAdded << " lines; noDate " << c.noDate
        << " beforeToday " << c.beforeToday << " afterRange " << c.afterRange << " duplicate "
        << c.duplicate << " notStorable " << c.notStorable << " cancelled " << c.cancelled;
}

namespace {

using testing::RowOfFields;

using testing::FileLine;
using testing::Join;
using testing::TempFolder;

// Monday 1 March 2027; timed events fall on the days of Berlin.
const int kToday = DayNumber(2027, 3, 1);

// The five-digit day field for a date.
std::string D(int year, int month, int day) {
    return FiveDigits(DayNumber(year, month, day));
}

std::string Calendar(const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// An event with a UID of its own unless `properties` name one.
std::string Event(const std::string& properties) {
    // The counter lives for the whole run, so events from different cases never share a UID.
    static int uid = 0;
    const std::string id = properties.find("UID:") == std::string::npos
                               ? "UID:test-" + std::to_string(++uid) + "\r\n"
                               : std::string();
    // The fixed DTSTAMP goes right after the UID and before the given properties.
    return "BEGIN:VEVENT\r\n" + id + "DTSTAMP:20270101T000000Z\r\n" + properties + "END:VEVENT\r\n";
}

// A display alarm with the given trigger, such as "-P2D" for two days before.
std::string Alarm(const std::string& trigger) {
    return "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Alarm\r\nTRIGGER:" + trigger +
           "\r\nEND:VALARM\r\n";
}

class CalendarImport : public ::testing::Test {
  protected:
    // Created before the suite's first test and deleted after its last, so every test in the suite
    // runs with Berlin time.
    static void SetUpTestSuite() { berlin_ = new testing::ScopedTimeZone("Europe/Berlin"); }
    static void TearDownTestSuite() {
        delete berlin_;
        berlin_ = nullptr;
    }

  private:
    static inline testing::ScopedTimeZone* berlin_ = nullptr;
};

struct ImportCase {
    const char* name;
    std::string events;
    std::vector<Record> lines;  // the lines planned, in order
    ImportCounts counts;
    // The years passed to PlanImport; the leap-day and after-range cases change it.
    int years = kDefaultImportYears;
    // Lines already in the data file, against which duplicates are found.
    ReminderTable existing = {};
};

TEST_F(CalendarImport, EventsBecomeLines) {
    // Lone lines, from events that give a single line, carry code "0" and a text ending in a tab.
    // Events that give more lines, or that share a text, get code "1" and the bare text.
    const std::string tab = "\t";
    // Time zone cases use Berlin's winter offset. 23:30 in New York on 9 March is 05:30 in Berlin
    // on the 10th, and so is its end time, so the event falls on one day. 08:00 at +10:00 on 10
    // March is 23:00 in Berlin on the 9th.
    const ImportCase cases[] = {
        {"all-day event: a lone line",
         Event("DTSTART;VALUE=DATE:20270310\r\nSUMMARY:Dentist\r\n"),
         {RowOfFields(D(2027, 3, 10), "0", "Dentist" + tab)},
         {.eventsAdded = 1, .linesAdded = 1}},
        {"timed event across midnight in New York falls on one Berlin day",
         Event("DTSTART;TZID=America/New_York:20270309T233000\r\n"
               "DTEND;TZID=America/New_York:20270310T003000\r\nSUMMARY:Call Bob\r\n"),
         {RowOfFields(D(2027, 3, 10), "0", "Call Bob" + tab)},
         {.eventsAdded = 1, .linesAdded = 1}},
        {"time zone the file describes itself",
         "BEGIN:VTIMEZONE\r\nTZID:Custom/Ten\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
         "TZOFFSETFROM:+1000\r\nTZOFFSETTO:+1000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
             Event("DTSTART;TZID=Custom/Ten:20270310T080000\r\nSUMMARY:Sydney call\r\n"),
         {RowOfFields(D(2027, 3, 9), "0", "Sydney call" + tab)},
         {.eventsAdded = 1, .linesAdded = 1}},
        {"timed event across a Berlin midnight shows on both days",
         Event("DTSTART;TZID=Europe/Berlin:20270312T220000\r\n"
               "DTEND;TZID=Europe/Berlin:20270313T020000\r\nSUMMARY:Night shift\r\n"),
         {RowOfFields(D(2027, 3, 12), "1", "Night shift"),
          RowOfFields(D(2027, 3, 13), "1", "Night shift")},
         {.eventsAdded = 1, .linesAdded = 2}},
        {"all-day event of three days",
         Event("DTSTART;VALUE=DATE:20270401\r\nDTEND;VALUE=DATE:20270404\r\nSUMMARY:Trip\r\n"),
         {RowOfFields(D(2027, 4, 1), "1", "Trip"), RowOfFields(D(2027, 4, 2), "1", "Trip"),
          RowOfFields(D(2027, 4, 3), "1", "Trip")},
         {.eventsAdded = 1, .linesAdded = 3}},
        {"weekly with COUNT",
         Event("DTSTART;VALUE=DATE:20270302\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Gym\r\n"),
         {RowOfFields(D(2027, 3, 2), "1", "Gym"), RowOfFields(D(2027, 3, 9), "1", "Gym"),
          RowOfFields(D(2027, 3, 16), "1", "Gym")},
         {.eventsAdded = 1, .linesAdded = 3}},
        {"monthly on the 31st skips the shorter months",
         Event("DTSTART;VALUE=DATE:20270331\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31;COUNT=4\r\n"
               "SUMMARY:Rent\r\n"),
         {RowOfFields(D(2027, 3, 31), "1", "Rent"), RowOfFields(D(2027, 5, 31), "1", "Rent"),
          RowOfFields(D(2027, 7, 31), "1", "Rent"), RowOfFields(D(2027, 8, 31), "1", "Rent")},
         {.eventsAdded = 1, .linesAdded = 4}},
        {"yearly on 29 February: leap years only, within the years asked",
         Event("DTSTART;VALUE=DATE:20280229\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Leap day\r\n"),
         {RowOfFields(D(2028, 2, 29), "1", "Leap day"),
          RowOfFields(D(2032, 2, 29), "1", "Leap day"),
          RowOfFields(D(2036, 2, 29), "1", "Leap day")},
         {.eventsAdded = 1, .linesAdded = 3},
         10},
        {"EXDATE of a date and of a time in the event's zone",
         Event("DTSTART;VALUE=DATE:20270302\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
               "EXDATE;VALUE=DATE:20270309\r\nSUMMARY:Choir\r\n") +
             Event("DTSTART;TZID=Europe/Paris:20270302T090000\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
                   "EXDATE;TZID=Europe/Paris:20270303T090000\r\nSUMMARY:Standup\r\n"),
         {RowOfFields(D(2027, 3, 2), "1", "Choir"), RowOfFields(D(2027, 3, 16), "1", "Choir"),
          RowOfFields(D(2027, 3, 2), "1", "Standup"), RowOfFields(D(2027, 3, 4), "1", "Standup")},
         {.eventsAdded = 2, .linesAdded = 4}},
        {"RDATE adds a day; a moved occurrence replaces its original",
         Event("DTSTART;VALUE=DATE:20270302\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
               "RDATE;VALUE=DATE:20270320\r\nSUMMARY:Piano\r\nUID:series\r\n") +
             Event("UID:series\r\nRECURRENCE-ID;VALUE=DATE:20270309\r\n"
                   "DTSTART;VALUE=DATE:20270311\r\nSUMMARY:Piano\r\n"),
         {RowOfFields(D(2027, 3, 2), "1", "Piano"), RowOfFields(D(2027, 3, 20), "1", "Piano"),
          RowOfFields(D(2027, 3, 11), "1", "Piano")},
         {.eventsAdded = 2, .linesAdded = 3}},
        {"display alarm two days ahead: two preview lines",
         Event("DTSTART;VALUE=DATE:20270320\r\nSUMMARY:Tax return\r\n" + Alarm("-P2D")),
         {RowOfFields(D(2027, 3, 18), D(2027, 3, 20), "Tax return"),
          RowOfFields(D(2027, 3, 19), D(2027, 3, 20), "Tax return"),
          RowOfFields(D(2027, 3, 20), "1", "Tax return")},
         {.eventsAdded = 1, .linesAdded = 3}},
        {"alarm 15 minutes ahead: no preview",
         Event("DTSTART:20270320T090000Z\r\nSUMMARY:Meeting\r\n" + Alarm("-PT15M")),
         {RowOfFields(D(2027, 3, 20), "0", "Meeting" + tab)},
         {.eventsAdded = 1, .linesAdded = 1}},
        {"previews stop at 30 and never fall before today",
         Event("DTSTART;VALUE=DATE:20270501\r\nSUMMARY:Far\r\n" + Alarm("-P45D")) +
             Event("DTSTART;VALUE=DATE:20270302\r\nSUMMARY:Near\r\n" + Alarm("-P3D")),
         {},  // checked by counts: 30 previews + 1, and 1 preview + 1
         {.eventsAdded = 2, .linesAdded = 33}},
        {"event before today",
         Event("DTSTART;VALUE=DATE:20270201\r\nSUMMARY:Gone\r\n"),
         {},
         {.beforeToday = 1}},
        {"event after the years asked",
         Event("DTSTART;VALUE=DATE:20290301\r\nSUMMARY:Later\r\n"),
         {},
         {.afterRange = 1},
         1},
        {"event already in the file, and one given twice",
         Event("DTSTART;VALUE=DATE:20270310\r\nSUMMARY:Dentist\r\n") +
             Event("DTSTART;VALUE=DATE:20270311\r\nSUMMARY:Twice\r\n") +
             Event("DTSTART;VALUE=DATE:20270311\r\nSUMMARY:Twice\r\n"),
         {RowOfFields(D(2027, 3, 11), "0", "Twice" + tab)},
         {.eventsAdded = 1, .linesAdded = 1, .duplicate = 2},
         kDefaultImportYears,
         {RowOfFields(D(2027, 3, 10), "0", "Dentist" + tab)}},
        {"one-line events sharing a text are not lone lines",
         Event("DTSTART;VALUE=DATE:20270305\r\nSUMMARY:Dentist\r\n") +
             Event("DTSTART;VALUE=DATE:20270405\r\nSUMMARY:Dentist\r\n"),
         {RowOfFields(D(2027, 3, 5), "1", "Dentist"), RowOfFields(D(2027, 4, 5), "1", "Dentist")},
         {.eventsAdded = 2, .linesAdded = 2}},
        {"texts: escapes undone, equivalents taken, the rest refused",
         Event("DTSTART;VALUE=DATE:20270310\r\nSUMMARY:Caf\xc3\xa9\\, 3\xe2\x80\x91"
               "4 pm\r\n") +
             Event("DTSTART;VALUE=DATE:20270311\r\nSUMMARY:Party \xf0\x9f\x8e\x89\r\n") +
             Event("DTSTART;VALUE=DATE:20270312\r\n"),
         {RowOfFields(D(2027, 3, 10), "0", "Caf\xe9, 3-4 pm" + tab),
          RowOfFields(D(2027, 3, 12), "0", "(no title)" + tab)},
         {.eventsAdded = 2, .linesAdded = 2, .notStorable = 1}},
        {"blanks at either end of a plain text go",
         Event("DTSTART;VALUE=DATE:20270310\r\nSUMMARY:   Padded text  \r\n") +
             Event("DTSTART;VALUE=DATE:20270311\r\nSUMMARY:    \r\n"),
         {RowOfFields(D(2027, 3, 10), "0", "Padded text" + tab),
          RowOfFields(D(2027, 3, 11), "0", "(no title)" + tab)},
         {.eventsAdded = 2, .linesAdded = 2}},
        {"no start, and cancelled",
         Event("SUMMARY:Someday\r\n") +
             Event("DTSTART;VALUE=DATE:20270310\r\nSTATUS:CANCELLED\r\nSUMMARY:Off\r\n"),
         {},
         {.noDate = 1, .cancelled = 1}},
    };
    // An event that only moves a past occurrence makes the import read the whole file before
    // planning any event; it must plan the same as reading event by event.
    const std::string pastMove = Event(
        "UID:elsewhere\r\nRECURRENCE-ID;VALUE=DATE:20200101\r\nDTSTART;VALUE=DATE:20200102\r\n"
        "SUMMARY:Old\r\n");
    // More traced cases. A DTEND of 4 April is not a day of the trip, so the trip gives three
    // lines. An alarm of -P2D on 20 March gives previews on the 18th and 19th, and their second
    // field is the event's day. An alarm 45 days ahead is cut to 30 previews, and 2 March with
    // -P3D keeps only today, so the lines total 30 + 1 + 1 + 1 = 33.
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportPlan plan = PlanImport(Calendar(c.events), c.existing, kToday, c.years);
        EXPECT_TRUE(plan.isCalendar);
        EXPECT_EQ(plan.counts, c.counts);
        // The same case with the past-moving event added at the end.
        const ImportPlan whole =
            PlanImport(Calendar(c.events + pastMove), c.existing, kToday, c.years);
        EXPECT_EQ(whole.lines, plan.lines);
        ImportCounts wholeCounts = whole.counts;
        // That event's only effect should be one more before-today count.
        --wholeCounts.beforeToday;
        EXPECT_EQ(wholeCounts, plan.counts);
        // Cases that list no lines but do plan some, such as the capped previews, are checked by
        // their counts alone.
        if (!c.lines.empty() || c.counts.linesAdded == 0) {
            EXPECT_EQ(plan.lines, c.lines);
        }
        for (const Record& line : plan.lines) {
            // No planned line falls before today.
            EXPECT_GE(line.showDay, kToday);
            // Unfolded or unescaped text must never put a line break into a data line.
            EXPECT_TRUE(FormatDataLine(line).find('\n') == std::string::npos);
        }
    }
}

// Lines end in CR LF, LF or CR alone; a break followed by a blank or TAB folds a line, and a
// quoted parameter may hold ':' and ';'.
TEST_F(CalendarImport, LineEndsFoldsAndQuotedParameters) {
    // Every construct below is built with one kind of line end at a time.
    for (const std::string br : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(br == "\n" ? "LF" : br == "\r" ? "CR" : "CR LF");
        const std::string zone = "BEGIN:VTIMEZONE" + br + "TZID:Custom/Ten" + br +
                                 "BEGIN:STANDARD" + br + "DTSTART:19700101T000000" + br +
                                 "TZOFFSETFROM:+1000" + br + "TZOFFSETTO:+1000" + br +
                                 "END:STANDARD" + br + "END:VTIMEZONE" + br;
        // Unfolding drops one blank or tab after each break. "2027" and " 0310" give 20270310, and
        // "Long", "  meet" and a tab before "ing" give "Long meeting". The quoted X-NOTE holds ':'
        // and ';', which must not end the name or split the parameters.
        const std::string text =
            "BEGIN:VCALENDAR" + br + "VERSION:2.0" + br + zone + "BEGIN:VEVENT" + br +
            "UID:folded" + br + "DTSTART;X-NOTE=\"a:b;c\";VALUE=DATE:2027" + br + " 0310" + br +
            "SUMMARY:Long" + br + "  meet" + br + "\ting" + br + "END:VEVENT" + br +
            "BEGIN:VEVENT" + br + "UID:zoned" + br + "DTSTART;TZID=Custom/Ten:20270312T0800" + br +
            " 00" + br + "SUMMARY:Sydney call" + br + "END:VEVENT" + br + "END:VCALENDAR" + br;
        const ImportPlan plan = PlanImport(text, {}, kToday, 2);
        ASSERT_TRUE(plan.isCalendar);
        // 08:00 at +10:00 on 12 March is 23:00 in Berlin on the 11th.
        EXPECT_EQ(plan.lines,
                  (std::vector<Record>{RowOfFields(D(2027, 3, 10), "0", "Long meeting\t"),
                                       RowOfFields(D(2027, 3, 11), "0", "Sydney call\t")}));
    }
}

TEST_F(CalendarImport, FilesThatAreNoCalendar) {
    // Empty bytes, plain notes, a calendar cut off before its END lines, and binary data. The last
    // string is given its length because it holds NUL bytes.
    for (const std::string& bytes :
         {std::string(), std::string("Just some notes\r\nabout nothing\r\n"),
          std::string("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270310\r\n"),
          std::string("\x89PNG\r\n\x1a\n\0\0binary", 16)}) {
        const ImportPlan plan = PlanImport(bytes, {}, kToday, 2);
        EXPECT_FALSE(plan.isCalendar) << bytes;
        EXPECT_TRUE(plan.lines.empty());
    }
    // A byte order mark and lower-case markers are still a calendar.
    EXPECT_TRUE(PlanImport("\xEF\xBB\xBF" + Calendar(""), {}, kToday, 2).isCalendar);
}

TEST_F(CalendarImport, FileGoesThroughTheStoreWhole) {
    TempFolder folder;
    const std::string before = Join({FileLine(RowOfFields(D(2027, 3, 10), "0", "Dentist\t"))});
    folder.Write("vestrino.dat", before);
    folder.Write("cal.ics",
                 Calendar(Event("DTSTART;VALUE=DATE:20270302\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
                                "SUMMARY:Gym\r\n") +
                          Event("DTSTART;VALUE=DATE:20270310\r\nSUMMARY:Dentist\r\n")));
    folder.Write("notes.txt", "not a calendar\r\n");
    ReminderStore store(folder.path());

    // A file that is not a calendar is refused, and the data file stays byte for byte as it was.
    const ImportResult refused = ImportFromFile(store, folder.File("notes.txt"), kToday, 2);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("is not an iCalendar file"), std::string::npos);
    EXPECT_EQ(folder.Read("vestrino.dat"), before);

    // A file that does not exist fails the same way and changes nothing.
    const ImportResult missing = ImportFromFile(store, folder.File("none.ics"), kToday, 2);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(folder.Read("vestrino.dat"), before);

    // With two years from 1 March 2027, the weekly Gym gives 2 and 9 March, and the Dentist event
    // already in the file is skipped.
    const ImportResult done = ImportFromFile(store, folder.File("cal.ics"), kToday, 2);
    ASSERT_TRUE(done.ok) << done.message;
    EXPECT_EQ(done.message,
              "Added 1 event as 2 lines.\nSkipped 1 event:\n  1 already in the reminders");
    // Sorted into the file like any new reminder, and loaded.
    EXPECT_EQ(folder.Read("vestrino.dat"),
              Join({FileLine(RowOfFields(D(2027, 3, 2), "1", "Gym")),
                    FileLine(RowOfFields(D(2027, 3, 9), "1", "Gym")),
                    FileLine(RowOfFields(D(2027, 3, 10), "0", "Dentist\t"))}));
    // The store's loaded table holds the file's three lines.
    EXPECT_EQ(store.recordCount(), 3);

    // Importing the same file again adds nothing.
    const ImportResult again = ImportFromFile(store, folder.File("cal.ics"), kToday, 2);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.counts.linesAdded, 0);
    // Duplicates are counted by event: Gym and Dentist are both in the file now.
    EXPECT_EQ(again.counts.duplicate, 2);
}

TEST_F(CalendarImport, RefusedWholeWhenTheFileWouldPassItsLineLimit) {
    TempFolder folder;
    std::vector<std::string> lines;
    // Fifty lines per day, going back from yesterday, all before today and each with its own text.
    for (int i = 0; i < kMaxRecords - 5; ++i)
        lines.push_back(FileLine(
            RowOfFields(FiveDigits(kToday - 1 - i / 50), "1", "Old " + std::to_string(i))));
    const std::string before = Join(lines);
    folder.Write("vestrino.dat", before);
    // Ten daily lines from 2 March would take the file five lines past kMaxRecords.
    folder.Write("cal.ics", Calendar(Event("DTSTART;VALUE=DATE:20270302\r\n"
                                           "RRULE:FREQ=DAILY;COUNT=10\r\nSUMMARY:Daily\r\n")));
    ReminderStore store(folder.path());
    const ImportResult result = ImportFromFile(store, folder.File("cal.ics"), kToday, 2);
    // The import is refused as a whole: nothing is added and the file keeps every byte.
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("32,767"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("Nothing was imported"), std::string::npos);
    EXPECT_EQ(folder.Read("vestrino.dat"), before);
}

// Empty counts give one sentence. Otherwise the skipped total, 1 + 3 + 1 = 5 here, is followed by
// one line for each reason whose count is not zero.
TEST(ImportSummary, SaysWhatWasAddedAndWhySomethingWasNot) {
    EXPECT_EQ(ImportSummary({}), "No events were added.");
    EXPECT_EQ(
        ImportSummary(
            {.eventsAdded = 2, .linesAdded = 9, .noDate = 1, .beforeToday = 3, .notStorable = 1}),
        "Added 2 events as 9 lines.\nSkipped 5 events:\n  1 without a date\n"
        "  3 before today\n  1 with characters the reminder file cannot hold");
}

}  // namespace
}  // namespace vestrino
