// SPDX-License-Identifier: GPL-3.0-or-later
// The one number writer on its own: every place of the fixed form with each
// kind of separator (none, one byte, several bytes), leading and trailing
// zeros, a last digit above the units, values their layout does not fit,
// and the exponent form's point and exponents. Expected texts written out by
// hand.
#include "calc/number_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace wirecalc {
namespace {

// Checks the fixed form and the exponent form of a number held as an integer n and a decimal
// exponent, so that {11650, -3} stands for 11.650. The fixed form is checked twice: against a
// table of texts, and on 200,000 random numbers against PlainFixedForm, a second and simpler way
// to build the same text. The separator sets declared here serve both checks. A layout is given as
// its decimals, its least count of whole digits, and whether to group.
const LocaleSeparators kEnglish{".", ","};
const LocaleSeparators kRussian{",", "\u00A0"};  // two bytes
const LocaleSeparators kNarrow{",", "\u202F"};   // three bytes
const LocaleSeparators kNothing{"", ""};

TEST(AppendFixedForm, WritesEveryPlace)
{
    const struct {
        const char* name;
        bool negative;
        DecimalNumber value;
        FixedLayout layout;
        const LocaleSeparators& separators;
        const char* text;
    } rows[] = {
        {"three decimals", false, {11650, -3}, {3, 1, true}, kEnglish, "11.650"},
        {"grouped", false, {12345678, -3}, {3, 1, true}, kEnglish, "12,345.678"},
        {"groups of every length", false, {1234567890123456789, -3}, {3, 1, true}, kEnglish,
            "1,234,567,890,123,456.789"},
        {"a full first group", false, {123456789, 0}, {0, 1, true}, kEnglish, "123,456,789"},
        {"zeros below the digits", false, {7, 0}, {2, 1, true}, kEnglish, "7.00"},
        {"zeros above the digits", false, {123, -5}, {5, 1, true}, kEnglish, "0.00123"},
        {"zero", false, {0, 0}, {3, 1, true}, kEnglish, "0.000"},
        {"no minus on zero", true, {0, -3}, {3, 1, true}, kEnglish, "0.000"},
        {"minus", true, {1234500, -3}, {3, 1, true}, kEnglish, "-1,234.500"},
        {"no whole digit asked for", false, {5, -1}, {2, 0, false}, kEnglish, ".50"},
        {"whole digits filled", false, {5, -3}, {3, 4, false}, kEnglish, "0000.005"},
        {"filled and grouped", false, {5, -3}, {3, 4, true}, kEnglish, "0,000.005"},
        {"no decimals", false, {42, 0}, {0, 1, true}, kEnglish, "42"},
        {"last digit above the units", false, {124, 2}, {0, 1, true}, kEnglish, "12,400"},
        {"last digit inside a group", false, {100000000000000000, 1}, {2, 1, true}, kEnglish,
            "1,000,000,000,000,000,000.00"},
        {"last digit at a group's start", false, {12, 3}, {1, 1, true}, kEnglish, "12,000.0"},
        {"ungrouped", false, {1234567891, -3}, {3, 1, false}, kEnglish, "1234567.891"},
        {"two-byte separator", true, {1234567891, -3}, {3, 1, true}, kRussian, "-1\u00A0234\u00A0567,891"},
        {"three-byte separator", false, {1234567891, -3}, {3, 1, true}, kNarrow, "1\u202F234\u202F567,891"},
        {"empty separators", false, {1234567891, -3}, {3, 1, true}, kNothing, "1234567891"},
        // Values and layouts that do not match: every digit still shows, in
        // the room it needs.
        {"digits below the decimals", false, {12345, -5}, {3, 1, true}, kEnglish, "0.12345"},
        {"digits below no decimals", true, {5, -3}, {0, 1, true}, kEnglish, "-0.005"},
        {"far below the decimals", false, {1, -25}, {3, 1, true}, kEnglish, "0.0000000000000000000000001"},
        {"a zero above the units", false, {0, 3}, {0, 1, true}, kEnglish, "0"},
        {"a zero far above the units", true, {0, 5}, {2, 1, true}, kEnglish, "0.00"},
        {"a zero below the decimals", false, {0, -5}, {3, 1, true}, kEnglish, "0.000"},
        {"fewer than no whole digits", false, {5, -3}, {3, -2, false}, kEnglish, ".005"},
        {"fewer than no decimals", false, {42, 0}, {-2, 1, true}, kEnglish, "42"},
    };
    for (const auto& row : rows) {
        // The "<" stands in the string before the call, so a writer that cleared or replaced the
        // string would fail here.
        std::string text = "<";
        AppendFixedForm(text, row.negative, row.value, row.layout, row.separators);
        EXPECT_EQ(text, std::string("<") + row.text) << row.name;
    }
}

TEST(AppendFixedForm, RefusesMorePlacesThanAnIntCounts)
{
    std::string text = "<";
    // One digit with 2,147,483,647 zeros after it takes 2,147,483,648 places, one more than an int
    // counts. The string is compared afterwards to show that the call throws before it appends
    // anything.
    EXPECT_THROW(
        AppendFixedForm(text, false, {1, std::numeric_limits<int>::max()}, {0, 1, true}, kEnglish), std::length_error);
    EXPECT_EQ(text, "<");
}

// The fixed form built the plain way, from n's decimal digits and string
// operations, for the random check below: n's digits down to its last place,
// then zeros down to the layout's decimals; a zero has no digits.
std::string PlainFixedForm(
    bool negative, DecimalNumber value, const FixedLayout& layout, const LocaleSeparators& separators)
{
    std::string places = value.n == 0 ? "" : std::to_string(value.n);
    int last = value.n == 0 ? 0 : value.exponent;
    // A last digit above the units is brought down to them: {124, 2} becomes "12400" with last 0.
    // From here on last is 0 or below, and -last is the number of decimals the digits take up.
    if (last > 0) {
        places.append(static_cast<std::size_t>(last), '0');
        last = 0;
    }
    // The digits may need more decimals than the layout gives: {12345, -5} with three decimals
    // gets max(3, 5, 0) = 5, so no digit is lost. The 0 catches a negative count in the layout.
    const int decimalCount = std::max({layout.decimals, -last, 0});
    // decimalCount is at least -last, so this count is not negative and the cast cannot wrap. {7,
    // 0} with two decimals becomes "700".
    places.append(static_cast<std::size_t>(decimalCount + last), '0');
    const auto decimals = static_cast<std::size_t>(decimalCount);
    const std::size_t wholeDigits = static_cast<std::size_t>(
        std::max(static_cast<int>(places.size()) - decimalCount, std::max(layout.minIntegerDigits, 0)));
    // Zeros go in front until both parts are full. {5, -3} with three decimals and four whole
    // digits grows from "5" to "0000005", which is then cut into "0000" and "005".
    if (places.size() < wholeDigits + decimals)
        places.insert(0, wholeDigits + decimals - places.size(), '0');
    std::string whole = places.substr(0, wholeDigits);
    // Separators go in from the right, so an insertion does not move the places still to come:
    // "1234567" is split at 4, then at 1. The test at > 3 keeps a separator from standing before
    // the first digit.
    if (layout.grouping)
        for (std::size_t at = whole.size(); at > 3; at -= 3)
            whole.insert(at - 3, separators.thousands);
    std::string text = negative && value.n != 0 ? "-" : "";
    text += whole;
    if (decimals > 0) {
        text += separators.decimal;
        text += places.substr(wholeDigits);
    }
    return text;
}

TEST(AppendFixedForm, AgreesWithThePlainWayOnRandomNumbers)
{
    const LocaleSeparators* const kinds[] = {&kEnglish, &kRussian, &kNarrow, &kNothing};
    // The seed is fixed and the engine's sequence is set by the C++ standard, so a failing number
    // comes up again on the next run.
    std::mt19937_64 random(23);
    for (int i = 0; i < 200000; ++i) {
        const int digits = static_cast<int>(random() % 20);
        // The length is drawn first, so short numbers come up as often as long ones; a plain
        // 64-bit draw would nearly always have 19 or 20 digits. Length 19 takes the whole 64-bit
        // range, and so reaches 20 digits too.
        const std::uint64_t n = digits == 0 ? 0 : random() % (digits == 19 ? ~std::uint64_t{0} : kPowersOfTen[digits]);
        // Layouts below their range too, and last digits from four places
        // below the decimals to three above the units.
        const FixedLayout layout{
            static_cast<int>(random() % 8) - 1, static_cast<int>(random() % 7) - 1, random() % 2 == 0};
        const int lowest = -std::max(layout.decimals, 0) - 4;
        // The exponent runs from lowest to 3: with two decimals lowest is -6, and the remainder by
        // 10 gives -6 to 3. The divisor is at least 8, as lowest is at most -4.
        const DecimalNumber value{n, lowest + static_cast<int>(random() % static_cast<std::uint64_t>(4 - lowest))};
        const bool negative = random() % 2 == 0;
        const LocaleSeparators& separators = *kinds[random() % 4];
        // Text already in the string stays as it was.
        std::string text = "<";
        AppendFixedForm(text, negative, value, layout, separators);
        std::string expected = "<";
        expected += PlainFixedForm(negative, value, layout, separators);
        // ASSERT stops at the first mismatch, where EXPECT could print up to 200,000 of them.
        ASSERT_EQ(text, expected) << n << "E" << value.exponent << " decimals " << layout.decimals << " digits "
                                  << layout.minIntegerDigits;
    }
}

// The exponent written is the value's exponent plus the count of digits less one. For {12, -4951}
// that is -4951 + 1 = -4950, and for {123460, 0} it is 5, the same whether the trailing zero is
// dropped before or after counting.
TEST(AppendExponentForm, WritesDigitsPointAndExponent)
{
    const struct {
        const char* name;
        bool negative;
        DecimalNumber value;
        const char* point;
        const char* text;
    } rows[] = {
        {"trailing zeros dropped", false, {123460, 0}, ",", "1,2346E5"},
        {"one digit: no point", false, {3, 0}, ".", "3E0"},
        {"one digit after its zeros", false, {100000, 0}, ".", "1E5"},
        {"negative exponent", false, {1, -7}, ".", "1E-7"},
        {"the extended format's smallest", false, {12, -4951}, ".", "1.2E-4950"},
        {"four-digit exponent", true, {118973149535723177, 4915}, ".", "-1.18973149535723177E4932"},
        {"two-byte point", false, {25, -1}, "\u066B", "2\u066B5E0"},
        {"empty point", false, {15, 19}, "", "15E20"},
        {"minus", true, {35, 0}, ".", "-3.5E1"},
    };
    for (const auto& row : rows) {
        std::string text = "<";
        AppendExponentForm(text, row.negative, row.value, row.point);
        EXPECT_EQ(text, std::string("<") + row.text) << row.name;
    }
}

}  // namespace
}  // namespace wirecalc
