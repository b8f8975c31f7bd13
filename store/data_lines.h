#pragma once
// The line layout of the reminder file: splitting the file into lines, the one reader that
// makes a row of a line, and the one writer that makes a line of a row.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "store/day_number.h"
#include "store/record.h"

namespace vestrino {

// Splits file bytes into lines. A line ends at CR LF (or a bare LF); a last line without an
// end is a line too. Lines that are empty or hold only blanks carry nothing and are left out.
std::vector<std::string_view> SplitDataLines(std::string_view bytes);
// Whether SplitDataLines would find any line, without listing them.
bool HasDataLines(std::string_view bytes);

// The row of one line (without its line end): the day from column 2, the code from column 7
// and the text from column 15, each without blanks at either end. A line that does not
// follow the layout also keeps its bytes in rawLine. The row's texts share the line's bytes.
Record ReadDataLine(const RowText& line);

// Appends the row's line and CR LF: a blank, the day number, the code, blanks up to column
// 14, the text. A row whose fields are still those of its rawLine is written as rawLine.
void WriteDataLine(std::string& out, const Record& row);
// The same line without its CR LF.
std::string FormatDataLine(const Record& row);

// The row's line, in quotes, as tests print a row.
std::ostream& operator<<(std::ostream& out, const Record& row);

// Empty when the row can be written as a line of the file, else the reason it cannot.
std::string WhyNotWritable(const Record& row);

// True when the line is exactly what the writer makes of the row read from it: a blank, a
// five-digit day from 10000 on, a code "1"/"0"/none/a five-digit day padded with blanks to
// column 14, then the text with no blank at either end.
bool IsWellFormedLine(std::string_view line);
// No line break and no blank at either end.
bool IsPlainText(std::string_view text);
// A row that the writer lays out from its fields and that reads back as itself: a day and an
// announced day the file can hold, a known code, a text with no line break and no blank at
// either end, and no kept line. Inline, as the store asks it of every row it writes.
inline bool IsPlainRow(const Record& row) {
    if (!row.rawLine.empty() || !row.dayIsNumber || !FitsFileLayout(row.showDay)) return false;
    if (row.kind == RowKind::kOtherCode) return false;
    if (row.kind == RowKind::kPreview && !FitsFileLayout(row.announcedDay)) return false;
    return row.text.plain() || IsPlainText(row.text.view());
}

// VB's Val of a field is 1: blanks inside are skipped, so "1    " is 1, "     " is 0 and
// "10000" is not 1.
bool ReadsAsOne(std::string_view field);

}  // namespace vestrino
