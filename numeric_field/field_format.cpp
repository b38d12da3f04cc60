// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/decimal_rounding.h"
#include "calc/number_layout.h"

namespace wirecalc {
namespace {

constexpr Extended kScientificFrom = 1e18L;
constexpr int kScientificDigits = 15;
// The most digits any decimal text keeps through a round trip to extended.
constexpr int kImageDigits = std::numeric_limits<Extended>::digits10;

// The number as the user wrote it: its exact value rounded half away from
// zero to kImageDigits significant digits. Rounding that image, not the
// exact value, takes 0.0005 to 0.001 although the nearest extended number
// lies just below the half.
DecimalNumber DecimalImage(Extended magnitude)
{
    const BinaryMagnitude exact = MagnitudeOf(magnitude);
    return exact.m == 0 ? DecimalNumber{} : RoundToSignificant(exact, kImageDigits);
}

void AppendFixed(std::string& text, bool negative, DecimalNumber image, const NumberPattern& pattern,
    const LocaleSeparators& separators)
{
    DecimalNumber rounded = RoundToUnit(image, -pattern.maxDecimals);
    if (rounded.n == 0)
        rounded.exponent = 0;
    while (rounded.exponent < 0 && rounded.n % 10 == 0) {
        rounded.n /= 10;
        ++rounded.exponent;
    }
    const int decimals = std::max(pattern.minDecimals, -std::min(rounded.exponent, 0));
    AppendFixedForm(text, negative, rounded, {decimals, pattern.integerDigits, pattern.grouping}, separators);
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
    std::string text;
    if (AppendNonFinite(text, value))
        return text;
    const bool negative = std::signbit(value);
    const DecimalNumber image = DecimalImage(value);
    if (std::fabs(value) >= kScientificFrom) {
        AppendExponentForm(
            text, negative, RoundToUnit(image, image.exponent + kImageDigits - kScientificDigits), separators.decimal);
    } else {
        AppendFixed(text, negative, image, pattern, separators);
    }
    return text;
}

}  // namespace wirecalc
