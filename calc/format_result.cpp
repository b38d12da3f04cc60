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

constexpr std::uint64_t kPowers10[] = {1, 10, 100, 1000};

// Five significant digits, but no more than three decimals.
int UnitExponent(std::uint64_t whole)
{
    return whole < 100 ? kFewestUnit : whole < 1000 ? -2 : whole < 10000 ? -1 : 0;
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
            text, negative, RoundToSignificant(magnitude, kSignificantDigits), ExponentPoint(separators));
        return;
    }
    const int unit = UnitExponent(whole);
    // floor(t / 10^j) is the doubled count of the j-th larger unit: floors nest.
    const DecimalNumber rounded{(twiceThousandths / kPowers10[unit - kFewestUnit] + 1) / 2, unit};
    // From 99999.5 the five digits carry into 100000, which the exponent form writes.
    if (unit == 0 && rounded.n == kExponentFormFrom) {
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
