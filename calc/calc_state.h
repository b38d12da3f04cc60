// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation state that the window's events fill in, and the ten stores
// that its change and click handlers make.
#include "calc/extended.h"

namespace wirecalc {

// Eleven 32-bit values, all +0.0 at start. In ConductorCount and Resistivity,
// 0.0 means "nothing chosen yet": Calculate supplies two conductors and copper.
struct CalcState {
    float SectionValue = 0.0f;    // area (mm²) or diameter (mm), as SectionMode says
    float SectionMode = 0.0f;     // 0.0 area entry, 1.0 diameter entry
    float WireLength = 0.0f;      // m
    float SectionArea = 0.0f;     // mm², written only by Calculate
    float ConductorCount = 0.0f;  // 0.0, 1.0 or 2.0
    float Resistivity = 0.0f;     // Ω·mm²/m; 0.0 or a material constant
    float LoadCurrent = 0.0f;     // A
    float SupplyVoltage = 0.0f;   // V
    float WireResistance = 0.0f;  // Ω, result
    float VoltageDrop = 0.0f;     // V, result
    float LoadVoltage = 0.0f;     // V, result
};

// 0.0175 and 0.026 rounded to 32 bits (0x3C8F5C29 and 0x3CD4FDF4).
inline constexpr float kCopperResistivity = 0.0175f;
inline constexpr float kAluminiumResistivity = 0.026f;

// The one state of the running program; it lives outside the window.
CalcState& ProgramCalcState();

// The numeric fields' stores: narrow the field's value into its target.
// Throw EOverflow and leave the target unchanged when it does not fit.
void StoreWireLength(CalcState& state, Extended fieldValue);
void StoreSupplyVoltage(CalcState& state, Extended fieldValue);
void StoreLoadCurrent(CalcState& state, Extended fieldValue);
void StoreSectionValue(CalcState& state, Extended fieldValue);

// The radio buttons' stores; they cannot fail.
void SelectCopper(CalcState& state);
void SelectAluminium(CalcState& state);
void SelectOneConductor(CalcState& state);
void SelectTwoConductors(CalcState& state);
void SelectDiameterEntry(CalcState& state);
void SelectAreaEntry(CalcState& state);

}  // namespace wirecalc
