#pragma once
// A reminder of each of the nine types, expanded into lines as "Set Reminder" writes them.

#include <string>
#include <vector>

#include "scheduling/expansion.h"
#include "store/day_number.h"

namespace vestrino::testing {

struct KindSample {
    std::string text;
    std::vector<Record> lines;
};

// All start in the week of `year`-`month`-`day`; some with previews, one with several
// consecutive days, texts with characters a calendar file escapes or encodes.
inline std::vector<KindSample> NineKinds(int year, int month, int day) {
    auto request = [&](int type, int h1, int h3, int h4, std::string text) {
        ReminderRequest r;
        r.type = type;
        ReadCountRows(r, h1, h3, h4);  // the entry panel's three count rows
        r.selectedYear = year;
        r.selectedMonth = month;
        r.selectedDay = day;
        r.text = std::move(text);
        return r;
    };
    std::vector<ReminderRequest> requests = {
        request(kOneDayOnly, 0, 1, 0, "Dentist"),
        request(kDaily, 3, 2, 0, "Antibiotics, 3 times; with food"),
        request(kWeekly, 3, 2, 1, "Piano lesson"),
        request(kMonthly, 3, 1, 2, "Rent \\ flat 2"),
        request(kBiMonthly, 6, 1, 0, "Water the ferns"),
        request(kQuarterly, 2, 1, 0, "Caf\xe9 club \x80 dues"),
        request(kSemiAnnually, 2, 1, 3, "Car service"),
        request(kAnnually, 2, 1, 0, "\x93Mum\x94's birthday"),
        request(kCustomCycle, 0, 0, 0, "Bins out"),
    };
    requests[8].custom = {2, 10, 3, 1, 0};  // 2 days every 10 days, 3 times, 1 preview day
    std::vector<KindSample> samples;
    for (const ReminderRequest& r : requests) samples.push_back({r.text, ExpandReminder(r)});
    return samples;
}

inline ReminderTable LinesOf(const std::vector<KindSample>& samples) {
    ReminderTable table;
    for (const KindSample& s : samples) table.insert(table.end(), s.lines.begin(), s.lines.end());
    return table;
}

}  // namespace vestrino::testing
