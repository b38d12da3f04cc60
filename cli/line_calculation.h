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

#include "sizing/line_sizing.h"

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
    Temperature,
    Installation,
    Insulation,
    Ambient,
    Circuits,
    Arrangement,
    SoilResistivity,
    ProtectiveDevice,
    DeviceType,
    Reactance,
    FaultCurrent,
    FaultTime
};
inline constexpr std::size_t kInputColumnCount = 22;
inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumnNames = {"length", "voltage", "current",
    "section", "entry", "material", "conductors", "max_drop", "phases", "power_factor", "temperature", "installation",
    "insulation", "ambient", "circuits", "arrangement", "soil_resistivity", "protective_device", "device_type",
    "reactance", "fault_current", "fault_time"};
// The window's own inputs, the first columns; the others are the tool's.
inline constexpr std::size_t kWindowColumnCount = 7;

// The nominal cross-sections of IEC 60228, mm², from which a section is
// chosen, as sizing::kNominalAreas holds them.
inline constexpr std::array<std::string_view, 22> kNominalSections = {"0.5", "0.75", "1", "1.5", "2.5", "4", "6", "10",
    "16", "25", "35", "50", "70", "95", "120", "150", "185", "240", "300", "400", "500", "630"};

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

// A text that is no value of its column, or a column that does not apply.
// reason names the text: "'abc' is not a valid floating point value".
struct BadValue {
    InputColumn column;
    std::string reason;
};

// LineResults may still hold a failed design (its fault); CalculationFailed
// says why Calculate failed or no section is enough.
using LineOutcome = std::variant<LineResults, BadValue, CalculationFailed>;

// Numbers are converted as a numeric field converts its text, normalisation
// included, with "." as the decimal separator and no digit grouping: spaces
// around are trimmed, "," is read as "." ("1,5" is 1.5), "-" is -0. A text
// of only spaces is 0 in the window's four numbers and an error in every
// other column. The tool's own numbers are then rounded to double.
// Example: {"10", "220", "10", "1", "diameter"} gives 0.44563383f,
// 4.4563384f, 215.54366f.
LineOutcome CalculateLine(const LineTexts& texts);

// Why a design failed, in a few words ("the load current is above the capacity").
std::string DesignFaultText(sizing::DesignFault fault);

}  // namespace wirecalc::cli
