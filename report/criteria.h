// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The criteria of a line as sections of its report, one function each in
// one table: a new check is one more row.
#include <optional>
#include <span>
#include <string_view>

#include "report/document.h"
#include "report/figures.h"
#include "sizing/line_results.h"

namespace wirecalc::report {

struct Criterion {
    std::string_view name;  // "the current-carrying capacity"
    // Met or not; none when the check was not made.
    std::optional<bool> (*verdict)(const sizing::LineResults& results);
    // The check made: its formula, each table cell and factor with its
    // table, the figure, the limit and the verdict.
    Section (*section)(const sizing::LineResults& results, const Figures& figures);
    // What to give so that the check is made; empty: it is made with the
    // check before it, and listed with that one when not made.
    std::string_view toCheck;
};

// In the order of the report's pages.
std::span<const Criterion> Criteria();

// The words of the first capacity rule among `rules` (CapacityRule bits):
// "I_B ≤ Iz", "In ≤ Iz", "I2 ≤ 1.45 × Iz", or that the table has no value.
std::string_view CapacityRuleText(unsigned rules);

// The voltage that drives an earth fault through the loop counted: c × U0
// with Ze, 0.8 × c × U0 in the conventional method.
double FaultDrivingVoltage(const sizing::DisconnectionCheck& check);

// The table of the standard that holds a cable's capacity for a method.
// Example: CapacityTableName(Insulation::Pvc, 3, Method::C) == "B.52.4".
std::string_view CapacityTableName(sizing::Insulation insulation, int loadedConductors, sizing::Method method);

}  // namespace wirecalc::report
