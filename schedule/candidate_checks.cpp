// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/candidate_checks.h"

#include <algorithm>
#include <string>
#include <variant>

#include "schedule/plain_decimal.h"
#include "sizing/conductor_resistance.h"
#include "sizing/line_checks.h"
#include "sizing/nominal_sections.h"

namespace wirecalc::schedule {
namespace {

using C = InputColumn;

// False also for an outcome without results and for results without a capacity, so CheckCandidates
// keeps those candidates.
bool OutsideCapacityTable(const LineOutcome& outcome)
{
    const auto* results = std::get_if<LineResults>(&outcome);
    return results && results->capacity && (results->capacity->failed & sizing::kCapacityTabulated) != 0;
}

}  // namespace

std::vector<CandidateCheck> CheckCandidates(const CircuitRow& row, bool realCable, const CandidateRange& range)
{
    // Works on a copy with the row's own limits cleared, so that CalculateLine checks the section
    // set in the loop. A single cable is written as an empty text, not as "1".
    CircuitRow given = row;
    given[C::Entry] = "area";
    given[C::MaxParallel].clear();
    given[C::MaxSection].clear();
    given[C::Parallel] = range.parallel > 1 ? std::to_string(range.parallel) : std::string();
    const Material material = row[C::Material] == "aluminium" ? Material::Aluminium : Material::Copper;
    // Read from the row, as the copy's text is already cleared. It limits the candidates only for
    // a real cable.
    const std::optional<Extended> maxSection = PlainDecimal(row[C::MaxSection]);
    // The last index to try, held within the table: with 4 chosen and 2 beyond, indexes 0 to 6.
    // Sections skipped in the loop are not made up for by later ones.
    std::size_t last = sizing::kNominalSections.size() - 1;
    if (range.chosen)
        last = std::min(last, *range.chosen + range.beyond);

    std::vector<CandidateCheck> candidates;
    for (std::size_t index = 0; index <= last; ++index) {
        if (realCable &&
            (!sizing::MaximumResistanceAt20(material, index) ||
                (maxSection && sizing::kNominalSections[index].area > *maxSection)))
            continue;
        given[C::Section] = sizing::kNominalSections[index].text;
        CandidateCheck candidate{index, range.parallel, CalculateLine(given.Texts())};
        if (OutsideCapacityTable(candidate.outcome))
            continue;
        // Without results, met stays 0 and the candidate is still returned with its outcome.
        if (const auto* results = std::get_if<LineResults>(&candidate.outcome))
            candidate.met = sizing::CriteriaMet(*results);
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

}  // namespace wirecalc::schedule
