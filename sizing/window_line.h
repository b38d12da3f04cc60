// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line computed as the window computes it: its stores run in the order in
// which a user fills the form, then its calculation, with its resistivities.
#include <string>
#include <variant>

#include "sizing/line_inputs.h"
#include "sizing/line_results.h"

namespace wirecalc::sizing {

// Calculate failed; message is its error's ("Floating point overflow").
struct CalculationFailed {
    std::string message;
};

// The window's resistance of the inputs' section; its drop on one phase at
// a power factor of 1, otherwise the drop with the reactance in double from
// the window's 32-bit values. With a conductor temperature the resistivity
// is taken to it first. No check is made.
std::variant<LineResults, CalculationFailed> WindowLine(const LineInputs& inputs);

}  // namespace wirecalc::sizing
