// The login check decides without the windows what the pop-up run would do. Each situation is
// run twice on the same files: by the check, and by the steps the window program's pop-up run
// takes (the start's reads, the pop-up plan, the settings rewrite, the sort and the due list).
// Where the check ends the run, both must leave the same files and the pop-up nothing to show;
// where it asks for the window program, it must have written nothing.

#include "app/login_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "appearance/colours_in_effect.h"
#include "popup/popup_plan.h"
#include "popup/sorted_file_days.h"
#include "store/settings_file.h"
#include "tests/common/data_line.h"
#include "tests/core/temp_folder.h"

namespace vestrino {
namespace {

using testing::DataLine;
using testing::TempFolder;

constexpr int kToday = 46369;  // Sunday 13 December 2026
constexpr int kMissing = -1;

// Every file of the folder by name, with its bytes ("<folder>" for a folder).
std::map<std::string, std::string> FilesOf(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_directory() ? "<folder>" : folder.Read(name);
    }
    return files;
}

// The nineteen lines with the pop-up's state in the first four.
std::string Ini(int lastPopupDay, int countDay, int showCount, int bootShowCount = 3) {
    std::string text = std::to_string(lastPopupDay - 1) + "\r\n" + std::to_string(lastPopupDay) +
                       "\r\n" + std::to_string(countDay) + "\r\n " + std::to_string(showCount) +
                       " \r\nmm/dd/yy\r\n " + std::to_string(bootShowCount) + " \r\n 1 \r\n 0 \r\n";
    for (const char* line : {"&HCEEBFF", "&H94CFFF", "&H94CFFF", "&HCEEBFF", "&H94CFFF", "&H94CFFF",
                             "MS Sans Serif", " 8.25 ", "True", "False", " 0 "})
        text += std::string(line) + "\r\n";
    return text;
}

// The first start of today after a run yesterday.
const std::string kYesterdayRun = Ini(kToday - 1, kToday - 1, 0);

struct FullRun {
    bool message = false;  // the start tells the user something: the window shows
    bool shows = false;    // the pop-up shows lines
    size_t due = 0;
};

// The pop-up run's steps on the files, as the window program takes them.
FullRun RunFullPopup(const std::string& folder) {
    FullRun run;
    ReminderStore store(folder);
    if (!store.ReadDataFile().ok) return {true, false, 0};
    StartupSettings read = ReadSettingsAtStartup(folder, kToday);
    if (!read.read.ok) return {true, false, 0};
    Settings settings = read.settings;
    if (read.firstRun) updateini(folder, settings, !settings.ukDates);
    SetSkinColoursInEffect(settings);
    const PopupPlan plan = PlanPopup(store, settings, kToday);
    if (plan.noData) return run;
    if (!RewriteSettingsAfterPopup(folder, plan.settings, kToday).ok) run.message = true;
    if (!plan.show) return run;
    const DueLines lines = LoadDueLines(store, kToday, plan.daysSinceLastPopup);
    run.due = lines.due.size();
    run.shows = !lines.due.empty();
    return run;
}

struct Situation {
    const char* name;
    std::optional<std::string> data;  // nullopt: no data file
    std::optional<std::string> ini;   // nullopt: no settings file
    LoginCheckOutcome outcome;
};

const auto kEnded = LoginCheckOutcome::kEnded;
const auto kWindow = LoginCheckOutcome::kNeedsWindow;

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

const std::string kPastAndFuture = Lines(
    {DataLine(kToday - 40, "1", "Dentist"), DataLine(kToday - 3, "1", "Haircut"),
     DataLine(kToday + 4, FiveDigits(kToday + 5), "Party"), DataLine(kToday + 5, "1", "Party")});

const Situation kSituations[] = {
    {"nothing due", kPastAndFuture, kYesterdayRun, kEnded},
    {"late lines since a run five days ago", kPastAndFuture, Ini(kToday - 5, kToday - 5, 0),
     kWindow},
    {"a run yesterday leaves yesterday's lines unlisted",
     Lines({DataLine(kToday - 1, "1", "Yesterday"), DataLine(kToday + 2, "1", "Later")}),
     kYesterdayRun, kEnded},
    {"yesterday is late after a run two days ago", Lines({DataLine(kToday - 1, "1", "Yesterday")}),
     Ini(kToday - 2, kToday - 2, 0), kWindow},
    {"today's occurrence",
     Lines({DataLine(kToday - 3, "1", "Old"), DataLine(kToday, "1", "Today"),
            DataLine(kToday + 9, "1", "Later")}),
     kYesterdayRun, kWindow},
    {"a preview shown today",
     Lines({DataLine(kToday, FiveDigits(kToday + 1), "Party"), DataLine(kToday + 1, "1", "Party")}),
     kYesterdayRun, kWindow},
    {"tomorrow alone is not listed", Lines({DataLine(kToday + 1, "1", "Tomorrow")}), kYesterdayRun,
     kEnded},
    {"showings used up, even with lines today",
     Lines({DataLine(kToday, "1", "Today"), DataLine(kToday - 9, "5", "Malformed")}),
     Ini(kToday, kToday, 3), kEnded},
    {"shown once today, nothing due", kPastAndFuture, Ini(kToday, kToday, 1), kEnded},
    {"clock set back", kPastAndFuture, Ini(kToday + 2, kToday + 2, 1), kEnded},
    {"empty data file", "", kYesterdayRun, kEnded},
    {"no data file", std::nullopt, kYesterdayRun, kEnded},
    {"one line per day and several on one day, in order",
     Lines({DataLine(kToday - 8, "", "Alone\t"), DataLine(kToday - 8, "1", "Apples"),
            DataLine(kToday - 8, FiveDigits(kToday + 3), "Cherries"),
            DataLine(kToday - 8, FiveDigits(kToday + 4), "Bread"),
            DataLine(kToday - 8, "1", "Zebra"), DataLine(kToday + 3, "1", "Cherries")}),
     kYesterdayRun, kEnded},
    {"a preview beside its own text's occurrence: the sort's own placing decides",
     Lines({DataLine(kToday - 8, "1", "Apples"),
            DataLine(kToday - 8, FiveDigits(kToday + 4), "Apples")}),
     kYesterdayRun, kWindow},
    {"days out of order",
     Lines({DataLine(kToday + 3, "1", "Later"), DataLine(kToday - 3, "1", "Earlier"),
            DataLine(kToday + 5, "1", "Last")}),
     kYesterdayRun, kWindow},
    {"one day's lines out of order",
     Lines({DataLine(kToday - 3, "1", "Zebra"), DataLine(kToday - 3, "1", "Apples")}),
     kYesterdayRun, kWindow},
    {"a line without a day", Lines({DataLine(kToday - 3, "1", "Fine"), "hello\r\n"}), kYesterdayRun,
     kWindow},
    {"a blank line", Lines({DataLine(kToday - 3, "1", "Fine"), "\r\n"}), kYesterdayRun, kWindow},
    {"line feeds alone", " 46300    1   Old\n 46400    1   New\n", kYesterdayRun, kWindow},
    {"last line without its line end", " 46300    1   Old\r\n 46400    1   New", kYesterdayRun,
     kWindow},
    {"first run", kPastAndFuture, std::nullopt, kWindow},
    {"empty settings file", kPastAndFuture, "", kWindow},
    {"a short settings file takes the skin's colours", kPastAndFuture,
     "46367\r\n46368\r\n46368\r\n 0 \r\nmm/dd/yy\r\n 3 \r\n 1 \r\n 4 \r\n", kEnded},
};

TEST(LoginCheck, EndsOnlyWhereThePopupShowsNothingAndThenLeavesTheSameFiles) {
    for (const Situation& s : kSituations) {
        SCOPED_TRACE(s.name);
        TempFolder check, full;
        for (const TempFolder* folder : {&check, &full}) {
            if (s.data) folder->Write("vestrino.dat", *s.data);
            if (s.ini) folder->Write("vestrino.ini", *s.ini);
        }
        const auto before = FilesOf(check);
        const LoginCheck decided = RunLoginCheck(check.path(), kToday);
        const FullRun run = RunFullPopup(full.path());
        EXPECT_EQ(decided.outcome, s.outcome) << decided.reason;
        if (decided.outcome == kEnded) {
            EXPECT_FALSE(run.shows);
            EXPECT_FALSE(run.message);
            EXPECT_EQ(FilesOf(check), FilesOf(full));
        } else {
            EXPECT_EQ(FilesOf(check), before);
        }
    }
}

TEST(LoginCheck, AFolderInPlaceOfTheDataFileIsTheWindowProgramsToReport) {
    TempFolder folder;
    folder.Write("vestrino.ini", kYesterdayRun);
    std::filesystem::create_directory(folder.File("vestrino.dat"));
    const auto before = FilesOf(folder);
    EXPECT_EQ(RunLoginCheck(folder.path(), kToday).outcome, kWindow);
    EXPECT_EQ(FilesOf(folder), before);
}

TEST(SortedFileDays, TheSearchByDayFindsTheLinesThePopupLists) {
    // Many lines on many days: every run of days from a last run to today.
    std::string data;
    for (int day = kToday - 30; day <= kToday + 3; day += 1)
        for (int n = 0; n < (day % 3); ++n)
            data += DataLine(day, "1", std::string("Text ") + static_cast<char>('a' + n));
    ASSERT_TRUE(StandsInFileOrder(data));
    TempFolder folder;
    folder.Write("vestrino.dat", data);
    ReminderStore store(folder.path());
    for (int since = -2; since <= 35; ++since) {
        SCOPED_TRACE(since);
        const std::string_view found = LinesOnDueDays(data, kToday, since);
        const DueLines listed = LoadDueLines(store, kToday, since);
        std::string expected;
        for (const DueEntry& entry : listed.due)
            expected += testing::FileLine(entry.record) + "\r\n";
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace vestrino
