/*
 * Converts between Windows-1252 and UTF-8 and orders Windows-1252 text by Unicode value. A table
 * built at compile time ranks every byte by the code point it stands for. CompareByCodePoint and
 * Cp1252SortKey both read that rank, so comparing keys bytewise and comparing texts directly
 * agree. UTF-8 is decoded by one helper that marks malformed sequences with length 1, so callers
 * step past them a byte at a time.
 */
#include "store/text_codec.h"

#include <algorithm>
#include <array>

namespace vestrino {
namespace {

// Characters of the bytes 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80..0x9F go through the table; every other byte's code point equals the byte.
constexpr char32_t CodePointOf(unsigned byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80u] : byte;
}

// Counts, for each byte, the bytes whose character has a lower code point; the count is at most
// 255 because a byte is never below itself, so it fits an unsigned char.
constexpr std::array<unsigned char, 256> MakeRanks() {
    std::array<unsigned char, 256> rank{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned before = 0;
        for (unsigned c = 0; c < 256; ++c) before += CodePointOf(c) < CodePointOf(b) ? 1u : 0u;
        rank[b] = static_cast<unsigned char>(before);
    }
    return rank;
}

// Writes only the one-, two- or three-byte UTF-8 forms; no four-byte form is produced.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The inverse of CodePointOf: the unchanged ranges map straight back, the rest is searched in the
// 32-entry table, and a character found nowhere becomes '?'.
char ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

// constinit makes the table constant-initialized, so CodePointRank can be used from other files'
// static initializers.
constinit const std::array<unsigned char, 256> kCodePointRanks = MakeRanks();

char32_t Cp1252CodePoint(unsigned char byte) {
    return CodePointOf(byte);
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    // ASCII is the same in both.
    if (std::all_of(cp1252.begin(), cp1252.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return std::string(cp1252);
    std::string out;
    out.reserve(cp1252.size());
    for (const char ch : cp1252) AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(ch)));
    return out;
}

namespace {

// Reads the UTF-8 sequence at `i`: its character and length, or false (length 1) when it is
// malformed.
bool DecodeUtf8(std::string_view utf8, size_t i, char32_t& c, size_t& length) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    length = 0;
    c = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07u;
    }
    // A lead byte that is a continuation byte or above 0xF7 leaves length 0 and is invalid; a
    // sequence cut off by the end is invalid too, e.g. a lone 0xC3 as the last byte.
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
        const auto cont = static_cast<unsigned char>(utf8[i + k]);
        if ((cont & 0xC0) != 0x80) valid = false;
        c = (c << 6) | (cont & 0x3Fu);
    }
    if (!valid) length = 1;  // resynchronise on the next byte
    return valid;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        size_t length = 0;
        out += DecodeUtf8(utf8, i, c, length) ? ToCp1252(c) : '?';
        i += length;
    }
    return out;
}

std::string CharactersWithoutCp1252(std::string_view utf8) {
    std::string missing;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        size_t length = 0;
        const bool valid = DecodeUtf8(utf8, i, c, length);
        // ToCp1252 also returns '?' for the question mark itself, so that character counts as
        // fitting.
        const bool fits = valid && (c == '?' || ToCp1252(c) != '?');
        if (!fits) {
            const std::string character =
                valid ? std::string(utf8.substr(i, length)) : "\xEF\xBF\xBD";
            // Each missing character is added once; the search looks for its whole UTF-8 sequence.
            if (missing.find(character) == std::string::npos) missing += character;
        }
        i += length;
    }
    return missing;
}

int CompareByCodePoint(std::string_view a, std::string_view b) {
    const auto& rank = kCodePointRanks;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ra = rank[static_cast<unsigned char>(a[i])];
        const int rb = rank[static_cast<unsigned char>(b[i])];
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    // Equal up to the shorter length: the shorter text sorts first, so "ab" < "abc".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string Cp1252SortKey(std::string_view cp1252) {
    std::string key(cp1252.size(), '\0');
    // Ranks above 127 need the keys compared as unsigned bytes, which std::string comparison does.
    for (size_t i = 0; i < cp1252.size(); ++i) key[i] = static_cast<char>(CodePointRank(cp1252[i]));
    return key;
}

}  // namespace vestrino
