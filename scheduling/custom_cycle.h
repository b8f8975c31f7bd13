#pragma once
// Custom cycles: the five values saved by the "More Reminder Options" window and that
// window's checks and summary, as plain functions over its values.

#include <optional>
#include <string>

namespace vestrino {

// Units of a custom cycle: the index chosen in the window's type list.
inline constexpr int kNoCycleUnit = -1;
inline constexpr int kCycleDays = 0;
inline constexpr int kCycleWeeks = 1;
inline constexpr int kCycleMonths = 2;

// Program-wide: holds the start-up values until the window saves others.
struct CustomCycle {
    int daysPerCycle = 1;   // H: consecutive days on which each cycle shows
    int interval = 1;       // X: between the starts of two cycles, in the unit
    int cycles = 1;         // K
    int previewDays = 0;    // P: before each cycle
    int unit = kCycleDays;  // U
    bool operator==(const CustomCycle&) const = default;
};

// The window's bars and list as they stand; every opening starts from these values.
struct CustomWindowValues {
    int unit = kNoCycleUnit;
    int daysPerCycle = 1;
    int interval = 2;
    int cycles = 1;
    int previewDays = 0;
};

inline constexpr const char* kCustomInstruction =
    "Select a reminder type of days/weeks/months for the options below.  Click 'Save Data' "
    "and click 'Set Reminder' on the main window.";
inline constexpr const char* kCustomUnitMissing =
    "You must select a Reminder type before data can be saved";

// The interval after the days-per-cycle bar moved: corrected without a message so that
// a cycle fits inside its interval.
int IntervalAfterDaysPerCycleChange(int unit, int daysPerCycle, int interval);

// What the window does after the interval bar moved. When `corrected` is set it shows
// `message`, puts the bar at `interval`, and the saved CustomCycle takes the current unit.
struct IntervalCheck {
    bool corrected = false;
    std::string message;
    int interval = 0;
};
IntervalCheck CheckIntervalChange(int unit, int daysPerCycle, int interval);

// 2 for days (a one-day interval leaves no gap), 1 for weeks and months.
int IntervalMinimum(int unit);

// The summary shown under the bars, rebuilt on every change while a unit is chosen.
// For days the interval is first corrected silently; `interval` is the value to show.
struct CustomSummary {
    int interval = 0;
    std::string label;     // "Every 3 Days"
    std::string sentence;  // "Every 3 DAYS, for 6 days, reminders will be displayed for ..."
};
// Nothing is rebuilt while no unit is chosen.
std::optional<CustomSummary> BuildCustomSummary(const CustomWindowValues& values);

// The values "Save Data" stores (only when a unit is chosen).
CustomCycle CycleFromWindow(const CustomWindowValues& values);

}  // namespace vestrino
