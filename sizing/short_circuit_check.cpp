// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/short_circuit_check.h"

#include "sizing/exact_comparison.h"

namespace wirecalc::sizing {

// Judges the withstand on squared products, so no root or division can round a borderline section
// to the wrong side; the two factors of 1000 turn squared kiloamperes into squared amperes.
ShortCircuitCheck CheckShortCircuit(Material material, Insulation insulation, double section, const FaultLevel& fault)
{
    const double k = AdiabaticFactor(material, insulation, section);
    const double kiloamperes = fault.kiloamperes;
    const bool met =
        CompareProducts({section, section, k, k}, {kiloamperes, kiloamperes, 1000.0, 1000.0, fault.seconds}) >= 0;
    return ShortCircuitCheck{ShortCircuitMinimum(fault, k), k, met, fault};
}

}  // namespace wirecalc::sizing
