#pragma once
// Rows of the table written as lines of the file, and back.

#include <string>
#include <vector>

#include "store/record.h"
#include "tests/common/data_line.h"

namespace vestrino::testing {

inline std::string FileLine(const Record& r) {
    return LayoutLine(r.showDay, r.code, r.text);
}

inline std::vector<std::string> FileLines(const std::vector<Record>& rows) {
    std::vector<std::string> lines;
    for (const Record& r : rows) lines.push_back(FileLine(r));
    return lines;
}

// The reverse, for lines in the layout: trimmed fields as a freshly loaded table holds them.
inline Record RowOf(const std::string& line) {
    auto trimmed = [](std::string s) {
        const size_t b = s.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return s.substr(b, s.find_last_not_of(' ') - b + 1);
    };
    return {trimmed(line.substr(1, 5)),
            trimmed(line.substr(6, 5)),
            line.size() > 14 ? trimmed(line.substr(14)) : std::string(),
            {}};
}

inline ReminderTable TableOf(const std::vector<std::string>& lines) {
    ReminderTable table;
    for (const std::string& line : lines) table.push_back(RowOf(line));
    return table;
}

}  // namespace vestrino::testing
