// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words for what sizing a line found: the checks failed, the rules and
// criteria that decided, the checks not made, and a line that cannot be sized.
#include <string>
#include <string_view>
#include <vector>

#include "sizing/line_sizing.h"

namespace wirecalc::schedule {

// Every check the line failed, in a few words each, in a fixed order
// ("the load current is above the capacity: the cable would overheat").
std::vector<std::string_view> FailedChecks(const sizing::LineResults& results);

// FailedChecks joined by "; ".
std::string FailedChecksText(const sizing::LineResults& results);

// The criteria as "drop", "capacity", "short_circuit" and "disconnection"
// joined by "+".
void AppendCriteria(std::string& text, unsigned criteria);

// The capacity rules as "I_B<=Iz", "In<=Iz" and "I2<=1.45Iz" joined by "+".
void AppendCapacityRules(std::string& text, unsigned rules);

// A check not made, with the option or column that makes it.
struct UncheckedCriterion {
    std::string_view what;    // "the drop"
    std::string_view column;  // "max_drop"
    std::string_view note{};  // what giving it does not cover either
};
std::vector<UncheckedCriterion> UncheckedCriteria(const sizing::LineResults& results);

// "no standard section up to 300 mm2 is enough: at 300 mm2 the capacity
// fails"; where Ze alone is above the largest loop the device allows, that
// and the remedies.
std::string NoneEnoughText(const sizing::NoneEnough& none);

}  // namespace wirecalc::schedule
