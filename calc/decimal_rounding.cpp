// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/big_integer.h"

// With t = floor(2 · value / 10^k) = floor(2m · 2^(e - k) · 5^-k), the value
// rounded half up to units of 10^k is (t + 1) / 2. Where that
// fits 128 bits, t is a product and a shift, or a shift and one division by
// 5^k; elsewhere (values far from 1 in extended) the same steps run on a big
// integer, nested floors giving the one floor.

namespace wirecalc {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t kSaturated = ~std::uint64_t{0};

constexpr auto kPowers10 = PowersOf<UInt128, 10, 39>();  // 10^38 < 2^128
constexpr auto kPowers5 = PowersOf<UInt128, 5, 56>();    // 5^55 < 2^128

int BitWidth(UInt128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

std::uint64_t Saturated(UInt128 x)
{
    return (x >> 64) != 0 ? kSaturated : static_cast<std::uint64_t>(x);
}

}  // namespace

// floor(2m · 2^(e - k) · 5^-k)
std::uint64_t DoubledUnitsOfAnyValue(BinaryMagnitude value, int k)
{
    if (value.m == 0)
        return 0;
    // The doubling joins the shift.
    const int places = value.e - k + 1;
    if (k <= 0 && k >= -27) {
        // One 64 × 64-bit product (5^27 < 2^63).
        const UInt128 scaled = UInt128{value.m} * kPowersOfFive[static_cast<std::size_t>(-k)];
        if (places >= 0)
            return BitWidth(scaled) + places > 64 ? kSaturated : static_cast<std::uint64_t>(scaled << places);
        return places <= -128 ? 0 : Saturated(scaled >> -places);
    }
    if (k > 0 && k <= 27) {
        // The shift first, then one 64-bit division where the shifted
        // significand fits 64 bits.
        const std::uint64_t divisor = kPowersOfFive[static_cast<std::size_t>(k)];
        if (places <= 0)
            return places <= -64 ? 0 : (value.m >> -places) / divisor;
        if (std::bit_width(value.m) + places <= 64)
            return (value.m << places) / divisor;
    }
    if (k > 0 && k < static_cast<int>(kPowers5.size())) {
        const UInt128 m = value.m;
        if (places <= 0)
            return Saturated((places <= -64 ? 0 : m >> -places) / kPowers5[static_cast<std::size_t>(k)]);
        if (std::bit_width(value.m) + places <= 128)
            return Saturated((m << places) / kPowers5[static_cast<std::size_t>(k)]);
    }
    platform::BigInteger x(value.m);
    if (k < 0)
        x.MultiplyByPowerOfFive(-k);
    if (places > 0)
        x.ShiftLeft(places);
    if (k > 0)
        x.DivideByPowerOfFive(k);
    if (places < 0)
        x.ShiftRight(-places);
    return x.SaturatedToUInt64();
}

namespace {

bool AtLeastPowerOfTen(BinaryMagnitude value, int power)
{
    // 10^power is whole from 10^0 up: compare the value's floor with it.
    if (power >= 0 && power <= 38 && value.e + std::bit_width(value.m) <= 128) {
        const UInt128 whole =
            value.e >= 0 ? UInt128{value.m} << value.e : UInt128{value.e <= -64 ? 0 : value.m >> -value.e};
        return whole >= kPowers10[static_cast<std::size_t>(power)];
    }
    // value · 10^-power >= 1, that is m · 10^-power >= 2^-e.
    if (power < 0 && power >= -19) {
        const UInt128 scaled = UInt128{value.m} * kPowers10[static_cast<std::size_t>(-power)];
        return value.e >= 0 ? scaled != 0 : BitWidth(scaled) > -value.e;
    }
    return DoubledUnits(value, power) >= 2;
}

}  // namespace

BinaryMagnitude MagnitudeOf(Extended value)
{
    if (value == 0.0L)
        return {};
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

int DecimalExponent(BinaryMagnitude value)
{
    // value lies in [2^b, 2^(b+1)); 1292913986 / 2^32 is log10(2) closely
    // enough for a first guess within one of the answer.
    const int b = value.e + std::bit_width(value.m) - 1;
    auto exponent = static_cast<int>((std::int64_t{b} * 1292913986) >> 32);
    // From 1 up to 2^128 the floor has b + 1 bits and the guess is at most
    // one too low: one comparison decides, in 64 bits where the floor fits.
    if (b >= 0 && b < 64) {
        const std::uint64_t whole = value.e >= 0 ? value.m << value.e : value.m >> -value.e;
        return exponent +
            (whole >= static_cast<std::uint64_t>(kPowers10[static_cast<std::size_t>(exponent + 1)]) ? 1 : 0);
    }
    if (b >= 0 && b < 128) {
        const UInt128 whole = value.e >= 0 ? UInt128{value.m} << value.e : UInt128{value.m >> -value.e};
        return exponent + (exponent < 38 && whole >= kPowers10[static_cast<std::size_t>(exponent + 1)] ? 1 : 0);
    }
    if (AtLeastPowerOfTen(value, exponent + 1)) {
        do
            ++exponent;
        while (AtLeastPowerOfTen(value, exponent + 1));
    } else {
        while (!AtLeastPowerOfTen(value, exponent))
            --exponent;
    }
    return exponent;
}

std::uint64_t RoundToUnit(BinaryMagnitude value, int unitExponent)
{
    // A saturated count stays saturated: one more would wrap it to 0.
    const std::uint64_t twice = DoubledUnits(value, unitExponent);
    return twice == kSaturated ? kSaturated : (twice + 1) / 2;
}

DecimalNumber RoundToSignificant(BinaryMagnitude value, int digits)
{
    int unit = DecimalExponent(value) - digits + 1;
    std::uint64_t n = RoundToUnit(value, unit);
    if (n == static_cast<std::uint64_t>(kPowers10[static_cast<std::size_t>(digits)])) {
        n /= 10;
        ++unit;
    }
    return {n, unit};
}

DecimalNumber RoundToUnit(DecimalNumber value, int unitExponent)
{
    if (unitExponent <= value.exponent)
        return value;
    const int drop = unitExponent - value.exponent;
    // n < 2^64 lies below half of 10^20.
    if (drop >= 20)
        return {0, unitExponent};
    const auto divisor = static_cast<std::uint64_t>(kPowers10[static_cast<std::size_t>(drop)]);
    const std::uint64_t quotient = value.n / divisor;
    const std::uint64_t remainder = value.n % divisor;
    return {remainder >= divisor - remainder ? quotient + 1 : quotient, unitExponent};
}

}  // namespace wirecalc
