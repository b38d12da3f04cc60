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

// The same with the program-wide separators.
std::string FormatResult(float value);

}  // namespace wirecalc
