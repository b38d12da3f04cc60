// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format_result.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "support/case_name.h"
#include "support/exact_decimal.h"

namespace wirecalc {
namespace {

// Checks FormatResult in two ways: against tables of literal texts, and against ReferenceText, a
// slow formatter that works on exact decimal digits with string operations. The tables are run
// through the reference as well, which ties both formatters to the same literal texts. The
// exactness tests then compare the two on random bit patterns, on exact ties with their
// neighbours, and around powers of ten. They share ExpectSameAsReference, which adds mismatches to
// a counter owned by the test, and the test finally expects that counter to be zero.
const LocaleSeparators kColumnA{".", ","};
const LocaleSeparators kColumnB{",", " "};
const LocaleSeparators kNarrowSpace{",", "\u202F"};
const LocaleSeparators kNoSeparators{"", ""};

float FromBits(std::uint32_t bits)
{
    return std::bit_cast<float>(bits);
}

// ---------------------------------------------------------------------------
// The reference: the exact decimal expansion of the float as a digit string
// (test::ExactDecimal), rounded and laid out by plain string operations.

struct Expansion {
    std::string digits;  // all digits, possibly with leading zeros
    int integerDigits;   // how many of them stand before the point
};

// Needs a finite, positive value. frexp gives a fraction from 0.5 up to 1, and a float has 24
// significant bits, so scaling by 2^24 yields an integer without loss; 0.75 becomes 12582912 ×
// 2^-24.
Expansion ExactExpansion(float magnitude)
{
    int exponent = 0;
    const float fraction = std::frexp(magnitude, &exponent);  // exact
    const auto significand = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    const std::string text = test::ExactDecimal(significand, exponent - 24);
    const auto point = text.find('.');
    if (point == std::string::npos)
        return {text, static_cast<int>(text.size())};
    return {text.substr(0, point) + text.substr(point + 1), static_cast<int>(point)};
}

std::string GroupByThrees(const std::string& digits, const std::string& separator)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits still to come are a multiple of three: 12346 has three
        // left at its third digit and gives 12,346. The first digit is excluded, or 123 would
        // start with one.
        if (i != 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits[i];
    }
    return text;
}

// Rounds once, on the exact digits, then picks the layout from the rounded number. For 0.0625 the
// digits are 00625 with one integer digit; the unit is thousandths, 0062 is kept, the following 5
// rounds it to 0063, and the text is 0.063.
std::string ReferenceText(float value, const LocaleSeparators& separators)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const std::string zero = "0" + separators.decimal + "000";
    if (value == 0)
        return zero;

    const Expansion exact = ExactExpansion(std::fabs(value));
    const auto first = static_cast<int>(exact.digits.find_first_not_of('0'));
    const int magnitudeDigits = exact.integerDigits - first;           // E
    // Up to two integer digits keep three decimals; longer numbers keep five significant digits,
    // so 1234.5678, with four, is rounded to tenths.
    const int unit = magnitudeDigits <= 2 ? -3 : magnitudeDigits - 5;  // u = 10^unit
    const int lastKept = exact.integerDigits - 1 - unit;

    std::string kept = exact.digits.substr(0, static_cast<std::size_t>(lastKept) + 1);
    // A short expansion may end before the unit: 35 has only two digits and is padded to 35000.
    kept.resize(static_cast<std::size_t>(lastKept) + 1, '0');
    const auto next = static_cast<std::size_t>(lastKept) + 1;
    // Looking at one digit suffices, because the expansion is exact: 5 or more means at least half
    // a unit, whatever follows.
    if (next < exact.digits.size() && exact.digits[next] >= '5') {  // at or past the midpoint
        int i = lastKept;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        // All kept digits were nines: 99999.5 has turned into 00000 and needs the carried 1 in
        // front.
        if (i < 0)
            kept.insert(0, "1");
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    // Checked after rounding and before the sign is made, so -0.0004 gives 0.000 without a minus.
    const auto nonZero = kept.find_first_not_of('0');
    if (nonZero == std::string::npos)
        return zero;
    std::string n = kept.substr(nonZero);
    const std::string sign = value < 0 ? "-" : "";

    // The count of integer digits after rounding decides, so 99999.5, carried to 100000, takes the
    // exponent form while 99999.4 stays fixed.
    if (static_cast<int>(n.size()) + unit > 5) {
        const int exponent = static_cast<int>(n.size()) - 1 + unit;
        n.erase(n.find_last_not_of('0') + 1);
        // The mantissa needs a point even if the locale gives none; the fixed form below has no
        // such fallback and writes 1234.6 as 1234600.
        const std::string point = separators.decimal.empty() ? "." : separators.decimal;
        return sign + n.substr(0, 1) + (n.size() > 1 ? point + n.substr(1) : "") + "E" + std::to_string(exponent);
    }
    // The unit is at most 0 here, since numbers with a larger one have five digits or more and
    // took the exponent form. For 1234.6, 12346 with unit -1 becomes 1234600 thousandths.
    std::string thousandths = n + std::string(static_cast<std::size_t>(unit + 3), '0');
    if (thousandths.size() < 4)
        thousandths.insert(0, 4 - thousandths.size(), '0');
    const std::string whole = thousandths.substr(0, thousandths.size() - 3);
    return sign + GroupByThrees(whole, separators.thousands) + separators.decimal +
        thousandths.substr(thousandths.size() - 3);
}

// ---------------------------------------------------------------------------

struct TextRow {
    const char* name;
    float value;
    const char* columnA;
    const char* columnB;
};

void PrintTo(const TextRow& row, std::ostream* out)
{
    *out << row.name;
}

// The decimal literals are rounded to floats before they are formatted: 1.0005f lies just below
// the tie and gives 1.000, while 0.0625f is exact and rounds away from zero.
const TextRow kTextRows[] = {
    {"whole", 35.0f, "35.000", "35,000"},
    {"just_below_tie_hundredths", 0.35f, "0.350", "0,350"},
    {"just_below_tie_two_digits", 11.65f, "11.650", "11,650"},
    {"negative_exact", -35.25f, "-35.250", "-35,250"},
    {"rounds_to_zero", 0.0004f, "0.000", "0,000"},
    {"rounds_up_to_unit", 0.0006f, "0.001", "0,001"},
    {"negative_rounds_to_zero", -0.0004f, "0.000", "0,000"},
    {"negative_rounds_up_to_unit", -0.0006f, "-0.001", "-0,001"},
    {"negative_tiny", -0.0001f, "0.000", "0,000"},
    {"very_small", 1e-7f, "0.000", "0,000"},
    {"tie_away_from_zero", 0.0625f, "0.063", "0,063"},
    {"negative_tie_away_from_zero", -0.0625f, "-0.063", "-0,063"},
    {"just_below_tie", 1.0005f, "1.000", "1,000"},
    {"two_integer_digits", 12.34567f, "12.346", "12,346"},
    {"five_significant_digits", 123.4567f, "123.460", "123,460"},
    {"grouped", 1234.5678f, "1,234.600", "1 234,600"},
    {"grouped_five_digits", 12345.6789f, "12,346.000", "12 346,000"},
    {"carry_to_one", 0.9996f, "1.000", "1,000"},
    {"carry_to_thousand", 999.9999f, "1,000.000", "1 000,000"},
    {"carry_to_ten_thousand", 9999.95f, "10,000.000", "10 000,000"},
    {"largest_fixed", 99999.4f, "99,999.000", "99 999,000"},
    {"carry_to_exponent_form", 99999.5f, "1E5", "1E5"},
    {"exponent_form", 100000.0f, "1E5", "1E5"},
    {"exponent_mantissa", 123456.7f, "1.2346E5", "1,2346E5"},
    {"negative_exponent_form", -123456.7f, "-1.2346E5", "-1,2346E5"},
    {"exponent_trailing_zeros", 1200000.0f, "1.2E6", "1,2E6"},
    {"two_to_the_24", 16777216.0f, "1.6777E7", "1,6777E7"},
    {"largest_float", FLT_MAX, "3.4028E38", "3,4028E38"},
    {"negative_zero", -0.0f, "0.000", "0,000"},
    {"positive_zero", 0.0f, "0.000", "0,000"},
    {"infinity", std::numeric_limits<float>::infinity(), "INF", "INF"},
    {"negative_infinity", -std::numeric_limits<float>::infinity(), "-INF", "-INF"},
    {"quiet_nan", FromBits(0x7FC00000), "NAN", "NAN"},
    {"negative_quiet_nan", FromBits(0xFFC00000), "NAN", "NAN"},
    {"signalling_nan", FromBits(0x7F800001), "NAN", "NAN"},
    {"nan_with_payload", FromBits(0x7FA5A5A5), "NAN", "NAN"},
    {"negative_nan_with_payload", FromBits(0xFFFFFFFF), "NAN", "NAN"},
    {"smallest_subnormal", FromBits(0x00000001), "0.000", "0,000"},
    {"negative_largest_subnormal", FromBits(0x807FFFFF), "0.000", "0,000"},
    {"negative_largest_float", -FLT_MAX, "-3.4028E38", "-3,4028E38"},
    {"tie_at_ninety_nine", 99.9375f, "99.938", "99,938"},
    {"below_hundred_carries", 99.9996f, "100.000", "100,000"},
    {"tie_at_units", 12345.5f, "12,346.000", "12 346,000"},
    {"tie_at_tens", 123455.0f, "1.2346E5", "1,2346E5"},
    {"exponent_carry", 999995.0f, "1E6", "1E6"},
    {"exponent_ten", 1e10f, "1E10", "1E10"},
};

class FormatResultTable : public testing::TestWithParam<TextRow> {};

TEST_P(FormatResultTable, ColumnA)
{
    EXPECT_EQ(FormatResult(GetParam().value, kColumnA), GetParam().columnA);
}

TEST_P(FormatResultTable, ColumnB)
{
    EXPECT_EQ(FormatResult(GetParam().value, kColumnB), GetParam().columnB);
}

// The reference that the random check trusts gives the same texts.
TEST_P(FormatResultTable, ReferenceAgrees)
{
    EXPECT_EQ(ReferenceText(GetParam().value, kColumnA), GetParam().columnA);
    EXPECT_EQ(ReferenceText(GetParam().value, kColumnB), GetParam().columnB);
}

INSTANTIATE_TEST_SUITE_P(Texts, FormatResultTable, testing::ValuesIn(kTextRows), wirecalc::test::CaseName{});

struct SeparatorRow {
    const char* name;
    float value;
    LocaleSeparators separators;
    const char* text;
};

void PrintTo(const SeparatorRow& row, std::ostream* out)
{
    *out << row.name;
}

const SeparatorRow kSeparatorRows[] = {
    {"no_thousands_separator", 1234.5678f, {".", ""}, "1234.600"},
    {"no_thousands_separator_five_digits", -12345.6789f, {".", ""}, "-12346.000"},
    {"narrow_no_break_space", 1234.5678f, kNarrowSpace, "1\u202F234,600"},
    {"narrow_no_break_space_negative", -99999.4f, kNarrowSpace, "-99\u202F999,000"},
    {"two_byte_decimal", 0.35f, {"\u066B", "\u066C"}, "0\u066B350"},
    {"two_byte_grouping", 12345.6789f, {"\u066B", "\u066C"}, "12\u066C346\u066B000"},
    {"multi_byte_exponent", 123456.7f, kNarrowSpace, "1,2346E5"},
    {"no_decimal_separator", 1234.5678f, kNoSeparators, "1234600"},
    {"no_decimal_separator_zero", 0.0f, kNoSeparators, "0000"},
    {"no_decimal_separator_exponent", 123456.7f, kNoSeparators, "1.2346E5"},
    {"no_decimal_separator_single_digit", 1e6f, kNoSeparators, "1E6"},
};

class FormatResultSeparators : public testing::TestWithParam<SeparatorRow> {};

TEST_P(FormatResultSeparators, UsesThem)
{
    EXPECT_EQ(FormatResult(GetParam().value, GetParam().separators), GetParam().text);
    EXPECT_EQ(ReferenceText(GetParam().value, GetParam().separators), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, FormatResultSeparators, testing::ValuesIn(kSeparatorRows), wirecalc::test::CaseName{});

// ---------------------------------------------------------------------------
// Independent check over random bit patterns and the values where rounding is
// hardest: exact ties, their neighbours, and the carries at powers of ten.

constexpr int kRandomPatterns = 1000000;

// Counts every mismatch in the caller's counter but reports only the first ten, so a systematic
// error in a million patterns doesn't flood the log.
void ExpectSameAsReference(float value, const LocaleSeparators& separators, int& failures)
{
    const std::string expected = ReferenceText(value, separators);
    const std::string actual = FormatResult(value, separators);
    if (actual != expected && ++failures <= 10)
        ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << ": got \"" << actual
                      << "\", want \"" << expected << "\"";
}

// At a tie the lower neighbour must round down while the tie and the upper neighbour round up.
// Values must be positive, as the neighbours are taken towards zero and infinity; the negated
// probes check the sign.
void ExpectWithNeighbours(float value, int& failures)
{
    for (float probe : {value, std::nextafter(value, 0.0f), std::nextafter(value, INFINITY)}) {
        ExpectSameAsReference(probe, kColumnA, failures);
        ExpectSameAsReference(-probe, kNarrowSpace, failures);
    }
}

TEST(FormatResultExactness, RandomBitPatterns)
{
    std::mt19937 random(20240611);
    const LocaleSeparators* separators[] = {&kColumnA, &kColumnB, &kNarrowSpace, &kNoSeparators};
    int failures = 0;
    for (int i = 0; i < kRandomPatterns; ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        // Every other pattern takes a magnitude between about 10^-5 and 10^9,
        // where the unit changes and most texts are made.
        if (i % 2 == 1)
            bits = (bits & 0x807FFFFF) | ((110u + bits % 50u) << 23);
        // Using i / 2 lets both the raw and the narrowed patterns meet all four separator sets; i
        // % 4 would tie odd patterns to two of them.
        ExpectSameAsReference(FromBits(bits), *separators[(i / 2) % 4], failures);
    }
    EXPECT_EQ(failures, 0);
}

TEST(FormatResultExactness, TiesAtThreeDecimals)
{
    // The only floats below 100 with a remainder of exactly one half at 10^-3
    // are the odd sixteenths.
    int failures = 0;
    // A sixteenth is 62.5 thousandths, so only odd counts leave a half; the last one, 1599, is
    // 99.9375.
    for (int sixteenths = 1; sixteenths < 1600; sixteenths += 2)
        ExpectWithNeighbours(static_cast<float>(sixteenths) / 16.0f, failures);
    EXPECT_EQ(failures, 0);
}

TEST(FormatResultExactness, TiesAtFiveSignificantDigits)
{
    // d·10^k + 5·10^(k-1) with five digits in d; exact in a float up to 10^9.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> fiveDigits(10000, 99999);
    int failures = 0;
    int ties = 0;
    for (int k = 0; k <= 4; ++k) {
        for (int i = 0; i < 20000; ++i) {
            // Twice the tie is an integer even for k = 0: 12345 gives 246910 / 10 = 24691, whose
            // half is 12345.5.
            const long long twiceTie = (20LL * fiveDigits(random) + 10) * static_cast<long long>(std::pow(10, k)) / 10;
            const double tie = static_cast<double>(twiceTie) / 2.0;
            const auto value = static_cast<float>(tie);
            // A tie that doesn't fit in a float's 24 bits has been rounded and is no longer a tie.
            if (static_cast<double>(value) != tie)
                continue;
            ++ties;
            ExpectWithNeighbours(value, failures);
        }
    }
    // Every tie for k up to 2 fits, 60000 in all, so this guards against the skip emptying the
    // test.
    EXPECT_GT(ties, 50000);
    EXPECT_EQ(failures, 0);
}

TEST(FormatResultExactness, CarriesAtPowersOfTen)
{
    int failures = 0;
    for (int exponent = -4; exponent <= 38; ++exponent) {
        float value = static_cast<float>(std::pow(10.0, exponent));
        // Goes back 2000 floats, then forward 4000, so that the power of ten lies in the middle of
        // the tested range.
        for (int i = 0; i < 2000; ++i)
            value = std::nextafter(value, 0.0f);
        for (int i = 0; i < 4000; ++i, value = std::nextafter(value, INFINITY))
            ExpectSameAsReference(value, kColumnA, failures);
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace wirecalc
