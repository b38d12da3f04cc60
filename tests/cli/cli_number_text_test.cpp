// SPDX-License-Identifier: GPL-3.0-or-later
// The derived figures' three-decimal text and the exact columns' shortest
// float text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "cli/number_text.h"
#include "support/case_name.h"

namespace wirecalc::cli {
namespace {

// Compares the text that two number writers append with fixed strings: one writes three decimals,
// the other the fewest digits that read back as the same float. Tables of values and expected
// texts feed the parameterised tests. A random run then covers float bit patterns that the short
// table cannot list.
struct DecimalsCase {
    const char* name;
    double value;
    const char* separator;
    const char* text;
};

void PrintTo(const DecimalsCase& c, std::ostream* os)
{
    *os << c.name;
}

// -0.0004 rounds to zero and loses its sign, while -0.0006 rounds to -0.001 and keeps it. The
// multibyte text is split into two literals because a hex escape takes in all hex digits that
// follow, so \xAB directly before 500 would be read as one escape.
const DecimalsCase kDecimalsCases[] = {
    {"rounds_to_three_decimals", 2.9166666169961295, ".", "2.917"},
    {"locale_decimal_comma", 44.56338405609131, ",", "44,563"},
    {"multibyte_separator", 1.5, "\xD9\xAB",
        "1\xD9\xAB"
        "500"},
    {"negative", -291.6666666666667, ".", "-291.667"},
    {"negative_rounding_to_zero_has_no_sign", -0.0004, ".", "0.000"},
    {"negative_zero", -0.0, ".", "0.000"},
    {"just_above_the_zero_rounding", -0.0006, ".", "-0.001"},
    {"large_written_in_full", 1e20, ".", "100000000000000000000.000"},
    {"largest_drop_percent", 2.4283359705420498e+85, ".",
        "24283359705420497920040831040656673724431237322276935695140604628516503466150985728000.000"},
};

class ThreeDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(ThreeDecimalsTest, WritesLikePrintf)
{
    // The leading x shows that the function appends and leaves earlier text in place.
    std::string text = "x";
    AppendThreeDecimals(text, GetParam().value, GetParam().separator);
    EXPECT_EQ(text, std::string("x") + GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeDecimalsTest, testing::ValuesIn(kDecimalsCases), wirecalc::test::CaseName{});

struct ShortestCase {
    const char* name;
    float value;
    const char* text;
};

void PrintTo(const ShortestCase& c, std::ostream* os)
{
    *os << c.name;
}

// denorm_min is about 1.4e-45, yet the single digit in 1e-45 is enough, since no other float lies
// nearer to it.
const ShortestCase kShortestCases[] = {
    {"integer", 35.0f, "35"},
    {"drop", 0.35f, "0.35"},
    {"load_voltage", 11.65f, "11.65"},
    {"needs_all_digits", 0.44563382863998413f, "0.44563383"},
    {"negative_zero_keeps_its_sign", -0.0f, "-0"},
    {"smallest_subnormal", std::numeric_limits<float>::denorm_min(), "1e-45"},
    {"largest", std::numeric_limits<float>::max(), "3.4028235e+38"},
};

class ShortestFloatTest : public testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestFloatTest, Writes)
{
    std::string text;
    AppendShortestFloat(text, GetParam().value);
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortestFloatTest, testing::ValuesIn(kShortestCases), wirecalc::test::CaseName{});

// strtof, apart from the code under test, reads every text back to the same bits.
TEST(ShortestFloatTest, RandomPatternsReadBack)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int round = 0; round < 200000; ++round) {
        // Drawing bits instead of values spreads the samples over the exponents, subnormals and
        // both signs.
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value))
            continue;
        std::string text;
        AppendShortestFloat(text, value);
        // Bits are compared because == would accept 0 for -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)), std::bit_cast<std::uint32_t>(value))
            << text;
    }
}

}  // namespace
}  // namespace wirecalc::cli
