// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/cable_line.h"

#include <cmath>

#include "calc/float_errors.h"
#include "sizing/conductor_resistance.h"
#include "sizing/line_drop.h"

namespace wirecalc::sizing {

// Turns a nominal section into a line's figures: the tabulated resistance at 20 °C is brought to
// the conductor temperature, taken per metre, multiplied by length and conductors and divided by
// the cables in parallel. That resistance feeds LineDrop, and the drop gives the load voltage. The
// temperature is settled first, because the resistance depends on it. Overflow comes back as a
// CalculationFailed value, not as an exception.
double CableTemperature(const LineInputs& inputs)
{
    return inputs.temperature.value_or(InsulationLimit(inputs.insulation));
}

std::variant<LineResults, CalculationFailed> CableLine(const LineInputs& inputs, TakenSection section)
{
    const Material material = inputs.choices.material;
    const double temperature = CableTemperature(inputs);
    // Dereferenced unchecked, so the caller must pass a section that has a value for this
    // material.
    const double atTwenty = *MaximumResistanceAt20(material, section.index);
    const double perMetre = ResistanceAt(atTwenty, material, temperature) / 1000.0;
    // Only a one-phase line with two conductors counts its length twice.
    const double conductors = inputs.phases == 1 && inputs.choices.conductors == Conductors::Two ? 2.0 : 1.0;
    const double length = ReadNumber(inputs, FormNumber::Length);
    const double parallel = inputs.parallel;

    LineResults results;
    results.basis = ResistanceBasis::Cable;
    results.windowValues = false;
    results.phases = inputs.phases;
    results.material = material;
    results.supplyVoltage = ReadNumber(inputs, FormNumber::Voltage);
    results.loadCurrent = ReadNumber(inputs, FormNumber::Current);
    results.resistance = perMetre * length * conductors / parallel;
    results.drop = LineDrop({results.resistance, length, results.loadCurrent, conductors, parallel}, inputs);
    results.loadVoltage = results.supplyVoltage - results.drop;
    results.sectionArea = NominalArea(section.index);
    results.nominal = section;
    results.resistanceAt20 = atTwenty;
    results.conductorTemperature = temperature;
    results.reactance = inputs.reactance;
    results.powerFactor = inputs.powerFactor;
    results.parallel = inputs.parallel;
    // PowerLoss takes the filled results, so this check has to come last.
    for (const double figure : {results.resistance, results.drop, results.loadVoltage, PowerLoss(results)}) {
        if (!std::isfinite(figure))
            return CalculationFailed{EOverflow().what()};
    }
    return results;
}

}  // namespace wirecalc::sizing
