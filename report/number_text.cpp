// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/decimal_rounding.h"
#include "calc/number_layout.h"

namespace wirecalc::report {
namespace {

// Appends numbers as text to a string the caller owns, leaving what it already holds. AppendFigure
// rounds in integers taken from the binary magnitude, with the sign kept apart, and the other
// functions pass the value to the shared result format or to std::to_chars.
constexpr std::uint64_t kExponentFormFrom = 1000000000000000;  // 1E15
constexpr int kSignificantDigits = 5;
constexpr int kDecimals = 3;

}  // namespace

void AppendFigure(std::string& text, double value, const LocaleSeparators& separators)
{
    if (AppendNonFinite(text, value))
        return;
    const bool negative = std::signbit(value);
    const BinaryMagnitude magnitude = MagnitudeOf(value);
    const std::uint64_t twiceThousandths = DoubledUnits(magnitude, -kDecimals);
    // The count is in half thousandths, 2000 to the unit, so the limit is tested on whole units
    // before rounding.
    if (twiceThousandths / 2000 >= kExponentFormFrom) {
        AppendExponentForm(
            text, negative, RoundToSignificant(magnitude, kSignificantDigits), ExponentPoint(separators));
        return;
    }
    // Adding one before halving rounds a half up in magnitude: 0.0625 is 125 halves, (125 + 1) / 2
    // = 63, so 0.063.
    AppendFixedForm(text, negative, {(twiceThousandths + 1) / 2, -kDecimals}, {kDecimals, 1, true}, separators);
}

void AppendLineResult(std::string& text, double value, bool windowValue, const LocaleSeparators& separators)
{
    // Both arms of the conditional become double, so windowValue narrows the precision of the
    // number passed on, not its type.
    AppendResultFigure(text, windowValue ? static_cast<float>(value) : value, separators);
}

void AppendShortest(std::string& text, float value)
{
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendShortest(std::string& text, double value)
{
    // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so
    // the buffer cannot run out and ptr is the end of the text.
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace wirecalc::report
