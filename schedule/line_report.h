// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a completed line's results, assembled once for both modes:
// the batch writes them as cells, a single calculation as labelled lines.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/locale_separators.h"
#include "report/number_text.h"
#include "schedule/line_calculation.h"

namespace wirecalc::schedule {

using report::AppendFigure;
using report::AppendLineResult;
using report::AppendShortest;

// The results in the fixed order of the batch output, by their column names.
enum class ResultField : std::size_t {
    LoadCurrent,
    ChosenSection,
    ChosenDiameter,
    LimitedBy,
    CapacityRule,
    TableCapacity,
    AmbientFactor,
    GroupingFactor,
    SoilFactor,
    Capacity,
    CapacityUse,
    DeviceI2,
    ShortCircuitMinimum,
    K,
    Resistance,
    Drop,
    LoadVoltage,
    DropPercent,
    PowerLoss,
    ConductorTemperature,
    Resistance20C,
    NotChecked,
    ChosenParallel,
    PeSection,
    LoopImpedance,
    MaxLoopImpedance,
    OperatingCurrent,
    RequiredTime,
    MaxLength,
    TouchVoltage,
    ResistanceExact,
    DropExact,
    LoadVoltageExact
};
inline constexpr std::size_t kResultFieldCount = 33;
inline constexpr std::array<std::string_view, kResultFieldCount> kResultFieldNames = {"load_current", "chosen_section",
    "chosen_diameter", "limited_by", "capacity_rule", "table_capacity", "ambient_factor", "grouping_factor",
    "soil_factor", "capacity", "capacity_use", "device_i2", "short_circuit_minimum", "k", "resistance", "drop",
    "load_voltage", "drop_percent", "power_loss", "conductor_temperature", "resistance_20c", "not_checked",
    "chosen_parallel", "pe_section", "loop_impedance", "max_loop_impedance", "operating_current", "required_time",
    "max_length", "touch_voltage", "resistance_exact", "drop_exact", "load_voltage_exact"};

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

// The load current the line was computed with (the one a power gives); the
// window's format for its own resistance and, on its own values, drop
// and load voltage, the same rule on a real cable's doubles; the tool's one
// figure style for every other number; the criteria that decided a chosen
// section as "drop", "capacity", "short_circuit" and "disconnection" joined
// by "+", or "minimum"; the checks not made as their columns joined by
// spaces; the cables chosen in parallel as a whole number; the fault loop's
// figures where Ia is known, the touch voltage in TT with an RCD.
void AssembleResults(const LineResults& results, const ReportSettings& settings, ResultTexts& out);

}  // namespace wirecalc::schedule
