// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a completed line's results, assembled once for both modes:
// the batch writes them as cells, a single calculation as labelled lines.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/locale_separators.h"
#include "cli/line_calculation.h"

namespace wirecalc::cli {

// The results in the fixed order of the batch output, by their column names.
enum class ResultField : std::size_t {
    ChosenSection,
    ChosenDiameter,
    LimitedBy,
    Capacity,
    CapacityUse,
    Resistance,
    Drop,
    LoadVoltage,
    DropPercent,
    PowerLoss,
    ConductorTemperature,
    ResistanceExact,
    DropExact,
    LoadVoltageExact
};
inline constexpr std::size_t kResultFieldCount = 14;
inline constexpr std::array<std::string_view, kResultFieldCount> kResultFieldNames = {"chosen_section",
    "chosen_diameter", "limited_by", "capacity", "capacity_use", "resistance", "drop", "load_voltage", "drop_percent",
    "power_loss", "conductor_temperature", "resistance_exact", "drop_exact", "load_voltage_exact"};

// One text per field, empty where the line has no such result; reused
// from line to line.
struct ResultTexts {
    std::array<std::string, kResultFieldCount> texts;

    const std::string& operator[](ResultField field) const { return texts[static_cast<std::size_t>(field)]; }
};

struct ReportSettings {
    LocaleSeparators separators;
    bool exact = false;          // the exact fields too
    bool diameterEntry = false;  // a chosen section gets its round wire's diameter
    char exactPoint = '.';       // the decimal point of the exact fields
};

// The window's format for resistance and, on its own values, drop and load
// voltage; the tool's one figure style for every other number; the
// criteria that decided a chosen section as "drop", "capacity" and
// "short_circuit" joined by "+", or "minimum".
void AssembleResults(const LineResults& results, const ReportSettings& settings, ResultTexts& out);

}  // namespace wirecalc::cli
