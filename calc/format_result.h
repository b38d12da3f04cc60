// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "calc/locale_separators.h"

namespace wirecalc {

// The display text of one 32-bit result, from its exact value: three
// decimals below 100, five significant digits from 100 up (ties away from
// zero), grouped thousands, exponent form from 100000 on; "INF", "-INF",
// "NAN" complete the rule. UTF-8.
// Example: FormatResult(1234.5678f, {".", ","}) == "1,234.600".
std::string FormatResult(float value, const LocaleSeparators& separators);

// The same rule on a double's exact value, appended: for the results that
// are not the window's 32-bit values.
// Example: AppendResultFigure(s, 1234.56, {".", ","}) adds "1,234.600".
void AppendResultFigure(std::string& text, double value, const LocaleSeparators& separators);

}  // namespace wirecalc
