// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/window_line.h"

#include <cmath>
#include <numbers>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/float_errors.h"
#include "sizing/conductor_resistance.h"
#include "sizing/line_drop.h"

namespace wirecalc::sizing {
namespace {

float CorrectedResistivity(Material material, double temperature)
{
    const float atTwenty = material == Material::Aluminium ? kAluminiumResistivity : kCopperResistivity;
    return static_cast<float>(ResistanceAt(double(atTwenty), material, temperature));
}

// Only a single-phase line with a power factor of 1 shows the window's own drop.
bool WindowDrop(const LineInputs& inputs)
{
    return inputs.phases == 1 && inputs.powerFactor == 1.0;
}

// The window runs no handler for a radio button that is already checked,
// nor for a field left at its start text, so neither does this.
void RunForm(CalcState& state, const LineInputs& inputs)
{
    const auto& [length, voltage, current, section] = inputs.numbers;
    const StartChoices& choices = inputs.choices;
    const auto typed = [&](FormNumber number) { return inputs.typed[std::size_t(number)]; };
    if (choices.entry != kStartChoices.entry)
        choices.entry == SectionEntry::Diameter ? SelectDiameterEntry(state) : SelectAreaEntry(state);
    if (typed(FormNumber::Section))
        StoreSectionValue(state, section);
    if (typed(FormNumber::Length))
        StoreWireLength(state, length);
    if (typed(FormNumber::Voltage))
        StoreSupplyVoltage(state, voltage);
    if (typed(FormNumber::Current))
        StoreLoadCurrent(state, current);
    if (choices.material != kStartChoices.material)
        choices.material == Material::Aluminium ? SelectAluminium(state) : SelectCopper(state);
    if (inputs.temperature)
        state.Resistivity = CorrectedResistivity(choices.material, *inputs.temperature);
    // On three phases the resistance is that of one line conductor.
    const Conductors conductors = inputs.phases == 3 ? Conductors::One : choices.conductors;
    if (conductors != kStartChoices.conductors)
        conductors == Conductors::One ? SelectOneConductor(state) : SelectTwoConductors(state);
    if (WindowDrop(inputs)) {
        Calculate(state, section, voltage, length, current);
    } else {
        CalculateResistance(state, section, voltage, length, current);
    }
}

}  // namespace

std::variant<LineResults, CalculationFailed> WindowLine(const LineInputs& inputs)
{
    CalcState state;  // fresh for every line, so lines never depend on each other
    try {
        RunForm(state, inputs);
    } catch (const FloatError& error) {
        return CalculationFailed{error.what()};
    }
    LineResults results;
    results.resistance = state.WireResistance;
    results.supplyVoltage = state.SupplyVoltage;
    results.loadCurrent = state.LoadCurrent;
    results.phases = inputs.phases;
    results.material = inputs.choices.material;
    results.sectionArea = state.SectionArea;
    results.conductorTemperature = inputs.temperature;
    results.reactance = inputs.reactance;
    results.powerFactor = inputs.powerFactor;
    results.windowValues = WindowDrop(inputs);
    if (results.windowValues) {
        results.drop = state.VoltageDrop;
        results.loadVoltage = state.LoadVoltage;
    } else {
        const LineLoad load{double(state.WireResistance), double(state.WireLength), double(state.LoadCurrent),
            double(state.ConductorCount)};
        results.drop = LineDrop(load, inputs);
        results.loadVoltage = double(state.SupplyVoltage) - results.drop;
    }
    return results;
}

}  // namespace wirecalc::sizing
