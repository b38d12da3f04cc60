// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's one figure style and the window's result rule on doubles,
// against hand-written texts and against the exact decimal value of each
// double rounded digit by digit; and the exact columns' shortest texts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "report/number_text.h"
#include "support/case_name.h"
#include "support/exact_decimal.h"

namespace wirecalc::report {
namespace {

const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaPoint{",", "."};
const LocaleSeparators kNarrowSpace{",", "\u202F"};
const LocaleSeparators kNoGrouping{".", ""};
const LocaleSeparators kNoDecimal{"", ","};

struct FigureCase {
    const char* name;
    double value;
    const LocaleSeparators* separators;
    const char* figure;  // AppendFigure
    const char* result;  // AppendResultFigure
};

void PrintTo(const FigureCase& c, std::ostream* os)
{
    *os << c.name;
}

const FigureCase kFigureCases[] = {
    {"tie_goes_away_from_zero", 0.0625, &kPointComma, "0.063", "0.063"},
    {"negative_tie", -0.0625, &kPointComma, "-0.063", "-0.063"},
    {"just_below_a_tie_by_its_binary_value", 0.0004999999999999999, &kPointComma, "0.000", "0.000"},
    {"above_a_tie_by_its_binary_value", 0.0005, &kPointComma, "0.001", "0.001"},
    {"negative_rounding_to_zero_has_no_sign", -0.0004, &kPointComma, "0.000", "0.000"},
    {"negative_zero", -0.0, &kPointComma, "0.000", "0.000"},
    {"grouped_in_every_thousand", 1234567.0625, &kCommaPoint, "1.234.567,063", "1,2346E6"},
    {"narrow_space_grouping", 1234.5, &kNarrowSpace, "1\u202F234,500", "1\u202F234,500"},
    {"no_grouping", 1234.5, &kNoGrouping, "1234.500", "1234.500"},
    {"result_rule_two_decimals_tie", 100.125, &kPointComma, "100.125", "100.130"},
    {"result_rule_carries_into_exponent_form", 99999.5, &kPointComma, "99,999.500", "1E5"},
    {"result_rule_below_the_carry", 99999.4, &kPointComma, "99,999.400", "99,999.000"},
    {"result_rule_five_significant", 123456.0, &kPointComma, "123,456.000", "1.2346E5"},
    {"largest_fixed", 999999999999999.875, &kPointComma, "999,999,999,999,999.875", "1E15"},
    {"exponent_form_from_1e15", 1e15, &kPointComma, "1E15", "1E15"},
    {"exponent_tie_away_from_zero", 1000050000000000.0, &kCommaPoint, "1,0001E15", "1,0001E15"},
    {"negative_exponent_form", -2.4283359705420498e+85, &kPointComma, "-2.4283E85", "-2.4283E85"},
    {"largest_double", std::numeric_limits<double>::max(), &kPointComma, "1.7977E308", "1.7977E308"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), &kPointComma, "0.000", "0.000"},
    {"exponent_form_keeps_a_point_without_decimal_separator", 2.5e20, &kNoDecimal, "2.5E20", "2.5E20"},
};

class FigureTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureTest, Writes)
{
    std::string text = "x";
    AppendFigure(text, GetParam().value, *GetParam().separators);
    EXPECT_EQ(text, std::string("x") + GetParam().figure);
    text = "x";
    AppendResultFigure(text, GetParam().value, *GetParam().separators);
    EXPECT_EQ(text, std::string("x") + GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureTest, testing::ValuesIn(kFigureCases), wirecalc::test::CaseName{});

// The reference: the exact decimal expansion of a double, rounded half up
// digit by digit.
struct Expansion {
    std::string whole;     // without leading zeros, "0" below 1
    std::string fraction;  // all the fraction's digits
};

Expansion ExactExpansion(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const std::string text = test::ExactDecimal(m, (biased == 0 ? 1 : biased) - 1075);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return {text, ""};
    return {text.substr(0, point), text.substr(point + 1)};
}

// One more in the last place of a digit string.
std::string Increment(std::string digits)
{
    for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
        if (*c != '9') {
            ++*c;
            return digits;
        }
        *c = '0';
    }
    return "1" + digits;
}

std::string StripLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string Grouped(const std::string& whole, const std::string& thousands)
{
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += thousands;
        text += whole[i];
    }
    return text;
}

// |value| rounded half up to `places` decimals, written with three decimals.
std::string ReferenceFixed(double value, int places, const LocaleSeparators& separators)
{
    Expansion exact = ExactExpansion(std::fabs(value));
    exact.fraction.append(4, '0');
    std::string digits = exact.whole + exact.fraction.substr(0, static_cast<std::size_t>(places));
    if (exact.fraction[static_cast<std::size_t>(places)] >= '5')
        digits = Increment(digits);
    digits = StripLeadingZeros(digits + std::string(static_cast<std::size_t>(3 - places), '0'));
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - 3);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return std::string(std::signbit(value) && !zero ? "-" : "") + Grouped(whole, separators.thousands) +
        separators.decimal + digits.substr(digits.size() - 3);
}

// Five significant digits of |value| (at least 1), half up, in exponent form.
std::string ReferenceExponent(double value, const LocaleSeparators& separators)
{
    const Expansion exact = ExactExpansion(std::fabs(value));
    std::string all = exact.whole + exact.fraction + "000000";
    int exponent = static_cast<int>(exact.whole.size()) - 1;
    std::string digits = all.substr(0, 5);
    if (all[5] >= '5')
        digits = Increment(digits);
    if (digits.size() == 6) {
        digits.pop_back();
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = std::signbit(value) ? "-" : "";
    text += digits[0];
    if (digits.size() > 1)
        text += (separators.decimal.empty() ? "." : separators.decimal) + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

std::string ReferenceFigure(double value, const LocaleSeparators& separators)
{
    if (std::fabs(value) >= 1e15)
        return ReferenceExponent(value, separators);
    return ReferenceFixed(value, 3, separators);
}

std::string ReferenceResultFigure(double value, const LocaleSeparators& separators)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 100000)
        return ReferenceExponent(value, separators);
    const std::string whole = ExactExpansion(magnitude).whole;
    const int places = whole.size() <= 2 ? 3 : 5 - static_cast<int>(whole.size());
    const std::string fixed = ReferenceFixed(value, places, kNoGrouping);
    if (fixed.find("100000.") != std::string::npos)
        return std::string(std::signbit(value) ? "-" : "") + "1E5";
    return ReferenceFixed(value, places, separators);
}

// Doubles of every kind: any bit pattern, decimal magnitudes across the
// fixed and the exponent forms, and exact ties of each rounding.
double RandomValue(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double sign = random() % 2 == 0 ? 1.0 : -1.0;
    switch (kind(random)) {
    case 0: {
        const double any = std::bit_cast<double>(random());
        return std::isfinite(any) ? any : 1.0;
    }
    case 1:
        return sign * std::pow(10.0, -6.0 + 26.0 * unit(random));
    case 2:  // ties at three decimals: odd sixteenths
        return sign * static_cast<double>(2 * (random() % (std::uint64_t{1} << 40)) + 1) / 16;
    case 3:  // ties at two decimals from 100 up: odd eighths
        return sign * (100.0 + static_cast<double>(2 * (random() % 400000) + 1) / 8);
    case 4: {  // ties at five significant digits, 1E5 .. 1E20
        const int unitPower = static_cast<int>(random() % 16);
        const double n = static_cast<double>(10000 + random() % 90000);
        return sign * (2 * n + 1) * 5 * std::pow(10.0, unitPower);
    }
    default:
        return sign * static_cast<double>(random() % 100000000) / 1000;
    }
}

TEST(FigureReferenceTest, RandomValuesMatchTheExactRounding)
{
    std::mt19937_64 random(17);
    const LocaleSeparators* const separatorSets[] = {&kPointComma, &kCommaPoint};
    int exponentForms = 0;
    int ties = 0;
    for (int round = 0; round < 100000; ++round) {
        const double value = RandomValue(random);
        const LocaleSeparators& separators = *separatorSets[round % 2];
        std::string figure;
        AppendFigure(figure, value, separators);
        ASSERT_EQ(figure, ReferenceFigure(value, separators)) << std::hexfloat << value;
        std::string result;
        AppendResultFigure(result, value, separators);
        ASSERT_EQ(result, ReferenceResultFigure(value, separators)) << std::hexfloat << value;
        exponentForms += figure.find('E') != std::string::npos ? 1 : 0;
        ties += std::fmod(std::fabs(value) * 16, 2) == 1 ? 1 : 0;
    }
    // The draw reached both forms and the ties.
    EXPECT_GT(exponentForms, 10000);
    EXPECT_GT(ties, 10000);
}

struct ShortestCase {
    const char* name;
    float value;
    const char* text;
};

void PrintTo(const ShortestCase& c, std::ostream* os)
{
    *os << c.name;
}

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
    AppendShortest(text, GetParam().value);
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortestFloatTest, testing::ValuesIn(kShortestCases), wirecalc::test::CaseName{});

// strtof and strtod, apart from the code under test, read every text back to the same bits.
TEST(ShortestTest, RandomPatternsReadBack)
{
    std::mt19937_64 random(7);
    for (int round = 0; round < 200000; ++round) {
        const auto bits = random();
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(single)) {
            std::string text;
            AppendShortest(text, single);
            ASSERT_EQ(
                std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)), std::bit_cast<std::uint32_t>(single))
                << text;
        }
        const double wide = std::bit_cast<double>(bits);
        if (std::isfinite(wide)) {
            std::string text;
            AppendShortest(text, wide);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)), bits) << text;
        }
    }
}

}  // namespace
}  // namespace wirecalc::report
