// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number texts beyond the window's own results, as wirecalc-cli and the
// design report write them: every other figure for a person, the
// three-phase results, and the exact values.
#include <string>

#include "calc/format_result.h"
#include "calc/locale_separators.h"

namespace wirecalc::report {

// The one style of the tool's figures: three decimals, thousands grouped,
// rounded half away from zero from the value's exact binary value; from 1E15
// on five significant digits in the window's exponent form ("2.4283E85").
// No minus sign on what rounds to zero.
// Example: AppendFigure(s, 1234567.0625, {",", "."}) adds "1.234.567,063".
void AppendFigure(std::string& text, double value, const LocaleSeparators& separators);

// A line's drop or load voltage: the window's own format for its 32-bit
// values (windowValue: the value is a float), else the same rule on the
// double (AppendResultFigure).
void AppendLineResult(std::string& text, double value, bool windowValue, const LocaleSeparators& separators);

// The shortest decimal text that reads back to the same value, sign of zero
// included. Example: AppendShortest(s, 0.35f) adds "0.35".
void AppendShortest(std::string& text, float value);
void AppendShortest(std::string& text, double value);

}  // namespace wirecalc::report
