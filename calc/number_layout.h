// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of number texts: a rounded decimal number in fixed or
// exponent form, with the user's separators.
#include <cmath>
#include <string>
#include <string_view>

#include "calc/decimal_rounding.h"
#include "calc/locale_separators.h"

namespace wirecalc {

struct FixedLayout {
    int decimals = 0;          // digits after the decimal separator
    int minIntegerDigits = 1;  // leading zeros fill the whole part up to this many
    bool grouping = true;      // the thousands separator between groups of three
};

// Appends `value` as "-12,345.678"; its last digit must lie within the
// layout's decimals. No minus sign on zero.
// Example: {12345678, -3} with {3, 1, true} and {".", ","} adds "12,345.678".
void AppendFixedForm(std::string& text, bool negative, DecimalNumber value, const FixedLayout& layout,
    const LocaleSeparators& separators);

// Appends a value that is not zero as "-1.2346E5": its first digit, `point`
// and the other digits without trailing zeros, "E" and the exponent.
// Example: {123460, 0} with "," adds "1,2346E5".
void AppendExponentForm(std::string& text, bool negative, DecimalNumber value, std::string_view point);

// The point of the results' exponent form: the decimal separator, or "."
// when that is empty, since "12346E5" would read as another number.
std::string_view ExponentPoint(const LocaleSeparators& separators);

// Appends "NAN", "INF" or "-INF" for what is no number; false, appending
// nothing, for a finite value.
template<typename Value> bool AppendNonFinite(std::string& text, Value value)
{
    if (std::isnan(value)) {
        text.append("NAN");
    } else if (std::isinf(value)) {
        text.append(value < 0 ? "-INF" : "INF");
    } else {
        return false;
    }
    return true;
}

}  // namespace wirecalc
