/*
 * Pins down the day-number scheme. Serial 0 is 30 December 1899, 10000 is 18 May 1927 and 99999 is
 * 13 October 2173. Months and days out of range roll into the neighbouring month or year. DateOf
 * inverts DayNumber, Weekday counts Sunday as 1, and FiveDigits zero-pads to five places.
 */
#include "store/day_number.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vestrino {
namespace {

TEST(DayNumber, KnownSerials) {
    EXPECT_EQ(DayNumber(1899, 12, 30), 0);
    EXPECT_EQ(DayNumber(1900, 1, 1), 2);
    EXPECT_EQ(DayNumber(2007, 1, 8), 39090);
    EXPECT_EQ(DayNumber(1927, 5, 18), 10000);
    EXPECT_EQ(DayNumber(2173, 10, 13), 99999);
    EXPECT_EQ(DayNumber(2036, 11, 20), 49999);
}

TEST(DayNumber, OverflowCarriesForward) {
    EXPECT_EQ(DayNumber(2007, 2, 31), DayNumber(2007, 3, 3));
    EXPECT_EQ(DayNumber(2008, 2, 30), DayNumber(2008, 3, 1));
    EXPECT_EQ(DayNumber(2007, 13, 1), DayNumber(2008, 1, 1));
    // Month 26 of 2007 is 2 years and 2 months on: February 2009. Month 0 steps back to December
    // of the year before.
    EXPECT_EQ(DayNumber(2007, 26, 5), DayNumber(2009, 2, 5));
    EXPECT_EQ(DayNumber(2007, 0, 1), DayNumber(2006, 12, 1));
}

TEST(DayNumber, RoundTripAndWeekday) {
    // Round-trips every 37th serial from 0 to 119988, which goes past the five-digit range as
    // well.
    for (int n = 0; n < 120000; n += 37) {
        const CivilDate d = DateOf(n);
        ASSERT_EQ(DayNumber(d.year, d.month, d.day), n);
    }
    // Thursday is 5, Friday 6 and Saturday 7, so Sunday is 1.
    EXPECT_EQ(Weekday(DayNumber(2007, 2, 1)), 5);   // Thursday
    EXPECT_EQ(Weekday(DayNumber(2007, 12, 1)), 7);  // Saturday
    EXPECT_EQ(Weekday(DayNumber(2008, 1, 4)), 6);   // Friday
    EXPECT_EQ(DaysInMonth(2008, 2), 29);
    EXPECT_EQ(DaysInMonth(2007, 2), 28);
}

TEST(DayNumber, ShortDateTexts) {
    // Short dates have no leading zeros and a two-digit year. In FiveDigits the zeros go after the
    // minus sign, so -12 becomes "-0012".
    const int d = DayNumber(2007, 1, 5);
    EXPECT_EQ(ShortDateText(d, false), "1/5/07");
    EXPECT_EQ(ShortDateText(d, true), "5/1/07");
    EXPECT_EQ(FiveDigits(d), "39087");
    // Zeros in front up to five digits; numbers outside still written whole.
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
             {0, "00000"}, {7, "00007"}, {99999, "99999"}, {100000, "100000"}, {-12, "-0012"}})
        EXPECT_EQ(FiveDigits(n), text) << n;
}

}  // namespace
}  // namespace vestrino
