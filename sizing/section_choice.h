// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the smallest standard section that passes every criterion
// asked for, with the fewest cables in parallel.
#include <optional>

#include "sizing/sizing_outcome.h"

namespace wirecalc::sizing {

// The candidates are the nominal sections, typed as areas; for a real cable
// only those IEC 60228 has for the material, up to maxSection and, with an
// installation, those the capacity table holds. One cable first, then two …
// up to maxParallel, each count from its smallest section: the first that
// passes is chosen. The drop and the fault loop fall and the capacity and
// the short-circuit withstand grow with the section, so the criteria that
// decided are those the candidate tried before the chosen one failed.
SizingOutcome ChooseSection(const LineInputs& inputs, const std::optional<DisconnectionBasis>& disconnection);

}  // namespace wirecalc::sizing
