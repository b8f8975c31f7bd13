#include "ical/storable_text.h"

#include <gtest/gtest.h>

namespace vestrino {
namespace {

TEST(StorableText, WindowsCharactersAndObviousEquivalents) {
    const struct {
        std::string utf8;
        std::optional<std::string> cp1252;
    } cases[] = {
        {"Dentist", "Dentist"},
        {"Caf\xc3\xa9 \xe2\x82\xac 5", "Caf\xe9 \x80 5"},      // é and € are in the set
        {"\xe2\x80\x9cQuoted\xe2\x80\x9d", "\x93Quoted\x94"},  // curly quotes too
        {"non\xe2\x80\x91"
         "breaking",
         "non-breaking"},  // U+2011 hyphen
        {"10\xe2\x80\xaf"
         "km \xe2\x88\x92 2",
         "10 km - 2"},                                       // narrow space, minus
        {"zero\xe2\x80\x8bwidth\xef\xbb\xbf", "zerowidth"},  // invisible: dropped
        {"\xef\xbc\xa1\xef\xbc\xa2", "AB"},                  // full-width letters
        {"line\nbreak\tand tab", "line break and tab"},
        {"  blanks around \r\n", "blanks around"},
        {"Party \xf0\x9f\x8e\x89", std::nullopt},  // emoji
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         std::nullopt},                   // Polish letters
        {"bad \xff byte", std::nullopt},  // not UTF-8
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StorableText(c.utf8), c.cp1252) << c.utf8;
}

TEST(StorableText, Utf8Check) {
    EXPECT_TRUE(IsUtf8("plain \xc3\xa9 \xf0\x9f\x8e\x89"));
    EXPECT_FALSE(IsUtf8("caf\xe9"));
    EXPECT_FALSE(IsUtf8("\xc0\xaf"));  // overlong
    EXPECT_FALSE(IsUtf8("\xe2\x82"));  // cut short
}

}  // namespace
}  // namespace vestrino
