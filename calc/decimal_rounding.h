// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding behind every number text: an exact binary value to a
// multiple of a power of ten, half away from zero, by integer arithmetic on
// its significand and exponent.
#include <cstdint>

#include "calc/extended.h"

namespace wirecalc {

// A finite magnitude m · 2^e.
struct BinaryMagnitude {
    std::uint64_t m = 0;
    int e = 0;
};

// The magnitude of a finite value (its sign dropped).
BinaryMagnitude MagnitudeOf(double value);
BinaryMagnitude MagnitudeOf(Extended value);

// n · 10^exponent.
struct DecimalNumber {
    std::uint64_t n = 0;
    int exponent = 0;
};

// The largest `e` with 10^e <= value; the value must not be zero.
// Example: DecimalExponent(MagnitudeOf(99999.9)) == 4.
int DecimalExponent(BinaryMagnitude value);

// The value rounded half away from zero to a multiple of 10^unitExponent, in
// those units. The caller chooses a unit that keeps the result at most 10^18.
// Example: RoundToUnit(MagnitudeOf(0.0625), -3) == 63.
std::uint64_t RoundToUnit(BinaryMagnitude value, int unitExponent);

// floor(2 · value / 10^unitExponent), from which both roundings follow:
// (t + 1) / 2 half away from zero, t / 2 down. 2^64 - 1 stands for anything
// larger. Example: DoubledUnits(MagnitudeOf(0.0625), -3) == 125.
std::uint64_t DoubledUnits(BinaryMagnitude value, int unitExponent);

// The value (not zero) rounded half away from zero to `digits` (1 to 18)
// significant digits; a carry to the next power of ten is written with
// `digits` digits too. Example: RoundToSignificant(MagnitudeOf(99999.5), 5)
// == {10000, 1}.
DecimalNumber RoundToSignificant(BinaryMagnitude value, int digits);

// A decimal number rounded half away from zero to a multiple of
// 10^unitExponent; unchanged when it has no digits below that unit.
// Example: RoundToUnit({1235, -3}, -2) == {124, -2}.
DecimalNumber RoundToUnit(DecimalNumber value, int unitExponent);

}  // namespace wirecalc
