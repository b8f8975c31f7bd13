#pragma once
// Reading an iCalendar file into its components and properties: lines unfolded, parameters
// split, values left as written. Plain and quick; the meaning of dates, rules and time zones
// is left to the calendar library.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vestrino {

// Views into the text of the CalendarFile they were read from.
struct Property {
    std::string_view name;  // as written; compare with SameName
    std::vector<std::pair<std::string_view, std::string_view>> parameters;  // quotes removed
    std::string_view value;

    // The value of the parameter `name` (any letter case); empty when it is not given.
    std::string_view Parameter(std::string_view name) const;
};

struct Component {
    std::string_view name;
    std::vector<Property> properties;
    std::vector<Component> children;
    std::string_view text;  // the whole component from BEGIN to END, lines unfolded

    const Property* First(std::string_view propertyName) const;
    std::vector<const Property*> All(std::string_view propertyName) const;
};

bool SameName(std::string_view a, std::string_view b);

struct CalendarFile {
    std::string unfolded;  // the text all views point into
    Component calendar;    // the VCALENDAR
};

// The file's first VCALENDAR; null when the text holds none, or one that is cut short (a
// BEGIN without its END).
std::unique_ptr<CalendarFile> ReadCalendarFile(std::string_view text);

// A TEXT value with its escapes undone (\\ \; \, \n \N).
std::string UnescapeText(std::string_view value);

}  // namespace vestrino
