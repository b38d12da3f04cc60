// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/drop_check.h"

namespace wirecalc::sizing {

// Sets the percentage drop against the limit; a drop equal to the limit still passes.
DropCheck CheckDrop(const LineResults& results, double limit)
{
    const std::optional<double> percent = DropPercent(results);
    return DropCheck{limit, percent && *percent <= limit};
}

}  // namespace wirecalc::sizing
