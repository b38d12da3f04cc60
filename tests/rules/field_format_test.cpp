// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>

#include "numeric_field/field_number.h"
#include "support/exact_decimal.h"

namespace wirecalc {
namespace {

// Checks how number patterns are read and how extended numbers are written by them. Fixed tables
// pin the known cases, and two seeded random tests compare the formatter with RoundOnPaper, which
// works on decimal text alone. The rule under test has two steps: a value is first rounded to an
// image of 18 significant digits, and that image is then rounded to the field's decimals, both
// half away from zero. ImageOnPaper does the first step and RoundOnPaper the second.
const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaBlank{",", " "};

// The pattern holds the least integer digits, the least and the most decimals, and whether
// thousands are grouped. "0.0#" gives 1, 1, 2 and false: one decimal is required and a second is
// optional.
TEST(ParseNumberPattern, ReadsThePlaceholders)
{
    const std::pair<const char*, NumberPattern> rows[] = {
        {",0.##", {1, 0, 2, true}}, {",0.###", {1, 0, 3, true}}, {"0.##", {1, 0, 2, false}}, {"0", {1, 0, 0, false}},
        {"#,##0.00", {1, 2, 2, true}}, {"0.0#", {1, 1, 2, false}}, {"00.##", {2, 0, 2, false}},
        {"0.##,", {1, 0, 2, false}},  // a comma after the point groups nothing
    };
    for (const auto& [format, pattern] : rows) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ParseNumberPattern(format), pattern);
    }
    EXPECT_EQ(EditingPattern(2), (NumberPattern{1, 0, 2, false}));
    // A negative number of decimals counts as none.
    EXPECT_EQ(EditingPattern(-1), (NumberPattern{1, 0, 0, false}));
}

// The value is Extended and its literals end in L; a double would already have lost the digits
// that decide some rows.
struct FormatRow {
    Extended value;
    const char* format;
    LocaleSeparators separators;
    const char* text;
};

// Below 1e18 a number is written out in full; from 1e18 on it turns scientific with up to 15
// digits and no grouping, whatever the format. 1000000000000004999 has 19 digits: its 18-digit
// image ends in 500, an exact half at 15 digits, so it goes up to 1.00000000000001E18. With 4990
// at the end the image ends in 499 and the result is 1E18.
TEST(FormatFieldNumber, WritesTheEditingPatternAndTheDisplayFormat)
{
    const FormatRow rows[] = {
        {1.0L, "0.##", kPointComma, "1"},
        {12.5L, "0.##", kPointComma, "12.5"},
        {2.346L, "0.##", kPointComma, "2.35"},
        {0.004L, "0.##", kPointComma, "0"},
        {-0.004L, "0.##", kPointComma, "0"},  // no sign on a rounded zero
        {-0.006L, "0.##", kPointComma, "-0.01"},
        {-0.0L, "0.##", kPointComma, "0"},
        {0.001L, "0.###", kPointComma, "0.001"},
        {0.01L, "0.##", kPointComma, "0.01"},
        {0.125L, "0.##", kPointComma, "0.13"},  // an exact half goes away from zero
        {-0.125L, "0.##", kPointComma, "-0.13"},
        {2.5L, "0", kPointComma, "3"},
        {0.375L, "0.##", kPointComma, "0.38"},
        {9.995L, "0.##", kPointComma, "10"},  // 9.99499999... in binary, 9.995 as written
        {9.996L, "0.##", kPointComma, "10"},
        {1.0L / 3, "0.##", kPointComma, "0.33"},
        {1234567.891L, ",0.##", kPointComma, "1,234,567.89"},
        {1234567.891L, ",0.##", kCommaBlank, "1 234 567,89"},
        {1234567.891L, ",0.##", {",", ""}, "1234567,89"},
        {999.999L, ",0.##", kPointComma, "1,000"},
        {123.0L, ",0.##", kPointComma, "123"},
        {0.0L, ",0.##", kPointComma, "0"},
        {12.5L, "0.00", kPointComma, "12.50"},
        {999999999999999999.0L, "0.##", kPointComma, "999999999999999999"},
        {1e18L, "0.##", kPointComma, "1E18"},
        {1e18L, ",0.##", kCommaBlank, "1E18"},
        {-1.5e20L, "0.##", kCommaBlank, "-1,5E20"},
        {123456789012345678901.0L, "0.##", kPointComma, "1.23456789012346E20"},
        {1000000000000005000.0L, "0.##", kPointComma, "1.00000000000001E18"},  // exact half at 15 digits
        {1000000000000004990.0L, "0.##", kPointComma, "1E18"},
        {1000000000000004999.0L, "0.##", kPointComma, "1.00000000000001E18"},  // its image ends in 500
        {9999999999999995000.0L, "0.##", kPointComma, "1E19"},
        {LDBL_MAX, "0.##", kPointComma, "1.18973149535723E4932"},
        {LDBL_TRUE_MIN, "0.##", kPointComma, "0"},
        {std::numeric_limits<Extended>::infinity(), "0.##", kPointComma, "INF"},
        {-std::numeric_limits<Extended>::infinity(), "0.##", kPointComma, "-INF"},
        {std::numeric_limits<Extended>::quiet_NaN(), "0.##", kPointComma, "NAN"},
    };
    for (const FormatRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " by " << row.format);
        EXPECT_EQ(FormatFieldNumber(row.value, ParseNumberPattern(row.format), row.separators), row.text);
    }
}

// Ties as the user writes them: the nearest extended number often lies just
// below the half, and the field rounds the number as written all the same.
TEST(FormatFieldNumber, RoundsTiesAsWrittenHalfAwayFromZero)
{
    // Rounding to the image first is what brings a written tie back. 1.004999999999999999 has 19
    // digits; the last 9 lifts the image to 1.00500000000000000, which then gives 1.01. With a 4
    // in that place the image stays at 1.00499999999999999 and the field shows 1.
    const FormatRow rows[] = {
        {0.0005L, "0.###", kPointComma, "0.001"},
        {0.005L, "0.##", kPointComma, "0.01"},
        {2.5E-3L, "0.##", kPointComma, "0"},
        {2.5E-3L, "0.###", kPointComma, "0.003"},
        {0.0000005L, "0.######", kPointComma, "0.000001"},
        {1.005L, "0.##", kPointComma, "1.01"},
        {1.015L, "0.##", kPointComma, "1.02"},
        {123456.0005L, "0.###", kPointComma, "123456.001"},
        {123456.0005L, ",0.###", kCommaBlank, "123 456,001"},
        {4503599627370495.5L, "0", kPointComma, "4503599627370496"},
        {99999999999999999.5L, "0", kPointComma, "100000000000000000"},
        {-0.0005L, "0.###", kPointComma, "-0.001"},
        {-1.005L, "0.##", kPointComma, "-1.01"},
        {-0.0004L, "0.###", kPointComma, "0"},
        // 19 digits: the 19th decides the image, the image decides the field.
        {1.004999999999999999L, "0.##", kPointComma, "1.01"},
        {1.004999999999999994L, "0.##", kPointComma, "1"},
        {-1.004999999999999999L, "0.##", kPointComma, "-1.01"},
        // The scientific form rounds the same image to 15 digits.
        {1.2345678901234565E25L, "0.##", kPointComma, "1.23456789012346E25"},
        {-1.2345678901234565E25L, "0.##", kPointComma, "-1.23456789012346E25"},
    };
    for (const FormatRow& row : rows) {
        // 21 digits tell apart any two numbers with a 64-bit significand, so the trace shows which
        // value failed.
        SCOPED_TRACE(testing::Message() << std::setprecision(21) << row.value << " by " << row.format);
        EXPECT_EQ(FormatFieldNumber(row.value, ParseNumberPattern(row.format), row.separators), row.text);
    }
}

// Rounds an exact positional decimal text half away from zero to `places`
// decimals by hand, the way one does on paper.
std::string RoundOnPaper(std::string exact, int places)
{
    // Expects text without a sign. A whole number gets its point at the end, so that the steps
    // below need no second case.
    std::size_t point = exact.find('.');
    if (point == std::string::npos) {
        point = exact.size();
        exact += '.';
    }
    // Enough zeros that the kept decimals and the digit after them exist, even for "2.5" to 3
    // places.
    exact += std::string(std::size_t(places) + 1, '0');
    // The first dropped digit settles it: 5 or more means at least half, whatever follows.
    const bool up = exact[point + std::size_t(places) + 1] >= '5';
    // The point is left out so that a carry can run straight through; from here `point` is the
    // number of integer digits in `kept`.
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, std::size_t(places));
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        // Every digit was a nine, so the number grows by one in front. 9.96 to one place: "99"
        // turns into "00", then "100" with two integer digits, and ends as "10".
        if (i < 0)
            kept.insert(kept.begin(), '1'), ++point;
        else
            ++kept[std::size_t(i)];
    }
    std::string integer = kept.substr(0, point);
    std::string decimals = kept.substr(point);
    // Drops leading zeros but leaves at least one digit: for "000" the search finds nothing, and
    // the minimum picks the length less one.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    // When all decimals are zeros the search gives npos, and npos + 1 wraps to 0, so all of them
    // are erased.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return decimals.empty() ? integer : integer + "." + decimals;
}

// The decimal image on paper: `exact` rounded half away from zero to 18
// significant digits.
std::string ImageOnPaper(const std::string& exact)
{
    const std::size_t point = exact.find('.');
    const std::size_t integerDigits = point == std::string::npos ? exact.size() : point;
    const std::size_t firstSignificant = exact.find_first_of("123456789");
    // Zero has no significant digit to count from.
    if (firstSignificant == std::string::npos)
        return "0";
    // Turns 18 significant digits into a number of decimals. "123.4" has three integer digits,
    // leaving 18 - 3 = 15 places; "0.00123" has two zeros after the point, which come on top: 2 +
    // 18 = 20 places.
    const int places = firstSignificant < integerDigits ? 18 - static_cast<int>(integerDigits - firstSignificant)
                                                        : static_cast<int>(firstSignificant - point) - 1 + 18;
    return RoundOnPaper(exact, std::max(places, 0));
}

TEST(FormatFieldNumber, RoundsTheDecimalImageHalfAwayFromZero)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(1215);
    std::uniform_int_distribution<int> power(-90, -2);
    std::uniform_int_distribution<int> places(0, 6);
    for (int i = 0; i < 5000; ++i) {
        // A significand of 20 to 64 bits, so that many values are exact halves.
        const std::uint64_t significand = random() >> (random() % 45);
        const int exponent = power(random);
        // Only the exponent changes, so with a 64-bit significand the value is exactly the one
        // that ExactDecimal writes out below.
        const Extended value = std::ldexp(static_cast<Extended>(significand), exponent);
        // From here on the formatter writes the scientific form, which the paper rounding does not
        // produce.
        if (value >= 1e18L)
            continue;
        const int decimals = places(random);
        const std::string exact = test::ExactDecimal(significand, exponent);
        SCOPED_TRACE(testing::Message() << exact << " to " << decimals << " places");
        // The editing pattern requires no decimals, so trailing zeros are dropped on both sides of
        // the comparison.
        EXPECT_EQ(FormatFieldNumber(value, EditingPattern(decimals), kPointComma),
            RoundOnPaper(ImageOnPaper(exact), decimals));
    }
}

// Random ties written in decimal, up to 18 significant digits: whichever
// side of the tie their nearest extended number falls, they round away.
TEST(FormatFieldNumber, RoundsRandomWrittenTiesAway)
{
    std::mt19937_64 random(1216);
    std::uniform_int_distribution<int> integerDigits(0, 10);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 5000; ++i) {
        const int decimals = places(random);
        // The leading zero gives the text an integer part even when no further digit is drawn;
        // RoundOnPaper strips it again where it is not needed.
        std::string text = "0";
        for (int d = integerDigits(random); d > 0; --d)
            text += char('0' + digit(random));
        text += '.';
        for (int d = 0; d < decimals; ++d)
            text += char('0' + digit(random));
        // The 5 stands right after the last kept place, which makes the text an exact tie. With at
        // most 10 + 6 + 1 = 17 significant digits it fits the 18-digit image whole.
        text += '5';
        const std::optional<Extended> value = ParseFieldNumber(text, ".");
        // ASSERT rather than EXPECT, because the value is dereferenced below.
        ASSERT_TRUE(value);
        SCOPED_TRACE(testing::Message() << text << " to " << decimals << " places");
        const std::string rounded = RoundOnPaper(text, decimals);
        EXPECT_EQ(FormatFieldNumber(*value, EditingPattern(decimals), kPointComma), rounded);
        // A tie rounded away from zero is at least one unit in the last place, never zero, so the
        // minus sign must always appear: -0.5 to no decimals is "-1".
        EXPECT_EQ(FormatFieldNumber(-*value, EditingPattern(decimals), kPointComma), std::string("-").append(rounded));
    }
}

}  // namespace
}  // namespace wirecalc
