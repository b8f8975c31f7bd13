#include "scheduling/expansion.h"

#include <algorithm>
#include <limits>

#include "store/day_number.h"

namespace vestrino {
namespace {

// Day numbers are held wide while a reminder is planned: large counts and intervals must
// land far outside the file's days rather than wrap around into them.
using Day = long long;

constexpr Day kFarBefore = std::numeric_limits<int>::min();
constexpr Day kFarAfter = std::numeric_limits<int>::max();

// Date from parts with overflow carried forward (month 13 is January of the next year,
// 31 February is early March).
Day DateFromParts(Day year, Day month, Day day) {
    Day m0 = month - 1;
    const Day carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    year += carry;
    m0 -= carry * 12;
    if (year < 1) return kFarBefore;
    if (year > 9999) return kFarAfter;
    return DayNumber(static_cast<int>(year), static_cast<int>(m0 + 1), 1) + day - 1;
}

const char* const kOutOfRange =
    "This reminder reaches past the dates the reminder file can hold (18 May 1927 to "
    "13 October 2173).  Nothing was saved.";
const char* const kTooLarge =
    "This reminder would need far more lines than the reminder file can hold.  Nothing was "
    "saved.";

// Walks the expansion of a request and tells the sink, in the order the lines are
// written, about each piece: a preview block, a run of occurrence lines, or a lone line.
//   sink.Previews(day announced, P)   -> lines on day - P .. day - 1
//   sink.Occurrences(first day, C)    -> lines on first .. first + C - 1
//   sink.Lone(day, oneDayForm)

// Types 2..7: N occurrences of C days, P previews before each; one occurrence of one day is
// a lone line.
template <class Sink>
void WalkCycles(const ReminderRequest& r, Sink& sink) {
    const Day start = DateFromParts(r.selectedYear, r.selectedMonth, r.selectedDay);
    Day y = r.selectedYear;
    Day m = r.selectedMonth;
    const Day d = r.selectedDay;
    const int n = r.count;
    const int c = r.daysPerOccurrence;
    const int p = r.previewDays;
    auto occurrence = [&](Day day, bool mayBeLone) {
        if (p != 0) sink.Previews(day, p);
        if (mayBeLone && c == 1 && n == 1)
            sink.Lone(day, false);
        else
            sink.Occurrences(day, c);
    };

    switch (r.type) {
        case kWeekly:
            for (Day w = 0; w < n; ++w) occurrence(start + 7 * w, true);
            break;
        case kMonthly:
            for (Day i = 0; i < n; ++i) {
                if (m == 13) {
                    m = 1;
                    ++y;
                }
                occurrence(DateFromParts(y, m, d), true);
                ++m;
            }
            break;
        case kBiMonthly:
            for (Day i = 1; i <= n; ++i) {
                if (m > 12) {
                    m %= 12;
                    ++y;
                }
                occurrence(DateFromParts(y, m, d), false);
                m += 2;
            }
            break;
        case kQuarterly:
        case kSemiAnnually: {
            const Day step = r.type == kQuarterly ? 3 : 6;
            for (Day i = 0; i < n; ++i) {
                if (m > 12) {
                    m %= 12;
                    ++y;
                }
                occurrence(DateFromParts(y, m, d), true);
                m += step;
            }
            break;
        }
        case kAnnually:
            for (Day i = 0; i < n; ++i) occurrence(DateFromParts(y + i, m, d), true);
            break;
        default:
            break;
    }
}

template <class Sink>
void WalkCustom(const ReminderRequest& r, Sink& sink) {
    const Day start = DateFromParts(r.selectedYear, r.selectedMonth, r.selectedDay);
    Day y = r.selectedYear;
    Day m = r.selectedMonth;
    const Day d = r.selectedDay;
    const CustomCycle& cc = r.custom;
    if (cc.unit != kCycleDays && cc.unit != kCycleWeeks && cc.unit != kCycleMonths) return;
    if (cc.cycles == 1 && cc.previewDays == 0 && cc.daysPerCycle == 1) {
        sink.Lone(start, false);
        return;
    }
    if (cc.unit == kCycleMonths) {
        for (Day i = 0; i < cc.cycles; ++i) {
            if (m > 12) {
                m -= 12;
                ++y;
            }
            const Day first = DateFromParts(y, m, d);
            sink.Occurrences(first, cc.daysPerCycle);
            if (cc.previewDays != 0) sink.Previews(first, cc.previewDays);
            m += cc.interval;
        }
        return;
    }
    // Days: cycles start max(X, H) days apart; weeks: 7X days apart.
    const Day period =
        cc.unit == kCycleDays ? std::max<Day>(cc.interval, cc.daysPerCycle) : Day{7} * cc.interval;
    for (Day i = 0; i < cc.cycles; ++i) sink.Occurrences(start + i * period, cc.daysPerCycle);
    if (cc.previewDays != 0) {
        for (Day i = 0; i < cc.cycles; ++i) sink.Previews(start + i * period, cc.previewDays);
    }
}

template <class Sink>
void Walk(const ReminderRequest& r, Sink& sink) {
    const Day start = DateFromParts(r.selectedYear, r.selectedMonth, r.selectedDay);
    switch (r.type) {
        case kOneDayOnly:
            if (r.previewDays > 0) {
                sink.Previews(start, r.previewDays);
                sink.Occurrences(start, 1);
            } else {
                sink.Lone(start, true);
            }
            break;
        case kDaily:
            if (r.previewDays == 0 && r.daysPerOccurrence == 1) {
                sink.Lone(start, false);
            } else {
                sink.Occurrences(start, r.daysPerOccurrence);
            }
            if (r.previewDays >= 1) sink.Previews(start, r.previewDays);
            break;
        case kCustomCycle:
            WalkCustom(r, sink);
            break;
        default:
            WalkCycles(r, sink);
            break;
    }
}

// Number of occurrences the walk visits: bounds its work before it starts.
long long OccurrenceCount(const ReminderRequest& r) {
    switch (r.type) {
        case kOneDayOnly:
        case kDaily:
            return 1;
        case kWeekly:
        case kBiMonthly:
        case kMonthly:
        case kQuarterly:
        case kSemiAnnually:
        case kAnnually:
            return r.count;
        case kCustomCycle:
            return r.custom.cycles;
        default:
            return 0;
    }
}

// Counts the lines and finds the earliest and latest day any line names.
struct Survey {
    long long lines = 0;
    Day first = std::numeric_limits<Day>::max();
    Day last = std::numeric_limits<Day>::min();

    void Cover(Day from, Day to) {
        first = std::min(first, from);
        last = std::max(last, to);
    }
    void Previews(Day day, int count) {
        if (count <= 0) return;
        lines += count;
        Cover(day - count, day);  // the code names the announced day
    }
    void Occurrences(Day day, int count) {
        if (count <= 0) return;
        lines += count;
        Cover(day, day + count - 1);
    }
    void Lone(Day day, bool) {
        lines += 1;
        Cover(day, day);
    }
    bool FitsFile() const { return lines == 0 || (first >= kFirstFileDay && last <= kLastFileDay); }
};

// Writes the lines themselves; only used once the survey found every day in range.
// Every line shares one copy of the text (and one of the text with the lone mark).
struct Builder {
    explicit Builder(const std::string& typed) : text(typed), loneText(typed + kLoneMark) {}

    RowText text;
    RowText loneText;
    std::vector<Record> lines;

    void Add(Day day, RowKind kind, const RowText& lineText, Day announced = 0) {
        Record& row = lines.emplace_back();
        row.showDay = static_cast<int>(day);
        row.kind = kind;
        row.announcedDay = static_cast<int>(announced);
        row.text = lineText;
    }
    void Previews(Day day, int count) {
        for (int k = count; k >= 1; --k) Add(day - k, RowKind::kPreview, text, day);
    }
    void Occurrences(Day day, int count) {
        for (int i = 0; i < count; ++i) Add(day + i, RowKind::kOccurrence, text);
    }
    void Lone(Day day, bool oneDayForm) {
        Add(day, oneDayForm ? RowKind::kLoneDay : RowKind::kLone, loneText);
    }
};

}  // namespace

long long CountExpansionLines(const ReminderRequest& request) {
    if (OccurrenceCount(request) > kMaxReminderLines) return kMaxReminderLines + 1;
    Survey survey;
    Walk(request, survey);
    return survey.lines;
}

std::string CheckExpansion(const ReminderRequest& request) {
    if (OccurrenceCount(request) > kMaxReminderLines) return kTooLarge;
    Survey survey;
    Walk(request, survey);
    if (survey.lines > kMaxReminderLines) return kTooLarge;
    if (!survey.FitsFile()) return kOutOfRange;
    return {};
}

std::vector<Record> ExpandReminder(const ReminderRequest& request) {
    if (!CheckExpansion(request).empty()) return {};
    Builder builder(request.text);
    Walk(request, builder);
    return std::move(builder.lines);
}

void ReadCountRows(ReminderRequest& request, int row1, int row2, int row3) {
    switch (request.type) {
        case kOneDayOnly:
            request.previewDays = row1;
            break;
        case kDaily:
            request.daysPerOccurrence = row1;
            request.previewDays = row2;
            break;
        case kWeekly:
        case kMonthly:
        case kBiMonthly:
        case kQuarterly:
        case kSemiAnnually:
        case kAnnually:
            request.count = request.type == kBiMonthly ? row1 / 2 : row1;
            request.daysPerOccurrence = row2;
            request.previewDays = row3;
            break;
        default:
            break;
    }
}

}  // namespace vestrino
