#pragma once
// Text for the terminal the program was started from.

#include <string>
#include <string_view>

namespace vestrino {

// UTF-8 text in the character set of the user's locale (LC_ALL, LC_CTYPE, LANG); characters
// that set lacks are written as their nearest form or '?'.
std::string ToTerminalText(std::string_view utf8);

}  // namespace vestrino
