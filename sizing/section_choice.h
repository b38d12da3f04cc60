// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the smallest standard section that passes every criterion
// asked for.
#include <optional>

#include "sizing/sizing_outcome.h"

namespace wirecalc::sizing {

// The candidates are the nominal sections, typed as areas; for a real cable
// only those IEC 60228 has for the material and, with an installation, the
// capacity table holds. The drop falls and the capacity and the short-circuit
// withstand grow with the section, so the criteria that decided are those
// the candidate before the chosen one failed.
SizingOutcome ChooseSection(const LineInputs& inputs, const std::optional<Installation>& installation);

}  // namespace wirecalc::sizing
