// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/nominal_sections.h"

#include <cmath>

#include "sizing/conductor_resistance.h"

namespace wirecalc::sizing {
namespace {

// A section this close to a nominal one is that section, measured or rounded.
constexpr double kNominalTolerance = 0.02;

}  // namespace

double NominalArea(std::size_t index)
{
    return static_cast<double>(kNominalSections[index].area);
}

std::optional<TakenSection> TakeNominalSection(Material material, double area)
{
    std::optional<TakenSection> taken;
    for (std::size_t index = 0; index < kNominalSections.size(); ++index) {
        if (!MaximumResistanceAt20(material, index))
            continue;
        const double nominal = NominalArea(index);
        if (nominal == area)
            return TakenSection{index, SectionTaking::Nominal, area};
        if (std::fabs(nominal - area) <= kNominalTolerance * nominal)
            return TakenSection{index, SectionTaking::WithinTolerance, area};
        if (nominal < area)
            taken = TakenSection{index, SectionTaking::NextSmaller, area};
    }
    return taken;
}

}  // namespace wirecalc::sizing
