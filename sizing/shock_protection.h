// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user says of protection against electric shock by automatic
// disconnection of supply (IEC 60364-4-41, 411) and of the protective
// conductor (IEC 60364-5-54, 543.1).
#include <array>
#include <optional>
#include <string_view>

#include "sizing/cable_tables.h"

namespace wirecalc::sizing {

// A final circuit feeds current-using equipment or socket-outlets; a
// distribution circuit feeds a distribution board.
enum class CircuitKind { Final, Distribution };
inline constexpr std::array<std::string_view, 2> kCircuitNames = {"final", "distribution"};

// The instantaneous ranges of IEC 60898-1.
enum class BreakerCurve { B, C, D };
inline constexpr std::array<std::string_view, 3> kCurveNames = {"B", "C", "D"};

struct ShockProtection {
    Earthing earthing = Earthing::Tn;
    CircuitKind circuit = CircuitKind::Final;
    BreakerCurve curve = BreakerCurve::C;
    std::optional<double> operatingCurrent;     // Ia from the maker's curve or setting, A
    std::optional<double> requiredTime;         // s, where a national edition asks another
    std::optional<double> residualCurrent;      // IΔn of an RCD, mA
    std::optional<double> electrodeResistance;  // RA, Ω
    std::optional<double> externalLoop;         // Ze, Ω; none: the conventional method
    double voltageFactor = 1.0;                 // c
    std::optional<double> protectiveConductor;  // mm², a smaller core than Table 54.2's
    std::optional<double> letThrough;           // the device's I²t, A²s
};

}  // namespace wirecalc::sizing
