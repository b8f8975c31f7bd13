// Round trips through calcurse, a calendar that reads and writes iCalendar on its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "ical/calendar_export.h"
#include "ical/calendar_import.h"
#include "nine_kinds.h"
#include "scoped_time_zone.h"
#include "store/day_number.h"
#include "store/text_codec.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::TempFolder;

// Status stays -1 when the pipe cannot be opened; otherwise it holds what pclose returns.
struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun Shell(const std::string& command) {
    ShellRun run;
    // Standard error is merged into the output so that a failing command's message reaches the
    // assertion text.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    run.status = ::pclose(pipe);
    return run;
}

// Single quotes make the shell take the path as one word without expanding it.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// "mm/dd/yyyy" as calcurse reads dates on its command line.
std::string CalcurseDate(int dayNumber) {
    const CivilDate d = DateOf(dayNumber);
    char text[32];
    // For 15 March 2027 this gives "03/15/2027".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
    return text;
}

// Day and text of each item `calcurse -Q` lists, from its "mm/dd/yy:" headings and the
// " * text" lines below them.
std::multiset<std::string> ListedItems(const std::string& output) {
    std::multiset<std::string> items;
    std::string day;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        // A heading such as "03/15/27:" is nine characters ending in a colon and becomes the day
        // "20270315", the form the expected set uses. Items seen before any heading get an empty
        // day.
        if (line.size() == 9 && line[8] == ':')
            day = "20" + line.substr(6, 2) + line.substr(0, 2) + line.substr(3, 2);
        else if (line.rfind(" * ", 0) == 0)
            items.insert(day + ' ' + line.substr(3));
        // A last line without a newline ends at the end of the text, and start then passes the
        // size, which ends the loop.
        start = end + 1;
    }
    return items;
}

class CalcursePeer : public ::testing::Test {
  protected:
    // Members are built in order, so the process time zone is Berlin before anything runs; each
    // calcurse command sets the same zone in its own environment.
    testing::ScopedTimeZone berlin_{"Europe/Berlin"};
    TempFolder folder_;
    // -D and -C point calcurse's data and configuration at the test folder, so each run uses only
    // that folder.
    std::string Calcurse(const std::string& arguments) const {
        return "TZ=Europe/Berlin calcurse -D " + Quoted(folder_.path()) + " -C " +
               Quoted(folder_.path()) + ' ' + arguments;
    }
};

TEST_F(CalcursePeer, ListsEveryExportedOccurrenceOnItsDay) {
    const auto samples = testing::NineKinds(2027, 3, 15);
    const ReminderTable table = testing::LinesOf(samples);
    const std::string ics = folder_.File("vestrino.ics");
    ASSERT_TRUE(ExportToFile(table, ics, 0).written.ok);

    const ShellRun imported = Shell(Calcurse("-q -i " + Quoted(ics)));
    ASSERT_EQ(imported.status, 0) << imported.output;

    std::multiset<std::string> expected;
    // Starting at opposite ends of the file's day range lets the min and max below narrow to the
    // first and last occurrence day.
    int first = kLastFileDay;
    int last = kFirstFileDay;
    for (const Record& r : table) {
        // Preview lines are exported as alarms, not as events, so calcurse lists no item for them.
        if (r.kind == RowKind::kPreview) continue;
        std::string text = r.text.str();
        if (EndsWithLoneMark(text)) text.pop_back();
        const int day = r.showDay;
        const CivilDate d = DateOf(day);
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", d.year, d.month, d.day);
        // The data file's text is Windows-1252 and calcurse lists UTF-8, so the expected text is
        // converted.
        expected.insert(std::string(date) + ' ' + Cp1252ToUtf8(text));
        first = std::min(first, day);
        last = std::max(last, day);
    }
    // The span counts both ends: if the first and last days are one day apart, two days are asked
    // for.
    const ShellRun listed = Shell(Calcurse("-Q --from " + CalcurseDate(first) + " --days " +
                                           std::to_string(last - first + 1)));
    ASSERT_EQ(listed.status, 0) << listed.output;
    EXPECT_EQ(ListedItems(listed.output), expected) << listed.output;
}

TEST_F(CalcursePeer, ItsExportedAppointmentsBecomeTheExpectedLines) {
    // Calcurse's own appointment file: a one-hour visit, a shift across midnight, a weekly series
    // with one exception date, all-day items with and without a monthly repeat, and one item
    // before today.
    folder_.Write("apts",
                  "03/10/2027 @ 09:00 -> 03/10/2027 @ 10:00 |Dentist\n"
                  "03/12/2027 @ 22:00 -> 03/13/2027 @ 02:00 |Night shift\n"
                  "03/02/2027 @ 18:00 -> 03/02/2027 @ 19:00 {1W -> 03/16/2027 !03/09/2027} |Gym\n"
                  "03/20/2027 [1] Tax day\n"
                  "03/31/2027 [1] {1M -> 08/31/2027} Rent\n"
                  "02/01/2027 @ 08:00 -> 02/01/2027 @ 09:00 |Past thing\n");
    const ShellRun exported = Shell(Calcurse("--export"));
    ASSERT_EQ(exported.status, 0) << exported.output;

    // Today is 1 March 2027 and two years are imported, so the February item counts as before
    // today.
    const ImportPlan plan = PlanImport(exported.output, {}, DayNumber(2027, 3, 1), 2);
    ASSERT_TRUE(plan.isCalendar) << exported.output;
    std::set<std::string> got;
    for (const Record& r : plan.lines)
        got.insert(FiveDigits(r.showDay) + ' ' + CodeText(r) + ' ' + r.text.str());
    auto line = [](int y, int m, int d, const std::string& code, const std::string& text) {
        return FiveDigits(DayNumber(y, m, d)) + ' ' + code + ' ' + text;
    };
    // Single-line events become lone lines with code 0 and a trailing tab. The shift gives a line
    // on each of its two days, the gym series loses 9 March to its exception, and rent on the 31st
    // skips April and June.
    const std::set<std::string> expected = {
        line(2027, 3, 10, "0", "Dentist\t"),   line(2027, 3, 12, "1", "Night shift"),
        line(2027, 3, 13, "1", "Night shift"), line(2027, 3, 2, "1", "Gym"),
        line(2027, 3, 16, "1", "Gym"),         line(2027, 3, 20, "0", "Tax day\t"),
        line(2027, 3, 31, "1", "Rent"),        line(2027, 5, 31, "1", "Rent"),
        line(2027, 7, 31, "1", "Rent"),        line(2027, 8, 31, "1", "Rent"),
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(plan.counts.beforeToday, 1);
    // Five events are added: dentist, shift, gym, tax day and rent.
    EXPECT_EQ(plan.counts.eventsAdded, 5);
}

}  // namespace
}  // namespace vestrino
