/*
 * Checks and converts UTF-8 text for the Windows-1252 reminder file. NextCodePoint decodes one
 * character strictly; StorableText passes each character through Equivalent, which gives a blank,
 * a replacement, the kDrop mark or nothing, then through Cp1252Byte, and fails on the first
 * character left without a byte. IsUtf8 runs the same decoder over a whole buffer.
 */
#include "ical/storable_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "store/text_codec.h"

namespace vestrino {
namespace {

// Next code point of `s` from `i`, moving `i` past it; false on a malformed sequence.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& c) {
    // The caller must ensure that i < s.size().
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        c = lead & 0x1Fu;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0Fu;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        c = lead & 0x07u;
        length = 4;
    } else {
        return false;
    }
    if (i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) return false;
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (cont & 0x3Fu);
    }
    // Overlong forms and surrogates are not UTF-8.
    if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return false;
    i += length;
    return true;
}

// Lies above the largest code point, so no real character returned by Equivalent can equal it.
constexpr char32_t kDrop = 0xFFFFFFFF;

// The obvious stand-in of a character Windows-1252 lacks; 0 when there is none.
char32_t Equivalent(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return U' ';  // control characters
    if ((c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0x2028 ||
        c == 0x2029)
        return U' ';
    if ((c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF || c == 0xFE0E || c == 0xFE0F)
        return kDrop;
    switch (c) {
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2043:
        case 0x2212:
            return U'-';
        case 0x2015:
            return 0x2014;  // horizontal bar: em dash
        case 0x201B:
        case 0x2032:
            return U'\'';
        case 0x201F:
        case 0x2033:
            return U'"';
        case 0x2024:
            return U'.';
        case 0x2044:
            return U'/';
        default:
            break;
    }
    // FF01 to FF5E map one for one onto 0x21 to 0x7E: FF21 gives 0x41.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + 0x21;  // full-width forms
    return 0;
}

// Windows-1252 byte of a character; -1 when it has none.
int Cp1252Byte(char32_t c) {
    // Built once from Cp1252CodePoint for the bytes 0x80 to 0x9F, so later calls only search its
    // 32 entries.
    static const std::array<char32_t, 32> high = [] {
        std::array<char32_t, 32> table{};
        for (unsigned b = 0; b < 32; ++b)
            table[b] = Cp1252CodePoint(static_cast<unsigned char>(0x80 + b));
        return table;
    }();
    // Below 0x80, and from 0xA0 to 0xFF, the code point is its own byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (unsigned b = 0; b < 32; ++b)
        if (high[b] == c && c > 0xFF) return static_cast<int>(0x80 + b);
    return -1;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    size_t i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        // Calendar files are mostly ASCII: eight bytes at a time while no high bit is set.
        std::uint64_t word = 0;
        if (i + sizeof word <= bytes.size()) {
            // memcpy reads the eight bytes with no alignment or aliasing concern.
            std::memcpy(&word, bytes.data() + i, sizeof word);
            // A word with any high bit set, and the last few bytes of the buffer, go through the
            // decoder one character at a time.
            if ((word & 0x8080808080808080ull) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (!NextCodePoint(bytes, i, c)) return false;
    }
    return true;
}

std::optional<std::string> StorableText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!NextCodePoint(utf8, i, c)) return std::nullopt;
        if (const char32_t stand = Equivalent(c); stand == kDrop)
            continue;
        else if (stand != 0)
            c = stand;
        const int byte = Cp1252Byte(c);
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    // Blanks at either end are trimmed and those inside kept; an empty text, or one of blanks
    // only, gives an empty string rather than no value.
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace vestrino
