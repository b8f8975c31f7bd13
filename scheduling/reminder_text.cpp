/*
 * Prepares typed reminder text byte by byte. Backspace, line-feed and carriage-return bytes become
 * blanks, blanks are trimmed from both ends, and the first byte can be upper-cased through a fixed
 * Windows-1252 letter mapping.
 */
#include "scheduling/reminder_text.h"

#include <utility>

namespace vestrino {

std::string FlattenToOneLine(std::string text) {
    for (char& c : text) {
        if (c == '\b' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string NormalizeReminderText(std::string text) {
    text = FlattenToOneLine(std::move(text));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    // Example: "  call\n" flattens to "  call ", so first is 2 and last is 5, and substr(2, 4)
    // gives "call".
    return text.substr(first, last - first + 1);
}

char UpperCaseCp1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    unsigned char upper = b;
    if (b >= 'a' && b <= 'z') {
        upper = b - 0x20;
    } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {  // à..þ, but not the division sign
        upper = b - 0x20;
    } else if (b == 0x9A || b == 0x9C || b == 0x9E) {  // š œ ž
        upper = b - 0x10;
    } else if (b == 0xFF) {  // ÿ
        upper = 0x9F;
    }
    return static_cast<char>(upper);
}

std::string UpperCaseFirstLetter(std::string text) {
    if (!text.empty()) text[0] = UpperCaseCp1252(text[0]);
    return text;
}

}  // namespace vestrino
