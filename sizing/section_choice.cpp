// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/section_choice.h"

#include <algorithm>

#include "sizing/cable_line.h"
#include "sizing/capacity_check.h"
#include "sizing/conductor_resistance.h"
#include "sizing/line_checks.h"

namespace wirecalc::sizing {
namespace {

bool Candidate(const LineInputs& inputs, const std::optional<Installation>& installation, std::size_t index)
{
    if (!RealCable(inputs))
        return true;
    const Material material = inputs.choices.material;
    if (!MaximumResistanceAt20(material, index))
        return false;
    if (inputs.maxSection && NominalArea(index) > *inputs.maxSection)
        return false;
    return !installation ||
        TabulatedCapacity(
            material, inputs.insulation, LoadedConductors(inputs), installation->method, NominalArea(index))
            .has_value();
}

std::variant<LineResults, CalculationFailed> LineOf(LineInputs& inputs, std::size_t index)
{
    if (RealCable(inputs))
        return CableLine(inputs, {index, SectionTaking::Nominal});
    inputs.numbers[std::size_t(FormNumber::Section)] = kNominalSections[index].area;
    return WindowLine(inputs);
}

// The candidate tried last, and what it met.
struct Tried {
    std::optional<std::size_t> section;
    int parallel = 1;
    std::optional<double> drop;
    unsigned met = 0;
    std::optional<CapacityCheck> capacity;
    std::optional<DisconnectionCheck> disconnection;
};

}  // namespace

SizingOutcome ChooseSection(const LineInputs& given, const std::optional<DisconnectionBasis>& disconnection)
{
    LineInputs inputs = given;
    inputs.choices.entry = SectionEntry::Area;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    const unsigned asked = CriteriaAsked(inputs);
    Tried previous;
    std::optional<CalculationFailed> lastFailure;
    std::optional<Tried> largest;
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
        for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
            if (!Candidate(inputs, installation, index))
                continue;
            std::variant<LineResults, CalculationFailed> outcome = LineOf(inputs, index);
            if (auto* failed = std::get_if<CalculationFailed>(&outcome)) {
                lastFailure = std::move(*failed);
                previous = Tried{index, parallel, std::nullopt, 0, std::nullopt, std::nullopt};
                continue;
            }
            LineResults& results = std::get<LineResults>(outcome);
            CheckLine(inputs, installation, disconnection, results);
            const unsigned met = CriteriaMet(results);
            if ((met & asked) == asked) {
                results.chosen = true;
                results.nominal = TakenSection{index, SectionTaking::Nominal, NominalArea(index)};
                results.smallerSection = previous.section;
                results.smallerParallel = previous.parallel;
                results.smallerDrop = previous.drop;
                results.smallerCapacity = previous.capacity;
                if (previous.section) {
                    results.limitedBy = asked & ~previous.met;
                    if ((results.limitedBy & kCapacityCriterion) && previous.capacity)
                        results.limitingRules = previous.capacity->failed & kSectionRules;
                }
                return results;
            }
            previous = Tried{index, parallel, results.drop, met, results.capacity, results.disconnection};
            largest = previous;
        }
    }
    if (!largest && lastFailure)
        return *lastFailure;
    if (!largest)
        return NoneEnough{asked, 0, 1, std::nullopt};
    return NoneEnough{asked & ~largest->met, *largest->section, largest->parallel, largest->disconnection};
}

}  // namespace wirecalc::sizing
