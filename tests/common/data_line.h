#pragma once
// Reminder lines for tests and benchmarks, as the file holds them: a blank, the show day, the
// code, blanks up to column 14, then the text from column 15; and table rows made of them.

#include <string>
#include <string_view>
#include <vector>

#include "store/data_lines.h"
#include "store/day_number.h"
#include "store/record.h"

namespace vestrino::testing {

// One line in the layout, without its line end. A head longer than 14 characters is kept.
inline std::string LayoutLine(std::string_view showDay, std::string_view code,
                              std::string_view text) {
    // Built with append: g++ 12 warns wrongly (-Wrestrict) on chains of string additions.
    std::string line(1, ' ');
    line.append(showDay).append(code);
    if (line.size() < 14) line.resize(14, ' ');
    line.append(text);
    return line;
}

// One line of vestrino.dat as the program writes it: the show day in five digits, CR LF.
inline std::string DataLine(int showDay, std::string_view code, std::string_view text) {
    return LayoutLine(FiveDigits(showDay), code, text).append("\r\n");
}

// The row the store reads from a line (without its line end).
inline Record RowOf(std::string_view line) {
    return ReadDataLine(RowText(line));
}

// The row of a line with these fields: the code "1", "0", "" or the announced day's digits.
inline Record Row(int showDay, std::string_view code, std::string_view text) {
    return RowOf(LayoutLine(FiveDigits(showDay), code, text));
}

// The row of a line whose three fields stand as given (a day field need not be a number).
inline Record RowOfFields(std::string_view showDay, std::string_view code, std::string_view text) {
    return RowOf(LayoutLine(showDay, code, text));
}

inline ReminderTable TableOf(const std::vector<std::string>& lines) {
    ReminderTable table;
    for (const std::string& line : lines) table.push_back(RowOf(line));
    return table;
}

// The line the store writes for a row, without its line end.
inline std::string FileLine(const Record& row) {
    return FormatDataLine(row);
}

inline std::vector<std::string> FileLines(const std::vector<Record>& rows) {
    std::vector<std::string> lines;
    for (const Record& row : rows) lines.push_back(FileLine(row));
    return lines;
}

}  // namespace vestrino::testing
