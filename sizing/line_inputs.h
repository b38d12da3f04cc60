// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a line is sized from: the window's form, and what the tool adds.
#include <array>
#include <cstddef>
#include <optional>

#include "calc/extended.h"
#include "calc/form_start.h"
#include "sizing/installation.h"
#include "sizing/protection.h"
#include "sizing/shock_protection.h"

namespace wirecalc::sizing {

// The reactance IEC 60364-5-52 Annex G gives when nothing else is known, mΩ/m.
inline constexpr double kDefaultReactance = 0.08;

// The form's four numbers, in this order.
enum class FormNumber : std::size_t { Length, Voltage, Current, Section };

struct LineInputs {
    std::array<Extended, 4> numbers{};  // by FormNumber, as the fields hold them
    std::array<bool, 4> typed{};        // false: the field keeps its start text
    // The window's radio buttons. On three phases the length is that of one
    // line conductor, whatever `conductors` says.
    StartChoices choices;
    int phases = 1;  // 1 or 3
    double powerFactor = 1.0;
    double reactance = kDefaultReactance;  // mΩ per metre of conductor
    std::optional<double> temperature;     // of the conductor, °C
    std::optional<double> maxDrop;         // percent
    Insulation insulation = Insulation::Pvc;
    std::optional<InstallationRequest> installation;  // its factors are looked up for `insulation`
    std::optional<OverloadDevice> device;             // only with an installation
    std::optional<FaultLevel> fault;
    std::optional<ShockProtection> shock;  // automatic disconnection is checked
    int parallel = 1;                      // equal cables per phase (IEC 60364-5-52, 523.7)
    // A choice: up to this many cables when one is not enough, each of at
    // most maxSection mm².
    int maxParallel = 1;
    std::optional<double> maxSection;
    bool chooseSection = false;  // the section is chosen; `numbers`' section is not used
};

// The criteria of a section choice, as bits.
enum Criterion : unsigned {
    kDropCriterion = 1,
    kCapacityCriterion = 2,
    kShortCircuitCriterion = 4,
    kDisconnectionCriterion = 8
};

// The criteria the inputs ask to check.
unsigned CriteriaAsked(const LineInputs& inputs);

// A real cable is being checked: its resistance is a real conductor's
// (IEC 60228), and its section a nominal one.
bool RealCable(const LineInputs& inputs);

// The load on the line, in double: the numbers as the tool read them, not
// the window's 32-bit values.
double ReadNumber(const LineInputs& inputs, FormNumber number);

}  // namespace wirecalc::sizing
