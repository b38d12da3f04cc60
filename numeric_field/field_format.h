// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a numeric field writes its number: the editing pattern while it has the
// focus, its display format without it.
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/locale_separators.h"

namespace wirecalc {

// A format made of digit placeholders: "0" a digit always written, "#" a
// decimal written only when it is not a trailing zero, "," anywhere before
// the point for grouping by thousands, "." the decimal point. Other
// characters have no meaning here and are skipped.
struct NumberPattern {
    int integerDigits = 0;  // "0"s before the point: the fewest integer digits
    int minDecimals = 0;    // "0"s after the point
    int maxDecimals = 0;    // all placeholders after the point
    bool grouping = false;
    friend bool operator==(const NumberPattern&, const NumberPattern&) = default;
};

// Example: ParseNumberPattern(",0.##") == {1, 0, 2, true}.
NumberPattern ParseNumberPattern(std::string_view format);

// The editing pattern of a field with `decimalPlaces` places: "0.##" for two.
NumberPattern EditingPattern(int decimalPlaces);

// Writes `value` by `pattern` from its decimal image (its exact value rounded
// to the 18 significant digits that any decimal text keeps in extended),
// rounded half away from zero, with a minus sign only when the rounded number
// is not zero: 0.0005 gives "0.001" with three places.
// Magnitudes of 1E18 and more are written in scientific form with up to 15
// significant digits instead ("1.5E20"); infinities and NaN as "INF", "-INF"
// and "NAN". Example: FormatFieldNumber(1234.565L, ParseNumberPattern(",0.##"),
// {".", ","}) == "1,234.57".
std::string FormatFieldNumber(Extended value, const NumberPattern& pattern, const LocaleSeparators& separators);

}  // namespace wirecalc
