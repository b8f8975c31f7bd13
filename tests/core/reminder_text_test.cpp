/*
 * Tests NormalizeReminderText, which trims blanks and turns line breaks and control characters
 * into blanks so a reminder fits on one line. It also tests UpperCaseFirstLetter and
 * UpperCaseCp1252, which upper-case letters by the Windows-1252 byte table.
 */
#include "scheduling/reminder_text.h"

#include <gtest/gtest.h>

namespace vestrino {
namespace {

TEST(ReminderText, NormalizesToOneTrimmedLine) {
    EXPECT_EQ(NormalizeReminderText("  call the dentist  "), "call the dentist");
    // CR and LF each become a blank, giving two blanks here, and the backspace becomes one blank.
    EXPECT_EQ(NormalizeReminderText("call\r\nthe\bdentist"), "call  the dentist");
    EXPECT_EQ(NormalizeReminderText("\r\n  \r\n"), "");
    // A TAB is no blank: it stays, at either end.
    EXPECT_EQ(NormalizeReminderText(" \tnote\t "), "\tnote\t");
}

// Only a first letter that has a capital changes. Empty text, or text starting with a digit, comes
// back as given.
TEST(ReminderText, UpperCasesTheFirstLetterInWindows1252) {
    EXPECT_EQ(UpperCaseFirstLetter("call the dentist"), "Call the dentist");
    EXPECT_EQ(UpperCaseFirstLetter(""), "");
    EXPECT_EQ(UpperCaseFirstLetter("1st call"), "1st call");
    struct Pair {
        unsigned char lower, upper;
    };
    // The capital's offset from its lower-case byte varies across this table (0x20 for 'a' but
    // 0x10 for 0x9A, and 0xFF maps down to 0x9F), so no single subtraction covers it.
    const Pair letters[] = {{'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xFE, 0xDE},
                            {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
    for (const Pair& p : letters) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseCp1252(static_cast<char>(p.lower))), p.upper)
            << int{p.lower};
    }
    // Not letters with a capital: division sign, sharp s, micro sign, capitals themselves.
    const unsigned char unchanged[] = {0xF7, 0xDF, 0xB5, 0xC9, 0x8A, 'A', '{'};
    for (unsigned char same : unchanged) {
        EXPECT_EQ(static_cast<unsigned char>(UpperCaseCp1252(static_cast<char>(same))), same)
            << int{same};
    }
}

}  // namespace
}  // namespace vestrino
