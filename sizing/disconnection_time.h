// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longest time the device may take to disconnect an earth fault
// (IEC 60364-4-41: Table 41.1 for final circuits, 411.3.2.3 and 411.3.2.4
// otherwise; sizing/data/disconnection-times.csv).
#include <optional>

#include "sizing/shock_protection.h"

namespace wirecalc::sizing {

// Table 41.1 is for final circuits whose device's rated current is at most
// this (IEC 60364-4-41:2005, 411.3.2.2).
inline constexpr double kFinalCircuitLimit = 32.0;

enum class TimeBasis {
    Given,            // the user's, for a national edition
    FinalCircuit,     // Table 41.1 by U0
    Distribution,     // a distribution circuit: 5 s in TN, 1 s in TT
    AboveFinalLimit,  // a final circuit above 32 A: as a distribution circuit
    NotRequired       // U0 at most 50 V
};

struct RequiredTime {
    std::optional<double> seconds;  // none: NotRequired
    TimeBasis basis = TimeBasis::FinalCircuit;
    double bandAbove = 0.0;          // Table 41.1's band of U0, V
    std::optional<double> bandUpTo;  // none: open
};

// U0: the supply voltage on one phase, the supply ÷ √3 on three (between lines).
double LineToEarthVoltage(double supply, int phases);

// The time for the system, the circuit and U0 (a.c.); rated: In of the
// device, when there is one. A U0 at most 1 % above a band's upper limit
// belongs to that band: 400 V ÷ √3 = 230.94 V is in the 120 … 230 V band.
RequiredTime RequiredDisconnectionTime(const ShockProtection& protection, double u0, std::optional<double> rated);

}  // namespace wirecalc::sizing
