// Dates and times read directly give what the calendar library's own reader gives.

#include "ical/time_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vestrino {
namespace {

// Compares every field of TimeFromText's result with libical's icaltime_from_string on the same
// text. The text is quoted in each message so that empty or blank-padded inputs stay visible.
void ExpectSameAsLibrary(const std::string& text) {
    const icaltimetype library = icaltime_from_string(text.c_str());
    const icaltimetype read = TimeFromText(text);
    EXPECT_EQ(read.year, library.year) << '"' << text << '"';
    EXPECT_EQ(read.month, library.month) << '"' << text << '"';
    EXPECT_EQ(read.day, library.day) << '"' << text << '"';
    EXPECT_EQ(read.hour, library.hour) << '"' << text << '"';
    EXPECT_EQ(read.minute, library.minute) << '"' << text << '"';
    EXPECT_EQ(read.second, library.second) << '"' << text << '"';
    EXPECT_EQ(read.is_date, library.is_date) << '"' << text << '"';
    EXPECT_EQ(read.is_daylight, library.is_daylight) << '"' << text << '"';
    // This compares the zone pointers, so both readers must give the same zone object, or both
    // none.
    EXPECT_EQ(read.zone, library.zone) << '"' << text << '"';
}

TEST(TimeFromText, ReadsAsTheLibraryDoes) {
    // Turns off libical's abort on errors, so malformed cases return a value to compare instead of
    // ending the run.
    icalerror_set_errors_are_fatal(0);
    // The cases cover basic date and date-time forms, out-of-range digits, dashed forms, lengths
    // one off, signs, blanks, lower-case letters, trailing characters and the empty string.
    const std::vector<std::string> cases = {
        "20270315",
        "20270315T093000",
        "20270315T093000Z",
        "00000000",
        "99999999",
        "20271340",
        "20270229T250000Z",
        "2027-03-15",
        "2027-03-15T09:30:00",
        "2027-03-15T09:30:00Z",
        "2027031",
        "202703155",
        " 2027031",
        "+2027031",
        "2027031a",
        "20270315T",
        "20270315T0930",
        "20270315X093000",
        "20270315T093000z",
        "20270315t093000",
        "20270315T093000ZZ",
        "20270315T09300Z",
        "20270315T 93000",
        "20270315T-93000",
        "",
        "20270315T093000+",
        "-2027031",
        "2027 315",
    };
    for (const std::string& text : cases) ExpectSameAsLibrary(text);

    // The plain forms with any digits, and near misses with one odd character in them.
    std::mt19937 random(7);
    const std::string odd = " +-TZtz:.a";
    for (int n = 0; n < 3000; ++n) {
        // The result always has eight digits, from 10000000 to 99999999.
        std::string text = std::to_string(10000000 + random() % 90000000);
        // The generated number has seven digits with a non-zero first one. substr(1) keeps six,
        // which may start with zero: 1093000 gives "093000". Two thirds of the texts get a time.
        if (n % 3 > 0) text += 'T' + std::to_string(1000000 + random() % 9000000).substr(1);
        if (n % 3 == 2) text += 'Z';
        // One text in four has one character replaced by one from `odd`, producing near misses of
        // each form.
        if (n % 4 == 0) text[random() % text.size()] = odd[random() % odd.size()];
        ExpectSameAsLibrary(text);
    }
}

// Does the same field-by-field comparison as above for DurationFromText and
// icaldurationtype_from_string.
void ExpectSameDurationAsLibrary(const std::string& text) {
    const icaldurationtype library = icaldurationtype_from_string(text.c_str());
    const icaldurationtype read = DurationFromText(text);
    EXPECT_EQ(read.is_neg, library.is_neg) << '"' << text << '"';
    EXPECT_EQ(read.days, library.days) << '"' << text << '"';
    EXPECT_EQ(read.weeks, library.weeks) << '"' << text << '"';
    EXPECT_EQ(read.hours, library.hours) << '"' << text << '"';
    EXPECT_EQ(read.minutes, library.minutes) << '"' << text << '"';
    EXPECT_EQ(read.seconds, library.seconds) << '"' << text << '"';
}

TEST(DurationFromText, ReadsAsTheLibraryDoes) {
    icalerror_set_errors_are_fatal(0);
    const std::vector<std::string> cases = {
        "-P2D",      "P2D",        "+P2D",    "-P1W",     "-PT15M", "PT1H",  "-PT30S", "P0D",
        "-P999999D", "-P1234567D", "-P1DT2H", "-PT1H30M", "P",      "-P",    "PT",     "-PD",
        "-P2",       "-P2X",       "-PT2D",   "-P2H",     "P2W3D",  "--P2D", "-p2d",   "-P 2D",
        "-P+2D",     "-P-2D",      "",        "2D",       "-PT0S",
    };
    for (const std::string& text : cases) ExpectSameDurationAsLibrary(text);
    std::mt19937 random(11);
    const std::string units = "DWHMSTX";
    for (int n = 0; n < 2000; ++n) {
        // The sign cycles through none, minus and plus.
        std::string text = n % 3 == 0 ? "" : n % 3 == 1 ? "-" : "+";
        text += 'P';
        if (random() % 2) text += 'T';
        // Values reach 1999999 to cover large day counts like those in the fixed cases.
        text += std::to_string(random() % 2000000);
        // The unit may be one the reader must reject ('X'), or one placed on the wrong side of
        // 'T'.
        text += units[random() % units.size()];
        ExpectSameDurationAsLibrary(text);
    }
}

}  // namespace
}  // namespace vestrino
