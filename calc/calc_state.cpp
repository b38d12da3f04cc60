// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_state.h"

namespace wirecalc {

// Each narrowing store assigns only after Narrow has succeeded, so a value
// too large for 32 bits leaves the target as it was.
void StoreWireLength(CalcState& state, Extended fieldValue)
{
    state.WireLength = Narrow(fieldValue);
}
void StoreSupplyVoltage(CalcState& state, Extended fieldValue)
{
    state.SupplyVoltage = Narrow(fieldValue);
}
void StoreLoadCurrent(CalcState& state, Extended fieldValue)
{
    state.LoadCurrent = Narrow(fieldValue);
}
void StoreSectionValue(CalcState& state, Extended fieldValue)
{
    state.SectionValue = Narrow(fieldValue);
}

void SelectCopper(CalcState& state)
{
    state.Resistivity = kCopperResistivity;
}
void SelectAluminium(CalcState& state)
{
    state.Resistivity = kAluminiumResistivity;
}
void SelectOneConductor(CalcState& state)
{
    state.ConductorCount = 1.0f;
}
void SelectTwoConductors(CalcState& state)
{
    state.ConductorCount = 2.0f;
}
void SelectDiameterEntry(CalcState& state)
{
    state.SectionMode = 1.0f;
}
void SelectAreaEntry(CalcState& state)
{
    state.SectionMode = 0.0f;
}

}  // namespace wirecalc
