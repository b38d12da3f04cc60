// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "calc/calc_state.h"

namespace wirecalc {

// π as the extended value nearest to it: significand 0xC90FDAA22168C235,
// exponent 2^1. The area of a diameter entry is computed with it.
inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;

// Computes WireResistance, VoltageDrop and LoadVoltage from the four field
// values, each step in 80-bit extended and narrowed to 32 bits when stored.
// Fallbacks: two conductors and copper when none was chosen.
// Throws EInvalidOp, EZeroDivide or EOverflow; the failing step stores
// nothing and the stores of the earlier steps remain.
// Example: start-up values (0.001 area, 12 V, 1 m, 0.01 A) give 35.0, 0.35f, 11.65f.
void Calculate(CalcState& state, Extended section, Extended voltage, Extended length, Extended current);

// Calculate's steps up to WireResistance, for a line whose drop is not the
// window's (three phases, a power factor): the two narrowings it does not
// show cannot fail it.
void CalculateResistance(CalcState& state, Extended section, Extended voltage, Extended length, Extended current);

}  // namespace wirecalc
