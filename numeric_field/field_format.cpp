// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric_field/decimal_digits.h"

namespace wirecalc {
namespace {

constexpr Extended kScientificFrom = 1e18L;
constexpr int kScientificDigits = 15;
// The most digits any decimal text keeps through a round trip to extended.
constexpr int kImageDigits = std::numeric_limits<Extended>::digits10;

// The exact decimal expansion of a finite magnitude: its digits and how many
// of them stand before the point. Every binary fraction has a finite one.
struct ExactDigits {
    std::string digits;
    std::size_t integerCount = 0;
};

ExactDigits ExpandExactly(Extended magnitude)
{
    int places = 0;
    if (magnitude != 0.0L) {
        int exponent = 0;
        const Extended fraction = std::frexp(magnitude, &exponent);
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        places = std::max(0, 64 - exponent - std::countr_zero(significand));
    }
    std::string text(std::size_t(places) + 4950, '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, places);
    text.resize(std::size_t(written.ptr - text.data()));
    ExactDigits exact;
    const std::size_t point = text.find('.');
    exact.integerCount = point == std::string::npos ? text.size() : point;
    if (point != std::string::npos)
        text.erase(point, 1);
    exact.digits = std::move(text);
    return exact;
}

// Keeps the first `keep` digits, rounding half away from zero: the digits
// are exact, so a first dropped digit of 5 or more means at least one half.
// A carry out of the first digit adds a leading "1".
void RoundDigits(ExactDigits& number, std::size_t keep)
{
    if (number.digits.size() <= keep)
        return;
    const bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (up && AddUnitInLastPlace(number.digits))
        ++number.integerCount;
}

// The number as the user wrote it: its exact expansion rounded half away
// from zero to kImageDigits significant digits. Rounding that image, not the
// expansion, takes 0.0005 to 0.001 although the nearest extended number lies
// just below the half.
ExactDigits DecimalImage(Extended magnitude)
{
    ExactDigits number = ExpandExactly(magnitude);
    const std::size_t leadingZeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
    RoundDigits(number, leadingZeros + kImageDigits);
    return number;
}

std::string Grouped(std::string_view integer, const std::string& separator)
{
    std::string result;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i != 0 && (integer.size() - i) % 3 == 0)
            result += separator;
        result += integer[i];
    }
    return result;
}

std::string Scientific(Extended magnitude, const LocaleSeparators& separators)
{
    ExactDigits number = DecimalImage(magnitude);
    RoundDigits(number, kScientificDigits);
    std::string mantissa = number.digits.substr(0, kScientificDigits);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    std::string text(1, mantissa[0]);
    if (mantissa.size() > 1)
        text += separators.decimal + mantissa.substr(1);
    return text + "E" + std::to_string(number.integerCount - 1);
}

std::string Fixed(Extended magnitude, const NumberPattern& pattern, const LocaleSeparators& separators)
{
    ExactDigits number = DecimalImage(magnitude);
    RoundDigits(number, number.integerCount + std::size_t(pattern.maxDecimals));
    std::string integer = number.digits.substr(0, number.integerCount);
    std::string decimals = number.digits.substr(number.integerCount);
    decimals.resize(std::size_t(pattern.maxDecimals), '0');
    const std::size_t lastKept = decimals.find_last_not_of('0');
    decimals.resize(std::max(std::size_t(pattern.minDecimals), lastKept == std::string::npos ? 0 : lastKept + 1));

    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.size() < std::size_t(pattern.integerDigits))
        integer.insert(0, std::size_t(pattern.integerDigits) - integer.size(), '0');

    std::string text = pattern.grouping ? Grouped(integer, separators.thousands) : integer;
    if (!decimals.empty())
        text += separators.decimal + decimals;
    return text;
}

}  // namespace

NumberPattern ParseNumberPattern(std::string_view format)
{
    NumberPattern pattern;
    bool afterPoint = false;
    for (char c : format) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            pattern.grouping = pattern.grouping || !afterPoint;
        } else if (c == '0' && !afterPoint) {
            ++pattern.integerDigits;
        } else if ((c == '0' || c == '#') && afterPoint) {
            pattern.minDecimals = c == '0' ? pattern.maxDecimals + 1 : pattern.minDecimals;
            ++pattern.maxDecimals;
        }
    }
    return pattern;
}

NumberPattern EditingPattern(int decimalPlaces)
{
    return NumberPattern{1, 0, std::max(decimalPlaces, 0), false};
}

std::string FormatFieldNumber(Extended value, const NumberPattern& pattern, const LocaleSeparators& separators)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const Extended magnitude = std::fabs(value);
    const std::string text =
        magnitude >= kScientificFrom ? Scientific(magnitude, separators) : Fixed(magnitude, pattern, separators);
    const bool roundsToZero = text.find_first_of("123456789") == std::string::npos;
    return std::signbit(value) && !roundsToZero ? "-" + text : text;
}

}  // namespace wirecalc
