// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable withstands the fault until its device clears it (IEC 60364-4-43,
// 434.5.2, the adiabatic formula): S ≥ I × √t ÷ k.
#include "sizing/line_results.h"
#include "sizing/protection.h"

namespace wirecalc::sizing {

// The minimum in double; met compared exactly as S² × k² ≥ I² × t on the
// decimal values.
ShortCircuitCheck CheckShortCircuit(Material material, Insulation insulation, double section, const FaultLevel& fault);

}  // namespace wirecalc::sizing
