/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, the listing of
 * UTF-8 characters that have no Windows-1252 byte, and byte-string comparison by Unicode value
 * along with the sort key that must order the same way.
 */
#include <gtest/gtest.h>

#include <random>

#include "store/text_codec.h"

namespace vestrino {
namespace {

// All 256 byte values, the undefined ones included, must come back unchanged after the round trip.
TEST(TextCodec, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextCodec, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("\x99\x81"), "\xE2\x84\xA2\xC2\x81");  // trade mark, undefined 0x81
    EXPECT_EQ(Utf8ToCp1252("\xE2\x80\x9Cq\xE2\x80\x9D"), "\x93q\x94");
}

TEST(TextCodec, CharactersWithoutAWindows1252FormBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xCE\xA9"), "?");  // Greek capital omega
    EXPECT_EQ(Utf8ToCp1252("a\xF0\x9F\x98\x80"
                           "b"),
              "a?b");                          // emoji
    EXPECT_EQ(Utf8ToCp1252("\xC2\x80"), "?");  // U+0080 is not 0x80's character
    EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x?");    // cut-off sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF"
                           "ok"),
              "?ok");
}

TEST(TextCodec, NamesTheCharactersWithoutAWindows1252Form) {
    struct Case {
        const char* utf8;
        const char* missing;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC 5? \xE2\x80\x9Cok\xE2\x80\x9D", ""},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},  // Japan, in kanji
        {"a\xCE\xA9"
         "b\xCE\xA9\xF0\x9F\x98\x80",
         "\xCE\xA9\xF0\x9F\x98\x80"},  // each once
        {"\xC2\x80", "\xC2\x80"},
        {"x\xC3", "\xEF\xBF\xBD"},  // a cut-off sequence
    };
    // A character that occurs more than once is listed only once, and text that converts fully
    // gives an empty result.
    for (const Case& c : cases) EXPECT_EQ(CharactersWithoutCp1252(c.utf8), c.missing) << c.utf8;
}

TEST(TextCodec, ComparesByUnicodeValue) {
    EXPECT_LT(CompareByCodePoint("Zebra", "apple"), 0);
    EXPECT_LT(CompareByCodePoint("\t", " "), 0);
    EXPECT_LT(CompareByCodePoint(" ", "0"), 0);
    EXPECT_LT(CompareByCodePoint("\xFF", "\x80"), 0);  // y-diaeresis U+00FF before euro U+20AC
    EXPECT_LT(CompareByCodePoint("\x8A", "\x9A"), 0);  // S-caron U+0160 before s-caron U+0161
    EXPECT_LT(CompareByCodePoint("\x81", "\xA0"), 0);  // undefined byte keeps its own value
    EXPECT_LT(CompareByCodePoint("ab", "abc"), 0);
    EXPECT_EQ(CompareByCodePoint("same", "same"), 0);
    EXPECT_GT(CompareByCodePoint("\x80", "\xE9"), 0);
}

// Random strings of up to three arbitrary bytes; the sign of the key comparison must equal
// `CompareByCodePoint`, which therefore returns exactly -1, 0 or 1.
TEST(TextCodec, SortKeyOrderMatchesTheComparison) {
    std::mt19937 random(7);
    auto text = [&] {
        std::string s(random() % 4, '\0');
        for (char& c : s) c = static_cast<char>(random() % 256);
        return s;
    };
    for (int n = 0; n < 20000; ++n) {
        const std::string a = text(), b = text();
        const int byKey = Cp1252SortKey(a).compare(Cp1252SortKey(b));
        ASSERT_EQ((byKey > 0) - (byKey < 0), CompareByCodePoint(a, b));
    }
}

}  // namespace
}  // namespace vestrino
