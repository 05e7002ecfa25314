/*
 * Holds the edge cases of number formatting and parsing, byte conversion, random ranges and ISO
 * 8601 dates, where rounding, wrapping and strictness are easy to change by accident.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/calendar.h"
#include "base/random.h"

namespace railhead {
namespace {

TEST(Numbers, AreFormattedAndParsedStrictly) {
    EXPECT_EQ(FormatFixed(999.999, 2), "1000.00");
    // A half goes up to 3 here, while RoundToInt below takes the same 2.5 to 2. A negative number
    // that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatPadded(-7, 2), "-07");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseDouble("-1.5"), -1.5);
    // Space around a number and a single plus sign are accepted above, but 99999999999 is refused
    // because it does not fit a 32-bit int.
    for (const char* text : {"", " ", "1.5", "12x", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Numbers, BecomeBytesByTruncatingAndWrapping) {
    // The fraction goes first, then the value wraps: 300 - 256 = 44, and -1.9 becomes -1, which
    // wraps to 255.
    EXPECT_EQ(ToByte(300.9), 44);
    EXPECT_EQ(ToByte(-1.9), 255);
    EXPECT_EQ(ToByte(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Random, IntegerRangesExcludeTheirEnd) {
    Random random(7);
    std::set<int> seen;
    // With three possible values, 200 draws make it all but certain that each turns up. An empty
    // range, checked below, gives its start.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Calendar, ReadsOnlyDatesThatExist) {
    // 2028 is a leap year and 2027 is not. The fraction of a second is read but not written back.
    EXPECT_EQ(FormatIso8601(ParseIso8601("2028-02-29T23:59:58.125Z").value()), "2028-02-29T23:59:58Z");
    for (const char* text :
         {"", "Indefinite", "2027-02-29T00:00:00Z", "2027-01-01T24:00:00Z", "2027-01-01T00:00:00+1"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

}  // namespace
}  // namespace railhead
