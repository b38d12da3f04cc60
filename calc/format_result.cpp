// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/format_result.h"

#include <cmath>
#include <cstdint>

#include "calc/decimal_rounding.h"
#include "calc/number_layout.h"

namespace wirecalc {
namespace {

constexpr int kSignificantDigits = 5;
constexpr std::uint64_t kExponentFormFrom = 100000;
constexpr int kFewestUnit = -3;  // three decimals

// Five significant digits, but no more than three decimals: from the doubled
// thousandths t, the doubled count of a larger unit is floor(t / 10^j), as
// floors nest. Each divisor is a constant, which the compiler multiplies by.
DecimalNumber RoundedToFiveDigits(std::uint64_t twiceThousandths, std::uint64_t whole)
{
    if (whole < 100)
        return {(twiceThousandths + 1) / 2, kFewestUnit};
    if (whole < 1000)
        return {(twiceThousandths / 10 + 1) / 2, -2};
    if (whole < 10000)
        return {(twiceThousandths / 100 + 1) / 2, -1};
    return {(twiceThousandths / 1000 + 1) / 2, 0};
}

// Five significant digits of a value from 100000 up. While the doubled
// thousandths are exact (below 2^64 - 1), the doubled count of the unit
// 10^j is floor(t / 10^(j + 3)), as floors nest; above, the value's own
// rounding.
DecimalNumber FiveSignificantDigits(BinaryMagnitude magnitude, std::uint64_t twiceThousandths, std::uint64_t whole)
{
    if (twiceThousandths == ~std::uint64_t{0})
        return RoundToSignificant(magnitude, kSignificantDigits);
    const int unit = DigitCount(whole) - kSignificantDigits;
    return {(twiceThousandths / kPowersOfTen[static_cast<std::size_t>(unit - kFewestUnit)] + 1) / 2, unit};
}

}  // namespace

void AppendResultFigure(std::string& text, double value, const LocaleSeparators& separators)
{
    if (AppendNonFinite(text, value))
        return;
    const bool negative = std::signbit(value);
    const BinaryMagnitude magnitude = MagnitudeOf(value);
    const std::uint64_t twiceThousandths = DoubledUnits(magnitude, kFewestUnit);
    const std::uint64_t whole = twiceThousandths / 2000;
    if (whole >= kExponentFormFrom) {
        AppendExponentForm(
            text, negative, FiveSignificantDigits(magnitude, twiceThousandths, whole), ExponentPoint(separators));
        return;
    }
    const DecimalNumber rounded = RoundedToFiveDigits(twiceThousandths, whole);
    // From 99999.5 the five digits carry into 100000, which the exponent form writes.
    if (rounded.exponent == 0 && rounded.n == kExponentFormFrom) {
        AppendExponentForm(text, negative, rounded, ExponentPoint(separators));
        return;
    }
    AppendFixedForm(text, negative, rounded, {-kFewestUnit, 1, true}, separators);
}

std::string FormatResult(float value, const LocaleSeparators& separators)
{
    std::string text;
    AppendResultFigure(text, value, separators);
    return text;
}

}  // namespace wirecalc
