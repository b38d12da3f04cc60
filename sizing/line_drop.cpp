// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_drop.h"

#include <cmath>
#include <numbers>

namespace wirecalc::sizing {

// Adds the resistive and reactive parts of a line's voltage drop and multiplies them by the
// current, with √3 on three phases and the loop's conductor count on one.
double LineDrop(const LineLoad& load, const LineInputs& inputs)
{
    const double cosine = inputs.powerFactor;
    // From sin² + cos² = 1: a power factor of 0.8 gives 0.6. Above 1 the root would be NaN.
    const double sine = std::sqrt(1.0 - cosine * cosine);
    const double reactance = inputs.reactance / 1000.0 / load.parallel;
    const double resistive = load.resistance * cosine;
    if (inputs.phases == 3) {
        const double reactive = reactance * load.length * sine;
        return std::numbers::sqrt3 * load.current * (resistive + reactive);
    }
    const double reactive = load.conductors * reactance * load.length * sine;
    return load.current * (resistive + reactive);
}

}  // namespace wirecalc::sizing
