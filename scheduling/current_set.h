#pragma once
// The sets of a reminder text: largest groups of lines carrying that text whose show
// days follow one another without a missing day (two lines on one day share a set).

#include <string>

#include "store/record.h"

namespace vestrino {

struct SetInfo {
    bool severalSets = false;
    // First and last show day of the set holding `showDay`. When no line with the text
    // shows on that day, the set is that day alone.
    int setStart = 0;
    int setEnd = 0;
    bool operator==(const SetInfo&) const = default;
};

// Looks at every row of the table, in table order; rows whose show day is not a number
// are passed over.
SetInfo FindSets(const ReminderTable& table, const std::string& referenceText, int showDay);

}  // namespace vestrino
