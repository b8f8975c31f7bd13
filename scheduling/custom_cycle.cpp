/*
 * Works out the custom-cycle window's silent corrections, warning messages and summary text from
 * its current values, counting a month as 30.33 days. IntervalAfterDaysPerCycleChange and
 * CheckIntervalChange keep the interval large enough for a cycle of daysPerCycle days to fit.
 * BuildCustomSummary turns the values into the label and sentence shown under the bars.
 * CycleFromWindow copies the window values into the CustomCycle that is saved.
 */
#include "scheduling/custom_cycle.h"

namespace vestrino {
namespace {

// A month counts as 30.33 days in the window's checks.
constexpr double kDaysPerMonth = 30.33;

// Truncates, then adds one: 61 days gives 61 / 30.33 = 2.01, so 2 + 1 = 3 months.
int WholeMonthsPlusOne(int days) {
    return static_cast<int>(days / kDaysPerMonth) + 1;
}

struct UnitWords {
    const char* label;
    const char* every;
    const char* span;
};

// Any unit other than weeks or months gets the day wording.
UnitWords WordsFor(int unit) {
    switch (unit) {
        case kCycleWeeks:
            return {" Weeks", " WEEKS, for ", " weeks, reminders will be displayed for "};
        case kCycleMonths:
            return {" Months", " MONTHS, for ", " months, reminders will be displayed for "};
        default:
            return {" Days", " DAYS, for ", " days, reminders will be displayed for "};
    }
}

}  // namespace

int IntervalAfterDaysPerCycleChange(int unit, int daysPerCycle, int interval) {
    switch (unit) {
        case kCycleDays:
            // Days: 5 days per cycle with interval 4 gives 6; with interval 6 the interval stays
            // 6.
            return daysPerCycle >= interval ? daysPerCycle + 1 : interval;
        case kCycleWeeks:
            // Weeks: 14 days with interval 2 means 14 >= 14, so the interval becomes 14 / 7 + 1 =
            // 3.
            return daysPerCycle >= 7 * interval ? daysPerCycle / 7 + 1 : interval;
        case kCycleMonths:
            // The comparison is done in double against 30.33 times the interval.
            return daysPerCycle >= kDaysPerMonth * interval ? WholeMonthsPlusOne(daysPerCycle)
                                                            : interval;
        default:
            return interval;
    }
}

IntervalCheck CheckIntervalChange(int unit, int daysPerCycle, int interval) {
    // The messages keep their one-sided opening quote.
    if (unit == kCycleDays && daysPerCycle == interval) {
        return {true,
                "'Consecutive days per cycle must be less than 'Days between cycles', otherwise "
                "reminder cycles will have no separation or will overlap.",
                daysPerCycle + 1};
    }
    if (unit == kCycleWeeks && daysPerCycle >= 7 * interval) {
        return {true,
                "'Consecutive days per cycle must be less than 'Weeks between cycles', otherwise "
                "reminder cycles will have no separation or will overlap.",
                daysPerCycle / 7 + 1};
    }
    if (unit == kCycleMonths && daysPerCycle > kDaysPerMonth * interval) {
        return {true,
                "'Consecutive days per cycle must be less than 'Months between cycles', "
                "otherwise reminder cycles will have no separation or will overlap.",
                WholeMonthsPlusOne(daysPerCycle)};
    }
    // With no correction, the interval is returned as it was and the message is empty.
    return {false, {}, interval};
}

int IntervalMinimum(int unit) {
    return unit == kCycleDays ? 2 : 1;
}

std::optional<CustomSummary> BuildCustomSummary(const CustomWindowValues& values) {
    if (values.unit != kCycleDays && values.unit != kCycleWeeks && values.unit != kCycleMonths)
        return std::nullopt;
    CustomSummary summary;
    summary.interval = values.interval;
    // Days per cycle 3 with interval 2 shows an interval of 4.
    if (values.unit == kCycleDays && values.daysPerCycle >= summary.interval)
        summary.interval = values.daysPerCycle + 1;

    const UnitWords words = WordsFor(values.unit);
    const std::string x = std::to_string(summary.interval);
    // 365 x 365 does not fit the 16 bits the bars use.
    const long long span = static_cast<long long>(summary.interval) * values.cycles;
    summary.label = "Every " + x + words.label;
    summary.sentence =
        "Every " + x + words.every + std::to_string(span) + words.span +
        std::to_string(values.daysPerCycle) + " day(s).   Previews will be displayed for " +
        std::to_string(values.previewDays) + " day(s) before each set of reminders starts.";
    return summary;
}

CustomCycle CycleFromWindow(const CustomWindowValues& values) {
    // Fields go in CustomCycle's declaration order: H, X, K, P, U.
    return {values.daysPerCycle, values.interval, values.cycles, values.previewDays, values.unit};
}

}  // namespace vestrino
