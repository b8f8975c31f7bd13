#pragma once
// The line layout of the reminder file: splitting, reading the column ranges, writing a row.

#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace vestrino {

// Splits file bytes into lines. A line ends at CR LF (or a bare LF); a last line without an
// end is a line too. Lines that are empty or hold only blanks carry nothing and are left out.
std::vector<std::string_view> SplitDataLines(std::string_view bytes);

// The three column ranges as they stand in the line: 5 characters from column 2, 5 from
// column 7 and everything from column 15 (shorter when the line is shorter).
Record UntrimmedFields(std::string_view line);
// The same with blanks removed from both ends of each field, as the table holds them.
Record TrimmedFields(std::string_view line);

// True when the line is exactly what the writer makes of its trimmed fields: a blank, a
// five-digit day from 10000 on, a code "1"/"0"/none/a five-digit day padded with blanks to
// column 14, then the text with no blank at either end.
bool IsWellFormedLine(std::string_view line);

// The table row of a line: trimmed (or untrimmed) fields; a line that is not well-formed
// also keeps its bytes in rawLine so that it is written back unchanged.
Record RowFromLine(std::string_view line, bool trimmed);
// The same into an existing row, reusing its storage.
void ReadRow(std::string_view line, bool trimmed, Record& row);
// The same for a line as SplitDataLines gives it, which holds no line feed: one scan less.
void ReadSplitLine(std::string_view line, bool trimmed, Record& row);

// A row in the usual form: a five-digit day from 10000 on, a known code with at most filler
// blanks after it, a text with no line break and no blank at either end, and no kept line.
// It can be written, and its line reads back as the row itself, the code's blanks dropped.
bool IsPlainRow(const Record& row);
// What reading back a plain row's line gives, into an existing row (`row` itself too).
void ReadPlainRow(const Record& row, Record& into);

// One line without its CR LF: a blank, the day number, the code, blanks to column 14, the
// text. A row whose rawLine still matches its fields is written as rawLine.
std::string FormatDataLine(const Record& row);
void AppendDataLine(std::string& out, const Record& row);
// The line followed by CR LF, as the file holds it.
void AppendFileLine(std::string& out, const Record& row);
// The same for a row known to be plain (IsPlainRow), without checking it again.
void AppendPlainFileLine(std::string& out, const Record& row);

// Empty when the row can be written as a line of the file, else the reason it cannot.
std::string WhyNotWritable(const Record& row);

// VB's Val of a field is 1: blanks inside are skipped, so "1    " is 1, "     " is 0 and
// "10000" is not 1.
bool ReadsAsOne(std::string_view field);

}  // namespace vestrino
