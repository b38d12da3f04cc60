// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One supply line beyond the window: three phases, the conductor's
// temperature, the reactance, the current-carrying capacity with its
// factors, the protective devices' checks, and the choice of the smallest
// standard section that passes every criterion asked for. Every step builds
// on the window's own stores and Calculate.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "calc/extended.h"
#include "calc/form_start.h"
#include "sizing/installation.h"
#include "sizing/protection.h"

namespace wirecalc::sizing {

// The nominal cross-sections of IEC 60228, mm², as a field reads them typed
// in; the section choice's candidates.
inline constexpr std::array<Extended, 22> kNominalAreas = {0.5L, 0.75L, 1.0L, 1.5L, 2.5L, 4.0L, 6.0L, 10.0L, 16.0L,
    25.0L, 35.0L, 50.0L, 70.0L, 95.0L, 120.0L, 150.0L, 185.0L, 240.0L, 300.0L, 400.0L, 500.0L, 630.0L};

// The reactance IEC 60364-5-52 Annex G gives when nothing else is known, mΩ/m.
inline constexpr double kDefaultReactance = 0.08;

// The form's four numbers, in this order.
enum class FormNumber : std::size_t { Length, Voltage, Current, Section };

struct LineInputs {
    std::array<Extended, 4> numbers{};  // by FormNumber, as the fields hold them
    std::array<bool, 4> typed{};        // false: the field keeps its start text
    StartChoices choices;
    int phases = 1;
    double powerFactor = 1.0;
    double reactance = kDefaultReactance;  // mΩ per metre of conductor
    std::optional<double> temperature;     // of the conductor, °C
    std::optional<double> maxDrop;         // percent
    std::optional<Installation> installation;
    Insulation insulation = Insulation::Pvc;  // the installation's, or for the fault's k alone
    std::optional<OverloadDevice> device;
    std::optional<FaultLevel> fault;
    bool chooseSection = false;
};

// The criteria of a section choice, as bits.
enum Criterion : unsigned { kDropCriterion = 1, kCapacityCriterion = 2, kShortCircuitCriterion = 4 };

// Why a completed line is no safe design.
enum class DesignFault {
    None,
    NoCapacity,           // the table has no value for the section
    AboveCapacity,        // the load current is above Iz
    DeviceBelowLoad,      // In < I_B
    DeviceAboveCapacity,  // In > Iz
    OverloadNotCovered,   // I2 > 1.45 × Iz
    ShortCircuitNotMet    // the section is below I × √t ÷ k
};

struct CapacityCheck {
    double tabulated = 0.0;  // A
    double capacity = 0.0;   // Iz, A
    double use = 0.0;        // 100 × I ÷ Iz, %
};

struct ShortCircuitCheck {
    double minimum = 0.0;  // mm²
    double k = 0.0;
};

// A completed line. On one phase with a power factor of 1 the three results
// are the window's 32-bit values; otherwise the resistance is the window's
// and drop and load voltage are doubles computed from the 32-bit values.
struct LineResults {
    float resistance = 0.0f;
    double drop = 0.0;
    double loadVoltage = 0.0;
    float supplyVoltage = 0.0f;
    float loadCurrent = 0.0f;
    int phases = 1;
    bool windowValues = true;  // drop and load voltage are the window's floats
    float sectionArea = 0.0f;
    std::optional<double> conductorTemperature = std::nullopt;  // none: the window's constants, about 20 °C
    double reactance = kDefaultReactance;
    double powerFactor = 1.0;
    // A chosen section: its index in kNominalAreas, the next smaller
    // candidate's drop when it could be computed, and the criteria that
    // decided (none: the smallest candidate passed them all).
    std::optional<std::size_t> chosenSection = std::nullopt;
    std::optional<double> smallerDrop = std::nullopt;
    unsigned limitedBy = 0;
    std::optional<Installation> installation = std::nullopt;
    std::optional<CapacityCheck> capacity = std::nullopt;
    std::optional<double> conventionalCurrent = std::nullopt;  // I2 of the overload device
    std::optional<ShortCircuitCheck> shortCircuit = std::nullopt;
    DesignFault fault = DesignFault::None;
};

// Calculate failed; message is its error's ("Floating point overflow").
struct CalculationFailed {
    std::string message;
};

// No candidate passes every criterion: the criteria that fail at the
// largest one computed.
struct NoneEnough {
    unsigned failing = 0;
    std::size_t largest = 0;
};

using SizingOutcome = std::variant<LineResults, CalculationFailed, NoneEnough>;

// The line of the inputs, or with chooseSection the smallest candidate
// (the nominal areas, typed as areas; with an installation only those its
// table holds) that passes the maximum drop, the capacity (with the
// overload device) and the short circuit, whichever are asked for.
SizingOutcome SizeLine(const LineInputs& inputs);

// 100 × drop ÷ supply voltage in double, from left to right; empty when the
// supply voltage is zero.
std::optional<double> DropPercent(const LineResults& results);

// The power lost in the line, in double: the window's drop × current on
// one phase with its own values, current² × resistance otherwise (three
// times on three phases).
double PowerLoss(const LineResults& results);

// The area of kNominalAreas[index], mm².
double NominalArea(std::size_t index);

// The diameter of a round wire of the given area: √(4 × area ÷ π) in double.
double RoundWireDiameter(double area);

}  // namespace wirecalc::sizing
