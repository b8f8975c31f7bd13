#pragma once
// Reminder texts as they are typed: kept to one line, trimmed, first letter in capitals.
// Texts are Windows-1252 bytes.

#include <string>

namespace vestrino {

// Backspace, line feed and carriage return become blanks, so a text stays on one line of
// the reminder file. Nothing else changes (a TAB stays).
std::string FlattenToOneLine(std::string text);

// A new reminder's text: flattened to one line, then blanks removed from both ends.
std::string NormalizeReminderText(std::string text);

// The upper-case form of one Windows-1252 letter; any other byte is returned unchanged.
char UpperCaseCp1252(char c);

// The text with its first character upper-cased (call the dentist -> Call the dentist).
std::string UpperCaseFirstLetter(std::string text);

}  // namespace vestrino
