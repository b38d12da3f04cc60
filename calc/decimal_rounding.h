// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding behind every number text: an exact binary value to a
// multiple of a power of ten, half away from zero, by integer arithmetic on
// its significand and exponent.
#include <array>
#include <bit>
#include <cstdint>

#include "calc/extended.h"

namespace wirecalc {

// base^0 .. base^(count - 1)
template<typename Integer, unsigned base, std::size_t count> constexpr std::array<Integer, count> PowersOf()
{
    std::array<Integer, count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < count; ++i)
        powers[i] = powers[i - 1] * base;
    return powers;
}

// Every power of ten below 2^64, and of five below 2^63.
inline constexpr auto kPowersOfTen = PowersOf<std::uint64_t, 10, 20>();
inline constexpr auto kPowersOfFive = PowersOf<std::uint64_t, 5, 28>();

// The count of n's decimal digits, none for 0. 1233 / 4096 is log10(2)
// closely enough that the guess from the bit width is the count or one less.
// Example: DigitCount(999) == 3.
inline int DigitCount(std::uint64_t n)
{
    const int guess = (std::bit_width(n) * 1233) >> 12;
    return guess + (n >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// A finite magnitude m · 2^e.
struct BinaryMagnitude {
    std::uint64_t m = 0;
    int e = 0;
};

// The magnitude of a finite value (its sign dropped).
BinaryMagnitude MagnitudeOf(Extended value);
inline BinaryMagnitude MagnitudeOf(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    return {m, (biased == 0 ? 1 : biased) - 1075};
}

// n · 10^exponent.
struct DecimalNumber {
    std::uint64_t n = 0;
    int exponent = 0;
};

// The largest `e` with 10^e <= value; the value must not be zero.
// Example: DecimalExponent(MagnitudeOf(99999.9)) == 4.
int DecimalExponent(BinaryMagnitude value);

// The value rounded half away from zero to a multiple of 10^unitExponent, in
// those units. The caller chooses a unit that keeps the result at most 10^18;
// a count of 2^63 or more comes out as 2^64 - 1, which stands for any such.
// Example: RoundToUnit(MagnitudeOf(0.0625), -3) == 63.
std::uint64_t RoundToUnit(BinaryMagnitude value, int unitExponent);

// DoubledUnits for every value and unit, without its inline shortcut.
std::uint64_t DoubledUnitsOfAnyValue(BinaryMagnitude value, int unitExponent);

// floor(2 · value / 10^unitExponent), from which both roundings follow:
// (t + 1) / 2 half away from zero, t / 2 down. 2^64 - 1 stands for anything
// larger. Example: DoubledUnits(MagnitudeOf(0.0625), -3) == 125.
inline std::uint64_t DoubledUnits(BinaryMagnitude value, int unitExponent)
{
    // Inline for the figures' units, 1 down to 10^-27, where the count lies
    // below 2^64: 2m · 5^-k · 2^(e - k) is one 64 × 64-bit product and a shift.
    if (unitExponent <= 0 && unitExponent >= -27) {
        __extension__ using UInt128 = unsigned __int128;
        const UInt128 scaled = UInt128{value.m} * kPowersOfFive[static_cast<std::size_t>(-unitExponent)];
        const int places = value.e - unitExponent + 1;
        if (places < 0 && places > -128) {
            const UInt128 units = scaled >> -places;
            if ((units >> 64) == 0)
                return static_cast<std::uint64_t>(units);
        }
    }
    return DoubledUnitsOfAnyValue(value, unitExponent);
}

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
