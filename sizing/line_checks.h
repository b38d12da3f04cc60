// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every check the inputs ask for, on one computed line.
#include <optional>

#include "sizing/disconnection_check.h"
#include "sizing/installation.h"
#include "sizing/line_results.h"

namespace wirecalc::sizing {

// The capacity (with an installation), the short circuit (with a fault
// level), the drop (with a maximum), and with a disconnection basis the
// protective conductor and automatic disconnection, into results.
void CheckLine(const LineInputs& inputs, const std::optional<Installation>& installation,
    const std::optional<DisconnectionBasis>& disconnection, LineResults& results);

// The criteria the checked line meets; the capacity's only as far as a
// larger section could change it (a device below the load fails whatever
// the section).
unsigned CriteriaMet(const LineResults& results);

}  // namespace wirecalc::sizing
