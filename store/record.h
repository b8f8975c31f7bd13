#pragma once
// One line of the reminder file and one row of the reminder table.

#include <string>
#include <vector>

namespace vestrino {

// The lone mark: a TAB at the end of a text marks the only line of its reminder.
inline constexpr char kLoneMark = '\t';

struct Record {
    std::string showDay;  // five digits of the day number on which the line shows
    std::string code;     // "1", "0", "" (plain lone line) or the announced day's five digits
    std::string text;     // Windows-1252 bytes, may end with the lone mark
    // A line that does not follow the file layout keeps its bytes here and is written
    // back exactly as it was read; empty for every well-formed line.
    std::string rawLine;

    bool operator==(const Record&) const = default;
};

// Rows are numbered from 1 in the program's procedures; row r is element r - 1.
using ReminderTable = std::vector<Record>;

inline bool EndsWithLoneMark(const std::string& text) {
    return !text.empty() && text.back() == kLoneMark;
}

}  // namespace vestrino
