// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calculation of wirecalc-cli: seven input texts (a CSV row's cells or the
// option values) go through the window's stores and Calculate.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wirecalc::cli {

// The input columns, in the order of the CSV header.
enum class InputColumn : std::size_t { Length, Voltage, Current, Section, Entry, Material, Conductors };
inline constexpr std::size_t kInputColumnCount = 7;
inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumnNames = {
    "length", "voltage", "current", "section", "entry", "material", "conductors"};

// The texts of one line by InputColumn; an empty text takes the window's
// start value or choice (StartTextOf).
using LineTexts = std::array<std::string_view, kInputColumnCount>;

// The window's start value or choice in `column`, as this tool spells it.
// Example: StartTextOf(InputColumn::Current) == "0.01".
std::string_view StartTextOf(InputColumn column);

// A completed calculation: the three results and the two inputs that the
// derived figures use, all as CalcState holds them.
struct LineResults {
    float resistance = 0.0f;
    float drop = 0.0f;
    float loadVoltage = 0.0f;
    float supplyVoltage = 0.0f;
    float loadCurrent = 0.0f;
};

// A text that is no value of its column. reason names the text:
// "'abc' is not a valid floating point value".
struct BadValue {
    InputColumn column;
    std::string reason;
};

// Calculate failed; message is the error's own ("Floating point overflow").
struct CalculationFailed {
    std::string message;
};

using LineOutcome = std::variant<LineResults, BadValue, CalculationFailed>;

// Numbers are converted as a numeric field converts its text, normalisation
// included, with "." as the decimal separator and no digit grouping: spaces
// around are trimmed, "," is read as "." ("1,5" is 1.5), "-" is -0 and a text
// of only spaces is 0. Example: {"10", "220", "10", "1", "diameter", "", ""} gives
// 0.44563383f, 4.4563384f, 215.54366f.
LineOutcome CalculateLine(const LineTexts& texts);

// 100 × drop ÷ supply voltage in double (exact product, one rounding);
// empty when the supply voltage is zero.
std::optional<double> DropPercent(const LineResults& results);

// drop × current in double, which holds the product of two floats exactly.
double PowerLoss(const LineResults& results);

}  // namespace wirecalc::cli
