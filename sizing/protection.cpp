// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/protection.h"

#include <cmath>

namespace wirecalc::sizing {

// Supplies the device and cable figures for the overload and short-circuit checks, as fixed
// factors chosen by type, rating, material and insulation. The fuse limits are tested from the top
// down, so 16 A gets 1.6 and 4 A gets 2.1.
double ConventionalFactor(const OverloadDevice& device)
{
    if (device.type == DeviceType::Breaker)
        return 1.45;
    if (device.rated >= 16.0)
        return 1.6;
    if (device.rated > 4.0)
        return 1.9;
    return 2.1;
}

double ConventionalOperatingCurrent(const OverloadDevice& device)
{
    return ConventionalFactor(device) * device.rated;
}

double AdiabaticFactor(Material material, Insulation insulation, double sectionArea)
{
    // Exactly 300 mm² still has the higher k.
    const bool large = sectionArea > 300.0;
    if (material == Material::Copper) {
        if (insulation == Insulation::Xlpe)
            return 143.0;
        return large ? 103.0 : 115.0;
    }
    if (insulation == Insulation::Xlpe)
        return 94.0;
    return large ? 68.0 : 76.0;
}

double ShortCircuitMinimum(const FaultLevel& fault, double k)
{
    // For example 10 kA for 1 s with k = 115 needs 10000 ÷ 115, about 87 mm².
    return fault.kiloamperes * 1000.0 * std::sqrt(fault.seconds) / k;
}

}  // namespace wirecalc::sizing
