// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One supply line beyond the window: three phases, the conductor's
// temperature, the reactance, a real cable's resistance, the
// current-carrying capacity with its factors, the protective devices'
// checks, and the choice of the smallest standard section that passes every
// criterion asked for.
#include "sizing/line_inputs.h"
#include "sizing/line_results.h"
#include "sizing/nominal_sections.h"
#include "sizing/sizing_outcome.h"

namespace wirecalc::sizing {

// The line of the inputs, or with chooseSection the smallest candidate that
// passes the maximum drop, the capacity (with the overload device), the
// short circuit and automatic disconnection, whichever are asked for, with
// the fewest cables in parallel (up to maxParallel). Whenever anything is checked the
// length, voltage and current must be typed and above 0. A real cable
// (RealCable) has a nominal section (TakeNominalSection) and IEC 60228's
// resistance; any other line the window's resistivities and figures.
SizingOutcome SizeLine(const LineInputs& inputs);

// The diameter of a round wire of the given area: √(4 × area ÷ π) in double.
double RoundWireDiameter(double area);

// The area of a round wire of the given diameter: π × d² ÷ 4 in double.
double RoundWireArea(double diameter);

}  // namespace wirecalc::sizing
