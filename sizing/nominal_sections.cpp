// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/nominal_sections.h"

#include "sizing/conductor_resistance.h"
#include "sizing/exact_comparison.h"

namespace wirecalc::sizing {
namespace {

// A section within 2 % of a nominal one is that section, measured or rounded.
constexpr double kUpperTolerance = 1.02;
constexpr double kLowerTolerance = 0.98;

}  // namespace

// Relies on the list running in ascending order. An area below 98 % of the material's smallest
// section matches nothing and gives nullopt.
std::optional<TakenSection> TakeNominalSection(Material material, double area)
{
    std::optional<TakenSection> taken;
    for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
        // Sizes without a resistance for this material can never be taken, not even on an exact
        // match.
        if (!MaximumResistanceAt20(material, index))
            continue;
        const double nominal = NominalArea(index);
        if (nominal == area)
            return TakenSection{index, SectionTaking::Nominal, area};
        if (CompareProducts({area}, {kUpperTolerance, nominal}) <= 0 &&
            CompareProducts({area}, {kLowerTolerance, nominal}) >= 0)
            return TakenSection{index, SectionTaking::WithinTolerance, area};
        // Overwritten at each smaller section, so the largest one below the area remains: 3 mm²
        // passes 1.5, then 2.5, and fails at 4 because 3 < 3.92.
        if (nominal < area)
            taken = TakenSection{index, SectionTaking::NextSmaller, area};
    }
    return taken;
}

}  // namespace wirecalc::sizing
