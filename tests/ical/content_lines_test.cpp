/*
 * Checks three calendar-file text helpers: EscapeText on reserved characters, AppendContentLine's
 * folding, and IcalDate's eight-digit dates. Folding is checked twice. The local Unfold joins the
 * lines back and must give the input plus CR LF. Each physical line must also be at most 75 octets
 * and must not begin inside a UTF-8 character.
 */
#include "ical/content_lines.h"

#include <gtest/gtest.h>

#include "store/day_number.h"

namespace vestrino {
namespace {

TEST(EscapeText, EscapesWhatTextValuesReserve) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"a,b;c", "a\\,b\\;c"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two\\nlines"},
        {"tab\tkept", "tab\tkept"},
        {std::string("bell\x07 and \x1f"), "bell  and  "},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    // Streaming the input into the failure message shows which case failed.
    for (const auto& c : cases) EXPECT_EQ(EscapeText(c.in), c.out) << c.in;
}

// Undoes the folding as a reader does: CR LF followed by one blank joins the lines.
std::string Unfold(const std::string& folded) {
    std::string out;
    for (size_t i = 0; i < folded.size(); ++i) {
        // Near the end, compare clips the length to what is left, so a final "\r\n" with no blank
        // after it never matches and is copied as is.
        if (folded.compare(i, 3, "\r\n ") == 0) {
            // Together with the loop's ++i, this skips all three octets of CR LF blank.
            i += 2;
            continue;
        }
        out += folded[i];
    }
    return out;
}

TEST(ContentLine, FoldsAtSeventyFiveOctetsWithoutSplittingCharacters) {
    for (const std::string& value :
         {std::string(200, 'x'), std::string(74, 'a') + "\xc3\xa9\xc3\xa9" + std::string(80, 'b'),
          std::string(60, 'c') + std::string(30, '\xe2') /* not UTF-8: cut anywhere */,
          std::string("short")}) {
        std::string out;
        AppendContentLine(out, "SUMMARY:" + value);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
        EXPECT_EQ(Unfold(out), "SUMMARY:" + value + "\r\n");
        size_t start = 0;
        while (start < out.size()) {
            const size_t end = out.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            // The length excludes CR LF but includes a continuation line's leading blank.
            EXPECT_LE(end - start, 75u);
            // A folded line never starts inside a UTF-8 character of the text.
            if (start > 0 && end > start + 1 && value.find('\xe2') == std::string::npos) {
                EXPECT_NE(static_cast<unsigned char>(out[start + 1]) & 0xC0, 0x80);
            }
            start = end + 2;
        }
    }
}

TEST(ContentLine, DatesOfTheWholeFileRange) {
    EXPECT_EQ(IcalDate(DayNumber(2007, 3, 15)), "20070315");
    EXPECT_EQ(IcalDate(kFirstFileDay), "19270518");
    EXPECT_EQ(IcalDate(kLastFileDay), "21731013");
}

}  // namespace
}  // namespace vestrino
