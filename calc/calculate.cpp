// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculate.h"

#include <cmath>
#include <numbers>

#include "calc/float_errors.h"

namespace wirecalc {

namespace {

static_assert(kPi == std::numbers::pi_v<Extended>, "kPi must be the extended value nearest to pi");

// The state's choice tests compare the widened value; a NaN (which no store
// produces) would count as equal, as an unordered x87 comparison does.
bool EqualsOrUnordered(float value, Extended constant)
{
    return !std::islessgreater(static_cast<Extended>(value), constant);
}

// Extended quotient with the two division faults raised before anything is
// stored. Operands come from 32-bit values, so no other fault can arise in
// 80 bits: their products and quotients stay far inside its range.
Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0.0L) {
        if (dividend == 0.0L) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return dividend / divisor;
}

}  // namespace

void CalculateResistance(CalcState& state, Extended section, Extended voltage, Extended length, Extended current)
{
    state.WireResistance = 0.0f;
    state.VoltageDrop = 0.0f;

    // Fallbacks for radio pairs never clicked: their initial selections.
    if (EqualsOrUnordered(state.ConductorCount, 0.0L)) {
        state.ConductorCount = 2.0f;
    }
    if (EqualsOrUnordered(state.Resistivity, 0.0L)) {
        state.Resistivity = kCopperResistivity;
    }

    // One at a time: a value that does not fit leaves the ones before it stored.
    state.SectionValue = Narrow(section);
    state.SupplyVoltage = Narrow(voltage);
    state.WireLength = Narrow(length);
    state.LoadCurrent = Narrow(current);

    if (EqualsOrUnordered(state.SectionMode, 0.0L)) {
        state.SectionArea = state.SectionValue;
    }
    if (EqualsOrUnordered(state.SectionMode, 1.0L)) {
        const Extended halfDiameter = static_cast<Extended>(state.SectionValue) / 2;
        state.SectionArea = Narrow((halfDiameter * kPi) * halfDiameter);
    }

    const Extended resistanceTimesArea =
        static_cast<Extended>(state.ConductorCount) * state.Resistivity * state.WireLength;
    state.WireResistance = Narrow(Divide(resistanceTimesArea, state.SectionArea));
}

void Calculate(CalcState& state, Extended section, Extended voltage, Extended length, Extended current)
{
    CalculateResistance(state, section, voltage, length, current);

    state.VoltageDrop = Narrow(static_cast<Extended>(state.LoadCurrent) * state.WireResistance);

    state.LoadVoltage = Narrow(static_cast<Extended>(state.SupplyVoltage) - state.VoltageDrop);
}

}  // namespace wirecalc
