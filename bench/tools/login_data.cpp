// login_data FOLDER TODAY [LINES]: writes one set of reminders three ways, for comparing the
// login check with other programs that answer "what is due today":
//   FOLDER/vestrino/vestrino.dat and vestrino.ini  (last run yesterday, first start today)
//   FOLDER/remind/reminders.rem                     (one REM line per line of vestrino.dat)
//   FOLDER/calcurse/apts                            (one event per line, latest first)
// TODAY is a day number; no line falls on it or is a preview shown on it. LINES (default
// 32767) is the number of lines, in pairs of an occurrence and its preview the day before.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "store/day_number.h"
#include "store/reminder_store.h"

namespace {

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Line {
    int showDay;
    int announced;  // 0 for an occurrence
    std::string text;
};

std::string DataLine(const Line& line) {
    const std::string code = line.announced ? vestrino::FiveDigits(line.announced) : "1    ";
    return " " + vestrino::FiveDigits(line.showDay) + code + "   " + line.text + "\r\n";
}

std::string RemindLine(const Line& line) {
    const vestrino::CivilDate date = vestrino::DateOf(line.showDay);
    return "REM " + std::to_string(date.day) + " " + kMonths[date.month - 1] + " " +
           std::to_string(date.year) + " MSG " + line.text + "\n";
}

std::string CalcurseLine(const Line& line) {
    const vestrino::CivilDate date = vestrino::DateOf(line.showDay);
    char day[16];
    std::snprintf(day, sizeof day, "%02d/%02d/%04d", date.month, date.day, date.year);
    return std::string(day) + " [1] " + line.text + "\n";
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: login_data FOLDER TODAY [LINES]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int today = std::atoi(argv[2]);
    const int count = argc > 3 ? std::atoi(argv[3]) : 32767;
    std::mt19937 random(16);
    // Four years on either side of today, as a well-used file holds them.
    std::uniform_int_distribution<int> days(today - 1460, today + 1460);
    std::vector<Line> lines;
    for (int n = 0; static_cast<int>(lines.size()) < count; ++n) {
        int day = days(random);
        if (day == today || day == today + 1) continue;  // nothing shown today
        const std::string text = "Reminder number " + std::to_string(n);
        lines.push_back({day, 0, text});
        if (static_cast<int>(lines.size()) < count) lines.push_back({day - 1, day, text});
    }
    // In day order, as the programs keep their files. calcurse gets the latest day first:
    // it loads a file in rising order in quadratic time (seconds for these lines), the other
    // way round in linear time.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.showDay < b.showDay; });
    std::string data, remind, calcurse;
    for (const Line& line : lines) {
        data += DataLine(line);
        remind += RemindLine(line);
    }
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) calcurse += CalcurseLine(*line);
    std::system(
        ("mkdir -p '" + folder + "/vestrino' '" + folder + "/remind' '" + folder + "/calcurse'")
            .c_str());
    Write(folder + "/vestrino/vestrino.dat", data);
    vestrino::ReminderStore(folder + "/vestrino").SortDataFile();  // in the file's order
    const std::string yesterday = std::to_string(today - 1);
    std::string ini = yesterday + "\r\n" + yesterday + "\r\n" + yesterday + "\r\n 0 \r\n";
    for (const char* line :
         {"mm/dd/yy", " 3 ", " 1 ", " 0 ", "&HCEEBFF", "&H94CFFF", "&H94CFFF", "&HCEEBFF",
          "&H94CFFF", "&H94CFFF", "MS Sans Serif", " 8.25 ", "True", "False", " 0 "})
        ini += std::string(line) + "\r\n";
    Write(folder + "/vestrino/vestrino.ini", ini);
    Write(folder + "/remind/reminders.rem", remind);
    Write(folder + "/calcurse/apts", calcurse);
    return 0;
}
