// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_checks.h"

#include "sizing/capacity_check.h"
#include "sizing/drop_check.h"
#include "sizing/short_circuit_check.h"

namespace wirecalc::sizing {

void CheckLine(const LineInputs& inputs, const std::optional<Installation>& installation, LineResults& results)
{
    const Material material = inputs.choices.material;
    results.checked = CriteriaAsked(inputs);
    results.insulation = inputs.insulation;
    results.installation = installation;
    if (installation) {
        const int loaded = LoadedConductors(inputs);
        const std::optional<double> tabulated =
            TabulatedCapacity(material, inputs.insulation, loaded, installation->method, results.sectionArea);
        results.capacity = CheckCapacity(tabulated, *installation, results.loadCurrent, inputs.device);
        results.capacity->loadedConductors = loaded;
    }
    if (inputs.fault)
        results.shortCircuit = CheckShortCircuit(material, inputs.insulation, results.sectionArea, *inputs.fault);
    if (inputs.maxDrop)
        results.dropCheck = CheckDrop(results, *inputs.maxDrop);
}

unsigned CriteriaMet(const LineResults& results)
{
    unsigned met = 0;
    if (results.dropCheck && results.dropCheck->met)
        met |= kDropCriterion;
    if (results.capacity && (results.capacity->failed & kSectionRules) == 0)
        met |= kCapacityCriterion;
    if (results.shortCircuit && results.shortCircuit->met)
        met |= kShortCircuitCriterion;
    return met;
}

}  // namespace wirecalc::sizing
