// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/section_choice.h"

#include <algorithm>
#include <vector>

#include "sizing/cable_line.h"
#include "sizing/capacity_check.h"
#include "sizing/conductor_resistance.h"
#include "sizing/line_checks.h"

namespace wirecalc::sizing {
namespace {

// The nominal sections a line may have: for a real cable those IEC 60228
// has for the material, up to the largest allowed and, with an
// installation, those its capacity table holds (one walk along both lists,
// which grow alike).
std::vector<std::size_t> Candidates(const LineInputs& inputs, const std::optional<Installation>& installation)
{
    std::vector<std::size_t> candidates;
    const bool real = RealCable(inputs);
    const Material material = inputs.choices.material;
    const auto allowed = [&](std::size_t index) {
        return !real ||
            (MaximumResistanceAt20(material, index) &&
                (!inputs.maxSection || NominalArea(index) <= *inputs.maxSection));
    };
    if (!real || !installation) {
        for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
            if (allowed(index))
                candidates.push_back(index);
        }
        return candidates;
    }
    std::size_t index = 0;
    for (const CapacityEntry& entry :
        CapacityColumn(material, inputs.insulation, LoadedConductors(inputs), installation->method)) {
        while (index < kNominalSections.size() && NominalArea(index) < entry.section)
            ++index;
        if (index < kNominalSections.size() && NominalArea(index) == entry.section && allowed(index))
            candidates.push_back(index);
    }
    return candidates;
}

std::variant<LineResults, CalculationFailed> LineOf(LineInputs& inputs, std::size_t index)
{
    if (RealCable(inputs))
        return CableLine(inputs, {index, SectionTaking::Nominal});
    inputs.numbers[std::size_t(FormNumber::Section)] = kNominalSections[index].area;
    return WindowLine(inputs);
}

// A candidate computed and checked: its figures, or why they could not be
// computed, and the criteria it meets.
struct Tried {
    std::size_t section = 0;
    int parallel = 1;
    std::variant<LineResults, CalculationFailed> line;
    unsigned met = 0;
};

Tried Try(LineInputs& inputs, const std::optional<Installation>& installation,
    const std::optional<DisconnectionBasis>& disconnection, std::size_t index)
{
    Tried tried{index, inputs.parallel, LineOf(inputs, index), 0};
    if (auto* results = std::get_if<LineResults>(&tried.line)) {
        CheckLine(inputs, installation, disconnection, *results);
        tried.met = CriteriaMet(*results);
    }
    return tried;
}

const LineResults* ResultsOf(const std::optional<Tried>& tried)
{
    return tried ? std::get_if<LineResults>(&tried->line) : nullptr;
}

}  // namespace

// Every criterion is met from some section on, if at all: the drop and the
// fault loop fall (the protective conductor of Table 54.2 grows with the
// line's), the capacity and the short-circuit withstand grow. So the
// smallest candidate that passes is found by halving, and the one before it
// is the one that failed.
SizingOutcome ChooseSection(const LineInputs& given, const std::optional<DisconnectionBasis>& disconnection)
{
    LineInputs inputs = given;
    inputs.choices.entry = SectionEntry::Area;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    const unsigned asked = CriteriaAsked(inputs);
    std::optional<Tried> largest;  // of the cables tried before, none passing
    // A given number of cables, or up to the most allowed, the fewest first.
    const int fewest = given.parallel;
    const int most = std::max(given.parallel, given.maxParallel);
    for (int parallel = fewest; parallel <= most; ++parallel) {
        std::variant<std::optional<Installation>, InstallationRefusal> resolved = LineInstallation(inputs, parallel);
        if (auto* refusal = std::get_if<InstallationRefusal>(&resolved)) {
            if (parallel == fewest)
                return *refusal;
            break;  // more cables than the grouping table counts
        }
        const std::optional<Installation>& installation = std::get<std::optional<Installation>>(resolved);
        inputs.parallel = parallel;
        const std::vector<std::size_t> candidates = Candidates(inputs, installation);
        if (candidates.empty())
            continue;
        const auto passes = [&](const Tried& tried) { return (tried.met & asked) == asked; };
        std::optional<Tried> best;  // the smallest passing so far
        std::size_t low = 0;
        std::size_t high = candidates.size();  // candidates from high on pass
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            Tried tried = Try(inputs, installation, disconnection, candidates[middle]);
            if (passes(tried)) {
                high = middle;
                best = std::move(tried);
            } else {
                low = middle + 1;
            }
        }
        if (!best) {
            largest = Try(inputs, installation, disconnection, candidates.back());
            continue;
        }
        std::optional<Tried> previous = largest;
        if (high > 0)
            previous = Try(inputs, installation, disconnection, candidates[high - 1]);
        LineResults results = std::get<LineResults>(std::move(best->line));
        results.chosen = true;
        results.nominal = TakenSection{best->section, SectionTaking::Nominal, NominalArea(best->section)};
        if (previous) {
            results.smallerSection = previous->section;
            results.smallerParallel = previous->parallel;
            results.limitedBy = asked & ~previous->met;
            if (const LineResults* smaller = ResultsOf(previous)) {
                results.smallerDrop = smaller->drop;
                results.smallerCapacity = smaller->capacity;
                results.smallerDisconnection = smaller->disconnection;
                if ((results.limitedBy & kCapacityCriterion) && smaller->capacity)
                    results.limitingRules = smaller->capacity->failed & kSectionRules;
            }
        }
        return results;
    }
    if (!largest)
        return NoneEnough{asked, 0, 1, std::nullopt};
    if (auto* failed = std::get_if<CalculationFailed>(&largest->line))
        return std::move(*failed);
    const LineResults& results = std::get<LineResults>(largest->line);
    return NoneEnough{asked & ~largest->met, largest->section, largest->parallel, results.disconnection};
}

}  // namespace wirecalc::sizing
