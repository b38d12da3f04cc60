// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a line is given by: a table's columns, the tool's options.
#include <array>
#include <cstddef>
#include <string_view>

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

}  // namespace wirecalc::cli
