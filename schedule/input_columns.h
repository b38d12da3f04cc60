// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a line is given by: a table's columns, the tool's options.
#include <array>
#include <cstddef>
#include <string_view>

namespace wirecalc::schedule {

// The input columns, in the fixed order of the batch output.
enum class InputColumn : std::size_t {
    // The value of a column is its index into kInputColumnNames and into a line's texts.
    // RefusalError also casts a FormNumber straight to a column, so the form's numbers must keep
    // the same indexes here as in their own enum.
    Length,
    Voltage,
    Current,
    Section,
    Entry,
    Material,
    Conductors,
    MaxDrop,
    Phases,
    Power,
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
    FaultTime,
    Earthing,
    Circuit,
    Curve,
    DisconnectionCurrent,
    DisconnectionTime,
    Rcd,
    EarthElectrodeResistance,
    EarthLoopImpedance,
    VoltageFactor,
    ProtectiveConductor,
    LetThrough,
    Parallel,
    MaxParallel,
    MaxSection
};
// One more than the last column, MaxSection. It sizes the names here and the rows of
// line_calculation.cpp, so a new column raises it too.
inline constexpr std::size_t kInputColumnCount = 37;
// Entry i names the column of value i. One name too many does not compile, but one too few does
// and leaves the last name empty.
inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumnNames = {"length", "voltage", "current",
    "section", "entry", "material", "conductors", "max_drop", "phases", "power", "power_factor", "temperature",
    "installation", "insulation", "ambient", "circuits", "arrangement", "soil_resistivity", "protective_device",
    "device_type", "reactance", "fault_current", "fault_time", "earthing", "circuit", "curve", "disconnection_current",
    "disconnection_time", "rcd", "earth_electrode_resistance", "earth_loop_impedance", "voltage_factor",
    "protective_conductor", "let_through", "parallel", "max_parallel", "max_section"};

}  // namespace wirecalc::schedule
