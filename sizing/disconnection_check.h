// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Protection against electric shock by automatic disconnection of supply
// (IEC 60364-4-41, 411): an earth fault at the far end of the line makes the
// device operate within the required time. In TN and TT, Zs × Ia ≤ c × U0;
// without Ze (the conventional method) the origin keeps 0.8 × U0, so the
// line's own loop × Ia ≤ 0.8 × c × U0; in TT with an RCD, RA × IΔn ≤ 50 V.
#include <optional>
#include <variant>

#include "sizing/line_results.h"

namespace wirecalc::sizing {

// The conventional method: the voltage left at the origin of the faulty
// circuit, the upstream part of the loop taking the rest.
inline constexpr double kOriginVoltageShare = 0.8;
// The touch voltage an RCD in TT must keep below (IEC 60364-4-41, 411.5.3), V.
inline constexpr double kTouchVoltageLimit = 50.0;

// What every candidate section is checked against: U0, the time and Ia.
struct DisconnectionBasis {
    ShockProtection protection;
    double lineToEarth = 0.0;
    RequiredTime time;
    std::optional<OperatingCurrent> current;  // none: TT with an RCD, or no time required
};

// No Ia follows from the inputs (operating), or TT with an RCD lacks RA.
struct DisconnectionRefusal {
    std::optional<OperatingRefusal> operating;
    RequiredTime time;
};

std::variant<DisconnectionBasis, DisconnectionRefusal> PrepareDisconnection(const LineInputs& inputs);

// The loop of the line's conductors, line and protective in series at the
// same temperature: R = (r_line + r_pe) × L ÷ N, X = 2 × x × L ÷ N, all per
// conductor metre; √(R² + X²) in double.
double LineFaultLoop(
    double lineOhmsPerMetre, double protectiveOhmsPerMetre, double reactanceOhmsPerMetre, double length, int parallel);

// The check of a line of that loop and length.
DisconnectionCheck CheckDisconnection(const DisconnectionBasis& basis, double lineLoop, double length);

}  // namespace wirecalc::sizing
