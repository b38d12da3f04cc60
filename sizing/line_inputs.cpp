// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_inputs.h"

namespace wirecalc::sizing {

// Tells from the optional inputs present what is to be checked, and narrows the form's numbers to
// double; a maximum drop with a fault level gives 1 | 4 = 5.
unsigned CriteriaAsked(const LineInputs& inputs)
{
    return (inputs.maxDrop ? kDropCriterion : 0u) | (inputs.installation ? kCapacityCriterion : 0u) |
        (inputs.fault ? kShortCircuitCriterion : 0u) | (inputs.shock ? kDisconnectionCriterion : 0u);
}

// A maximum drop alone does not count, since it can be checked on the window's own line.
bool RealCable(const LineInputs& inputs)
{
    return inputs.installation || inputs.fault || inputs.shock;
}

double ReadNumber(const LineInputs& inputs, FormNumber number)
{
    return static_cast<double>(inputs.numbers[std::size_t(number)]);
}

}  // namespace wirecalc::sizing
