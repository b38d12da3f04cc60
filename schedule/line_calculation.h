// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calculation of wirecalc-cli from its texts (a CSV row's cells or the
// option values): they are read as the window's fields and the tool's
// options read them, and the sizing layer computes the line.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "schedule/input_error.h"
#include "sizing/line_sizing.h"

namespace wirecalc::schedule {

using sizing::CalculationFailed;
using sizing::DropPercent;
using sizing::LineResults;
using sizing::NominalArea;
using sizing::PowerLoss;
using sizing::RoundWireDiameter;

// The texts of one line by InputColumn; an empty text takes the window's
// start value or choice (StartTextOf), or leaves the tool's option out.
using LineTexts = std::array<std::string_view, kInputColumnCount>;

// The window's start value or choice in a window column, as this tool spells
// it; empty for the tool's own columns. Example: StartTextOf(InputColumn::Current) == "0.01".
std::string_view StartTextOf(InputColumn column);

// LineResults may still hold a failed design (sizing::Sound); a ValueError
// names the column whose text is no value of it, that does not apply, or
// that a check needs ("'abc' is not a valid floating point value");
// CalculationFailed says why Calculate failed or no section is enough.
using LineOutcome = std::variant<LineResults, ValueError, CalculationFailed>;

// Numbers are converted as a numeric field converts its text, normalisation
// included, with "." as the decimal separator and no digit grouping: spaces
// around are trimmed, "," is read as "." ("1,5" is 1.5), "-" is -0. A text
// of only spaces is 0 in the window's four numbers and an error in every
// other column. The tool's own numbers are then rounded to double.
// Example: {"10", "220", "10", "1", "diameter"} gives 0.44563383f,
// 4.4563384f, 215.54366f.
LineOutcome CalculateLine(const LineTexts& texts);

}  // namespace wirecalc::schedule
