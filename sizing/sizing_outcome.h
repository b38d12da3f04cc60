// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What sizing a line can end in.
#include <cstddef>
#include <variant>

#include "sizing/disconnection_check.h"
#include "sizing/installation.h"
#include "sizing/line_results.h"
#include "sizing/window_line.h"

namespace wirecalc::sizing {

// No candidate passes every criterion: the criteria that fail at the
// largest one computed.
struct NoneEnough {
    unsigned failing = 0;
    std::size_t largest = 0;                          // in kNominalSections
    int parallel = 1;                                 // of the largest, cables per phase
    std::optional<DisconnectionCheck> disconnection;  // of the largest
};

// A number of the form that a check cannot be made from.
enum class InputRefusalReason {
    Missing,          // left at the window's start value
    NotPositive,      // zero or below
    BeyondDouble,     // too large for the double it is checked in
    NoNominalSection  // below the smallest section IEC 60228 has for the material
};
struct InputRefusal {
    FormNumber number;
    InputRefusalReason reason;
};

// LineResults may still hold a failed design (Sound() is false).
using SizingOutcome =
    std::variant<LineResults, CalculationFailed, NoneEnough, InputRefusal, InstallationRefusal, DisconnectionRefusal>;

}  // namespace wirecalc::sizing
