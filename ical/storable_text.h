#pragma once
// Texts from other calendars made storable in the reminder file (Windows-1252).

#include <optional>
#include <string>
#include <string_view>

namespace vestrino {

// The UTF-8 text in Windows-1252, on one line without blanks at either end: line breaks, TABs
// and other control characters become blanks, characters with an obvious equivalent take it
// (the many kinds of space and hyphen, primes, full-width letters), invisible ones are
// dropped. Empty when a character has no such form (most letters outside Western Europe,
// emoji) or the text is not UTF-8.
std::optional<std::string> StorableText(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

}  // namespace vestrino
