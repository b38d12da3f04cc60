// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drop within the largest the user allows, in percent of the supply.
#include "sizing/line_results.h"

namespace wirecalc::sizing {

// Not met when the percent cannot be computed (a supply of 0 V).
DropCheck CheckDrop(const LineResults& results, double limit);

}  // namespace wirecalc::sizing
