// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_results.h"

namespace wirecalc::sizing {

// Judges a completed line and derives its relative drop and power loss from the stored figures; a
// check that was not made does not count against it.
bool Sound(const LineResults& results)
{
    return (!results.capacity || results.capacity->failed == 0) &&
        (!results.shortCircuit || results.shortCircuit->met) && (!results.dropCheck || results.dropCheck->met) &&
        (!results.disconnection || results.disconnection->met) &&
        (!results.protectiveConductor || results.protectiveConductor->met);
}

std::optional<double> DropPercent(const LineResults& results)
{
    if (results.supplyVoltage == 0.0)
        return std::nullopt;
    // Example: 11.5 V on a 230 V supply is 5 %.
    return 100.0 * results.drop / results.supplyVoltage;
}

double PowerLoss(const LineResults& results)
{
    const double current = results.loadCurrent;
    // The resistance is that of one line conductor here, hence the three. Tested first, so
    // windowValues matters only on one phase.
    if (results.phases == 3)
        return 3.0 * current * current * results.resistance;
    if (results.windowValues)
        return results.drop * current;
    return current * current * results.resistance;
}

}  // namespace wirecalc::sizing
