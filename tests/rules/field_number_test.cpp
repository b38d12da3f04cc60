// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "support/exact_decimal.h"

namespace wirecalc {
namespace {

// Checks how text typed into a numeric field becomes an extended-precision number. Normalising
// rewrites locale separators, parsing accepts or refuses the result, and converting chains the
// two. Tables of literal texts fix the syntax and the range limits. The rounding tests instead
// build their own texts: BoundaryAbove works out the exact midpoint between two neighbouring
// numbers, and ExpectRoundsAroundBoundary parses that midpoint and texts a hair to either side.
// Those midpoints come from separate big-number arithmetic, so the conversion is not measured
// against itself.
const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaPoint{",", "."};
const LocaleSeparators kCommaBlank{",", " "};

struct NormalizeRow {
    const char* text;
    LocaleSeparators separators;
    const char* normalized;
};

TEST(NormalizeFieldText, FollowsTheLocaleSeparators)
{
    // The thousands separator is deleted, and a "." or "," that is neither separator becomes the
    // decimal separator, even an empty one: with {"", ","} the text "1.5" turns into "15". If no
    // characters are left the result is "0", which is why a lone "," under kPointComma gives "0",
    // and a lone minus gets a zero after it.
    const NormalizeRow rows[] = {
        {"", kPointComma, "0"},
        {"   ", kPointComma, "0"},
        {"-", kPointComma, "-0"},
        {"  -  ", kPointComma, "-0"},
        {" 12 ", kPointComma, "12"},
        {"\t12", kPointComma, "\t12"},  // only code 32 is trimmed
        {"1,234.5", kPointComma, "1234.5"},
        {",", kPointComma, "0"},
        {"1.5", kCommaPoint, "15"},  // "." is the thousands separator
        {"1.234,5", kCommaPoint, "1234,5"},
        {"1.5", kCommaBlank, "1,5"},  // "." is no locale separator
        {"1 234.5", kCommaBlank, "1234,5"},
        {"1.5", {".", "."}, "1.5"},  // equal separators: nothing deleted
        {"1,5", {".", "."}, "1.5"},
        {"1,5", {".", ""}, "1.5"},
        {"1\u00a0234.5", {",", "\u00a0"}, "1234,5"},
        {"1.5", {"\u066b", "\u066c"}, "1\u066b5"},
        {"1.5", {"", ","}, "15"},
    };
    for (const NormalizeRow& row : rows) {
        SCOPED_TRACE(std::string("text '") + row.text + "' decimal '" + row.separators.decimal + "'");
        EXPECT_EQ(NormalizeFieldText(row.text, row.separators), row.normalized);
    }
}

struct ParseRow {
    const char* text;
    const char* decimal;
    Extended value;
};

TEST(ParseFieldNumber, ReadsTheNumberSyntax)
{
    // A mantissa needs a digit or the decimal separator, so "." alone reads as zero, and an
    // exponent mark without digits counts as exponent 0. Near the bottom of the range values round
    // to the nearest subnormal step of about 3.6e-4951: "5e-4951" is about 1.4 steps and gives one
    // step, while "1e-4952" is about 0.03 steps and gives zero.
    const ParseRow rows[] = {
        {"0", ".", 0.0L},
        {".", ".", 0.0L},
        {"1e", ".", 1.0L},
        {"1E-", ".", 1.0L},
        {"1E+", ".", 1.0L},
        {"+5", ".", 5.0L},
        {"1.", ".", 1.0L},
        {".5", ".", 0.5L},
        {"  12  ", ".", 12.0L},
        {"1.2E5", ".", 120000.0L},
        {"1.2e-3", ".", 0.0012L},
        {"007", ".", 7.0L},
        {"1E0500", ".", 1e500L},   // leading exponent zeros count nothing
        {"1e1000", ".", 1e1000L},  // stops at 1000, nothing left
        {"1,5", ",", 1.5L},
        {"1\u066b5", "\u066b", 1.5L},
        {"15", "", 15.0L},
        {"0.1", ".", 0.1L},
        {"0.01", ".", 0.01L},
        {"0.001", ".", 0.001L},
        {"3.14159265358979323846264338327950288", ".", 3.14159265358979323846264338327950288L},
        {"1.18973149535723176502e4932", ".", LDBL_MAX},
        {"3.3621031431120935063e-4932", ".", LDBL_MIN},
        {"1e-4940", ".", 1e-4940L},  // subnormal
        {"5e-4951", ".", LDBL_TRUE_MIN},
        {"1e-4952", ".", 0.0L},  // below half the smallest subnormal
        {"1e-4999", ".", 0.0L},
        {"0e4999", ".", 0.0L},
        {"10000e-4903", ".", 1e-4899L},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(std::string("text '") + row.text + "'");
        const std::optional<Extended> value = ParseFieldNumber(row.text, row.decimal);
        // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(value.has_value());
        // Exact equality is intended, with no tolerance: the parsed value must be the very number
        // the compiler makes of the literal.
        EXPECT_EQ(*value, row.value);
    }
}

TEST(ParseFieldNumber, KeepsTheSignOfZero)
{
    // The last text is not zero as written; it underflows, and the minus must survive that too.
    for (const char* text : {"-0", "-.", "-0e5", "-1e-4999"}) {
        SCOPED_TRACE(text);
        const std::optional<Extended> value = ParseFieldNumber(text, ".");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, 0.0L);
        // The comparison above cannot tell the two zeros apart, because -0.0 equals 0.0, so the
        // sign bit is read separately.
        EXPECT_TRUE(std::signbit(*value));
    }
}

TEST(ParseFieldNumber, RefusesWhatIsNoNumber)
{
    // Blanks are accepted around a number but not inside it, as "1 2" and "- 1" show. An exponent
    // of 5000 is refused in either direction, although 4999 is still read, so "1E-5000" is no
    // number while "1e-4999" is zero. Only the separator passed in counts: ".e" with "x" has
    // neither digit nor separator before the exponent mark.
    const std::pair<const char*, const char*> rows[] = {
        {"", "."},
        {"+", "."},
        {"-", "."},
        {"E5", "."},
        {"e", "."},
        {".e", "x"},
        {"1E5x", "."},
        {"1x", "."},
        {"1 2", "."},
        {"- 1", "."},
        {"1..2", "."},
        {"1.2.3", "."},
        {"--1", "."},
        {"+-1", "."},
        {"1e+-5", "."},
        {"0x10", "."},
        {"inf", "."},
        {"nan", "."},
        {"1,5", "."},
        {"1.5", ","},
        {"1.5", ""},
        {"\u0661", "."},
        {"1E5000", "."},
        {"1E-5000", "."},
        {"1e\t", "."},
        {"1e1000000", "."},
        {"1e500e", "."},
    };
    for (const auto& [text, decimal] : rows) {
        SCOPED_TRACE(std::string("text '") + text + "' decimal '" + decimal + "'");
        EXPECT_FALSE(ParseFieldNumber(text, decimal).has_value());
    }
}

TEST(ParseFieldNumber, RefusesNumbersBeyondTheExtendedRange)
{
    // These are well-formed, with exponents within 4999, and fail on size alone:
    // "0.0000000001e4943" is 1e4933, above the maximum of about 1.19e4932. Too large gives an
    // empty result, never infinity, whereas too small gives zero.
    for (const char* text : {"1e4933", "-1e4933", "1.2e4932", "1e4999", "99999999999e4925", "0.0000000001e4943"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseFieldNumber(text, ".").has_value());
    }
}

// The keystroke rule's shortcut must answer exactly as the conversion does,
// above all in the last decade before the top of the extended range.
TEST(IsFieldNumber, AgreesWithTheConversion)
{
    // The long mantissas straddle the overflow limit, which lies half a step above LDBL_MAX, near
    // 1.189731495357231765054e4932. The text ending in 6505 is larger than LDBL_MAX but still
    // rounds down to it and is accepted; the one ending in 651 rounds up and is refused.
    for (const char* text :
        {"0", "12", "-1.5e3", "1e", "", "+", "E5", "1x", "1E5000", "1e499", "9.99e4931", "1e4932", "-1e4932",
            "1.1897314953572317649e4932", "1.18973149535723176505e4932", "1.1897314953572317651e4932", "1.2e4932",
            "1e4933", "99999999999e4925", "0.0000000001e4943", "1e-4950", "-1e-4999", "0e4999", "0.000e4932"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsFieldNumber(text, "."), ParseFieldNumber(text, ".").has_value());
    }
}

TEST(ConvertFieldText, NormalisesThenConverts)
{
    // Empty text and a lone minus are numbers here, though ParseFieldNumber refuses both, because
    // normalising first turns them into "0" and "-0". A lone "+" gets no such zero and stays
    // refused.
    const struct {
        const char* text;
        LocaleSeparators separators;
        std::optional<Extended> value;
    } rows[] = {
        {"", kPointComma, 0.0L},
        {"-", kPointComma, -0.0L},
        {".", kPointComma, 0.0L},
        {",", kCommaPoint, 0.0L},
        {" 12 ", kPointComma, 12.0L},
        {"1,234.5", kPointComma, 1234.5L},
        {"1.5", kCommaBlank, 1.5L},
        {"1.5", kCommaPoint, 15.0L},
        {"1,5", kCommaPoint, 1.5L},
        {"+", kPointComma, std::nullopt},
        {"E5", kPointComma, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("text '") + row.text + "' decimal '" + row.separators.decimal + "'");
        EXPECT_EQ(ConvertFieldText(row.text, row.separators), row.value);
    }
}

// One rounding boundary of the extended format: the number below it, the
// one above it, and the exact decimal text of the midpoint between them.
struct Boundary {
    Extended below;
    std::optional<Extended> above;  // empty past the largest number
    std::optional<Extended> tie;    // the even one of the two
    std::string midpoint;
    // True when the midpoint is a whole number, so that its text has no decimal point yet.
    bool integral;
};

// Splits a finite number that is not negative into significand × 2^power, the form ExactMidpoint
// needs. For 1.0, frexp gives exponent 1, so power is 1 - 64 = -63 and the significand 2^63; the
// midpoint is then 1 + 2^-64, and the even significand makes 1.0 the tie.
Boundary BoundaryAbove(Extended below)
{
    constexpr int kSubnormalPower = LDBL_MIN_EXP - LDBL_MANT_DIG;  // 2^-16445, the smallest step
    int power = kSubnormalPower;
    // Zero keeps the smallest step: frexp reports exponent 0 for it, which would give a power of
    // -64 and a midpoint far too large.
    if (below != 0.0L) {
        int exponent = 0;
        std::frexp(below, &exponent);
        // Subnormals share one fixed spacing, so the power must not sink below it. LDBL_TRUE_MIN
        // would get -16508 without the limit; with it the power is -16445 and the significand 1.
        power = std::max(exponent - LDBL_MANT_DIG, kSubnormalPower);
    }
    const auto significand = static_cast<std::uint64_t>(std::ldexp(below, -power));
    Boundary boundary{below, std::nextafter(below, HUGE_VALL), {}, test::ExactMidpoint(significand, power), power > 0};
    // Must come before the tie is chosen: LDBL_MAX has an odd significand, so its tie is the upper
    // neighbour, and that has to be empty already for the midpoint to count as refused.
    if (std::isinf(*boundary.above))
        boundary.above.reset();
    boundary.tie = significand % 2 == 0 ? std::optional<Extended>(below) : boundary.above;
    return boundary;
}

void ExpectRoundsAroundBoundary(const Boundary& boundary)
{
    const std::string& midpoint = boundary.midpoint;
    // Digits appended to a whole number would multiply it, so an integral midpoint gets its
    // decimal point first.
    const std::string fraction = boundary.integral ? "." : "";
    const std::string zeros(13000, '0');  // past every digit a boundary needs
    // A whole midpoint such as "123" becomes "122.9", and a fractional one such as "0.125" becomes
    // "0.124".
    const std::string justBelow =
        boundary.integral ? test::DecrementLastDigit(midpoint) + ".9" : test::DecrementLastDigit(midpoint);

    EXPECT_EQ(ParseFieldNumber(midpoint, "."), boundary.tie) << "the midpoint ties to even";
    EXPECT_EQ(ParseFieldNumber(midpoint + fraction + zeros, "."), boundary.tie) << "trailing zeros change nothing";
    EXPECT_EQ(ParseFieldNumber(midpoint + fraction + "1", "."), boundary.above) << "just above the midpoint";
    // The deciding digit stands more than 13000 places past the midpoint, so a conversion that
    // drops far digits would see a tie here and fail whenever the tie goes down.
    EXPECT_EQ(ParseFieldNumber(midpoint + fraction + zeros + "1", "."), boundary.above) << "far digits still count";
    EXPECT_EQ(ParseFieldNumber(justBelow, "."), boundary.below) << "just below the midpoint";
}

TEST(ParseFieldNumber, RoundsToNearestEvenAtEveryKindOfBoundary)
{
    // Even and odd significands are both present, so ties go down (1.0) as well as up
    // (LDBL_TRUE_MIN). The number just below 1.0 has a power of two as its upper neighbour, where
    // the spacing doubles, and LDBL_MAX has no upper neighbour at all.
    const Extended numbers[] = {
        0.0L,
        LDBL_TRUE_MIN,
        std::nextafter(LDBL_MIN, 0.0L),  // the largest subnormal
        LDBL_MIN,
        0.001L,
        0.01L,
        std::nextafter(1.0L, 0.0L),
        1.0L,
        12.0L,
        1e18L,
        std::nextafter(LDBL_MAX, 0.0L),
        LDBL_MAX,
    };
    for (Extended number : numbers) {
        SCOPED_TRACE(testing::Message() << "boundary above " << number);
        ExpectRoundsAroundBoundary(BoundaryAbove(number));
    }
}

TEST(ParseFieldNumber, RoundsToNearestEvenOverTheWholeRange)
{
    std::mt19937_64 random(20261215);
    // The top power is 16320, where even the largest 64-bit significand gives just LDBL_MAX, so no
    // case starts from infinity.
    std::uniform_int_distribution<int> power(LDBL_MIN_EXP - LDBL_MANT_DIG, LDBL_MAX_EXP - LDBL_MANT_DIG);
    for (int i = 0; i < 200; ++i) {
        // Setting the top bit gives a full 64-bit significand. Each tenth case leaves the bits as
        // drawn and takes the smallest power, which brings in subnormals.
        const std::uint64_t significand = random() | (i % 10 == 0 ? 0 : std::uint64_t{1} << 63);
        const int exponent = i % 10 == 0 ? LDBL_MIN_EXP - LDBL_MANT_DIG : power(random);
        const Extended number = std::ldexp(static_cast<Extended>(significand), exponent);
        SCOPED_TRACE(testing::Message() << "significand " << significand << " power " << exponent);
        ExpectRoundsAroundBoundary(BoundaryAbove(number));
    }
}

TEST(ParseFieldNumber, TakesMegabyteTexts)
{
    const std::string megabyte(1 << 20, '0');
    const std::string aboveOne = BoundaryAbove(1.0L).midpoint;
    // Length alone must neither break the parser nor decide the result. A one with 5000 zeros and
    // "e-4999" is exactly 10, although its digits alone exceed the range; with a megabyte of zeros
    // the same exponent cannot bring it back.
    const struct {
        std::string text;
        std::optional<Extended> value;
    } rows[] = {
        {"1." + std::string(1 << 20, '9'), 2.0L},
        {aboveOne + megabyte, 1.0L},
        {aboveOne + megabyte + "1", std::nextafter(1.0L, 2.0L)},
        {"0." + megabyte + "1", 0.0L},
        {"1" + megabyte, std::nullopt},
        {std::string(1 << 20, '5'), std::nullopt},
        {"1" + megabyte + "e-4999", std::nullopt},
        {std::string(1, '1').append(5000, '0').append("e-4999"), 10.0L},
        {megabyte + "x", std::nullopt},
        {std::string(1 << 20, '-'), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 40));
        EXPECT_EQ(ParseFieldNumber(row.text, "."), row.value);
    }
}

TEST(NormalizeFieldText, TakesMegabyteTexts)
{
    std::string grouped = "1";
    for (int i = 0; i < 250000; ++i)
        grouped += ",000";
    const std::string normalized = NormalizeFieldText(grouped, kPointComma);
    // One leading digit plus 250000 groups of three zeros.
    EXPECT_EQ(normalized.size(), 750001u);
    EXPECT_EQ(normalized.find(','), std::string::npos);
}

}  // namespace
}  // namespace wirecalc
