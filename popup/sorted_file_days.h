#pragma once
// The start-up pop-up's question asked of the data file's bytes, without loading a table:
// is the file in order as it stands, and which of its lines fall on the days the pop-up lists.
// Used by the login check, which must answer in far less time than loading the tables takes.

#include <string_view>

namespace vestrino {

// True when every line ends with CR LF, starts with a blank and a five-digit day, and the
// lines stand in the file's order, so that sorting the file would leave its bytes as they are.
// False for anything else, also where sorting would leave them but telling costs more.
bool StandsInFileOrder(std::string_view bytes);

// In a file for which StandsInFileOrder holds: the lines shown on the days the pop-up lists
// (late since the last run `daysSinceLastPopup` days ago, and today), as one run of bytes
// with their CR LF; empty when there are none. Only the lines near those days are read: a
// binary search over the bytes finds the first.
std::string_view LinesOnDueDays(std::string_view bytes, int today, int daysSinceLastPopup);

}  // namespace vestrino
