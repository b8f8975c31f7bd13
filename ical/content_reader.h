#pragma once
// Reading an iCalendar file into its components and properties: lines unfolded, parameters
// split, values left as written. Plain and quick; the meaning of dates, rules and time zones
// is left to the calendar library.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vestrino {

// Views into the text read, or into the CalendarFile's joined lines.
struct Property {
    std::string_view name;        // as written; compare with SameName
    std::string_view parameters;  // ";P1=a;P2="b;c"" as written, read when asked
    std::string_view value;

    // The value of the parameter `name` (any letter case); empty when it is not given.
    std::string_view Parameter(std::string_view name) const;
};

struct Component {
    std::string_view name;
    std::vector<Property> properties;
    std::vector<Component> children;
    std::string_view text;  // the whole component from BEGIN to END, as written

    const Property* First(std::string_view propertyName) const;
    std::vector<const Property*> All(std::string_view propertyName) const;
};

bool SameName(std::string_view a, std::string_view b);

struct CalendarFile {
    std::deque<std::string> joined;  // folded lines joined; the other views are into the text
    Component calendar;              // the VCALENDAR
};

// The file's first VCALENDAR; null when the text holds none, or one that is cut short (a
// BEGIN without its END). The result holds views into `text`, which must outlive it.
std::unique_ptr<CalendarFile> ReadCalendarFile(std::string_view text);

enum class ReadEnd {
    kComplete,  // the whole VCALENDAR was read
    kBroken,    // the text holds no VCALENDAR, or one cut short
    kStopped,   // `each` asked to stop
};

// Reads the calendar as ReadCalendarFile does, but hands each component of the VCALENDAR
// (with the components inside it) to `each` as soon as its END is read, instead of keeping it
// in file.calendar; `each` may move it away, and returns false to stop reading. The calendar's
// own properties and the joined lines go into `file`.
ReadEnd ReadCalendarComponents(std::string_view text, CalendarFile& file,
                               const std::function<bool(Component&)>& each);

// A TEXT value with its escapes undone (\\ \; \, \n \N).
std::string UnescapeText(std::string_view value);

}  // namespace vestrino
