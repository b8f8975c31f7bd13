#pragma once
// iCalendar content lines as other calendars read them: escaped text values, lines folded at
// 75 octets, CR LF after each line.

#include <string>
#include <string_view>

namespace vestrino {

// A TEXT value with backslash, semicolon, comma and line breaks escaped. Control characters
// other than TAB, which a TEXT value may not hold, become blanks.
std::string EscapeText(std::string_view utf8);
// The same, appended to `out`.
void AppendEscapedText(std::string& out, std::string_view utf8);

// Appends one content line ("NAME;PARAM=x:value") to `out`, folded so that no line passes
// 75 octets (a folded line goes on after CR LF and one blank), never inside a UTF-8
// character, and ended with CR LF.
void AppendContentLine(std::string& out, std::string_view line);

// "YYYYMMDD" of a day number.
std::string IcalDate(int dayNumber);

}  // namespace vestrino
