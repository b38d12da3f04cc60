// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The candidates of a section choice, each computed and checked as the
// choice tried it, so that a table can show why the chosen section and not
// the next smaller one.
#include <cstddef>
#include <optional>
#include <vector>

#include "schedule/circuit_row.h"
#include "schedule/line_calculation.h"

namespace wirecalc::schedule {

struct CandidateCheck {
    std::size_t section = 0;  // in sizing::kNominalSections
    int parallel = 1;         // cables per phase
    LineOutcome outcome;      // the line with that section given
    unsigned met = 0;         // sizing::Criterion bits met by the results
};

struct CandidateRange {
    int parallel = 1;
    // The section chosen: the candidates up to `beyond` past it; none: every candidate.
    std::optional<std::size_t> chosen;
    std::size_t beyond = 2;
};

// The nominal sections the choice of `row` may take, smallest first: for a
// real cable (`realCable`) only those IEC 60228 has for the material, up to
// the row's max_section, and with an installation only those its capacity
// table holds. Each is the row with that area given, the cables in
// `range.parallel`, and no choice of its own.
std::vector<CandidateCheck> CheckCandidates(const CircuitRow& row, bool realCable, const CandidateRange& range);

}  // namespace wirecalc::schedule
