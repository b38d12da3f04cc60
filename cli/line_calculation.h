// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calculation of wirecalc-cli: the input texts (a CSV row's cells or the
// option values) go through the window's stores and Calculate; a three-phase
// line, a conductor temperature and the choice of a section build on those
// same steps.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wirecalc::cli {

// The input columns, in the fixed order of the batch output.
enum class InputColumn : std::size_t {
    Length,
    Voltage,
    Current,
    Section,
    Entry,
    Material,
    Conductors,
    MaxDrop,
    Phases,
    PowerFactor,
    Temperature
};
inline constexpr std::size_t kInputColumnCount = 11;
inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumnNames = {"length", "voltage", "current",
    "section", "entry", "material", "conductors", "max_drop", "phases", "power_factor", "temperature"};
// The window's own inputs, the first columns; the others are the tool's.
inline constexpr std::size_t kWindowColumnCount = 7;

// The nominal cross-sections of IEC 60228, mm², from which --max-drop chooses.
inline constexpr std::array<std::string_view, 22> kNominalSections = {"0.5", "0.75", "1", "1.5", "2.5", "4", "6", "10",
    "16", "25", "35", "50", "70", "95", "120", "150", "185", "240", "300", "400", "500", "630"};

// The area of kNominalSections[index], mm².
double NominalArea(std::size_t index);

// The texts of one line by InputColumn; an empty text takes the window's
// start value or choice (StartTextOf), or leaves the tool's option out.
using LineTexts = std::array<std::string_view, kInputColumnCount>;

// The window's start value or choice in a window column, as this tool spells
// it; empty for the tool's own columns. Example: StartTextOf(InputColumn::Current) == "0.01".
std::string_view StartTextOf(InputColumn column);

// A completed calculation. On one phase the three results are the window's
// 32-bit values; on three phases the resistance is the window's of one
// conductor, and drop and load voltage are doubles computed from it.
struct LineResults {
    float resistance = 0.0f;
    double drop = 0.0;
    double loadVoltage = 0.0;
    float supplyVoltage = 0.0f;
    float loadCurrent = 0.0f;
    int phases = 1;
    // With a maximum drop: the index of the chosen section in
    // kNominalSections, and the drop of the next smaller one when it has one
    // that could be computed.
    std::optional<std::size_t> chosenSection = std::nullopt;
    std::optional<double> smallerDrop = std::nullopt;
};

// A text that is no value of its column, or a column that does not apply.
// reason names the text: "'abc' is not a valid floating point value".
struct BadValue {
    InputColumn column;
    std::string reason;
};

// Calculate failed, or no section keeps the drop within the maximum; message
// says why ("Floating point overflow").
struct CalculationFailed {
    std::string message;
};

using LineOutcome = std::variant<LineResults, BadValue, CalculationFailed>;

// Numbers are converted as a numeric field converts its text, normalisation
// included, with "." as the decimal separator and no digit grouping: spaces
// around are trimmed, "," is read as "." ("1,5" is 1.5), "-" is -0 and a text
// of only spaces is 0. The tool's own numbers (maximum drop, power factor,
// temperature) are then rounded to double. Example: {"10", "220", "10", "1",
// "diameter"} gives 0.44563383f, 4.4563384f, 215.54366f.
LineOutcome CalculateLine(const LineTexts& texts);

// 100 × drop ÷ supply voltage in double, from left to right; empty when the
// supply voltage is zero.
std::optional<double> DropPercent(const LineResults& results);

// On one phase drop × current in double, which holds the product of two
// floats exactly; on three phases 3 × current × current × resistance.
double PowerLoss(const LineResults& results);

// The diameter of a round wire of the given area: √(4 × area ÷ π) in double.
double RoundWireDiameter(double area);

}  // namespace wirecalc::cli
