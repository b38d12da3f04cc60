// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of a real cable: the resistance of its nominal section as IEC 60228
// gives it, at the conductor's temperature, and the drop from it in double;
// N cables in parallel share the current (R ÷ N, X ÷ N).
#include <cstddef>
#include <variant>

#include "sizing/line_inputs.h"
#include "sizing/line_results.h"
#include "sizing/window_line.h"

namespace wirecalc::sizing {

// The conductor temperature a real cable is computed at: the one given,
// else the insulation's highest continuous temperature.
double CableTemperature(const LineInputs& inputs);

// The line's figures with the nominal section taken, which IEC 60228 must
// hold for the material; "Floating point overflow" when one is beyond a
// double, as the window says of its own. No check is made.
std::variant<LineResults, CalculationFailed> CableLine(const LineInputs& inputs, TakenSection section);

}  // namespace wirecalc::sizing
