// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/section_choice.h"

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

}  // namespace

SizingOutcome ChooseSection(const LineInputs& given, const std::optional<Installation>& installation)
{
    LineInputs inputs = given;
    inputs.choices.entry = SectionEntry::Area;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    const unsigned asked = CriteriaAsked(inputs);
    std::optional<std::size_t> previous;
    std::optional<double> previousDrop;
    unsigned previousMet = 0;
    std::optional<CapacityCheck> previousCapacity;
    std::optional<CalculationFailed> lastFailure;
    std::optional<std::size_t> largest;
    unsigned largestMet = 0;
    for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
        if (!Candidate(inputs, installation, index))
            continue;
        std::variant<LineResults, CalculationFailed> outcome = LineOf(inputs, index);
        if (auto* failed = std::get_if<CalculationFailed>(&outcome)) {
            lastFailure = std::move(*failed);
            previous = index;
            previousDrop.reset();
            previousMet = 0;
            previousCapacity.reset();
            continue;
        }
        LineResults& results = std::get<LineResults>(outcome);
        CheckLine(inputs, installation, results);
        const unsigned met = CriteriaMet(results);
        if ((met & asked) == asked) {
            results.chosen = true;
            results.nominal = TakenSection{index, SectionTaking::Nominal, NominalArea(index)};
            results.smallerSection = previous;
            results.smallerDrop = previousDrop;
            results.smallerCapacity = previousCapacity;
            if (previous) {
                results.limitedBy = asked & ~previousMet;
                if ((results.limitedBy & kCapacityCriterion) && previousCapacity)
                    results.limitingRules = previousCapacity->failed & kSectionRules;
            }
            return results;
        }
        previous = index;
        previousDrop = results.drop;
        previousMet = met;
        previousCapacity = results.capacity;
        largest = index;
        largestMet = met;
    }
    if (!largest && lastFailure)
        return *lastFailure;
    return NoneEnough{asked & ~largestMet, largest.value_or(0)};
}

}  // namespace wirecalc::sizing
