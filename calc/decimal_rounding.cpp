// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

// With t = floor(2 · value / 10^k), the value rounded half up to units of
// 10^k is (t + 1) / 2. Where 2m · 2^(e - k) · 5^-k fits 128 bits, t is a
// product and a shift, or a shift and one division by 5^k; elsewhere
// (values far from 1 in extended) a small big integer takes 2m times 2^e
// and 10^-k, then divides by 10^k and 2^-e: nested floors give the one floor.

namespace wirecalc {
namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t kSaturated = ~std::uint64_t{0};

// 10^0 .. 10^38.
constexpr auto kPowers10 = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// 5^0 .. 5^55; 5^55 < 2^128.
constexpr auto kPowers5 = [] {
    std::array<UInt128, 56> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

int BitWidth(UInt128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

std::uint64_t Saturated(UInt128 x)
{
    return (x >> 64) != 0 ? kSaturated : static_cast<std::uint64_t>(x);
}

// A natural number in little-endian 32-bit limbs, for the values whose
// scaled form does not fit 128 bits (at most about 16,500 bits).
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)}
    {
        Trim();
    }

    void ShiftLeft(int bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = bits % 32;
        if (rest == 0)
            return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }

    void ShiftRight(int bits)
    {
        const auto whole = static_cast<std::size_t>(bits / 32);
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(whole, limbs_.size())));
        const int rest = bits % 32;
        if (rest != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - rest) : 0;
                limbs_[i] = (limbs_[i] >> rest) | high;
            }
        }
        Trim();
    }

    void MultiplyByPowerOf10(int power)
    {
        for (; power > 0; power -= 9)
            Multiply(static_cast<std::uint32_t>(kPowers10[static_cast<std::size_t>(std::min(power, 9))]));
    }

    void DivideByPowerOf10(int power)
    {
        for (; power > 0 && !limbs_.empty(); power -= 9)
            Divide(static_cast<std::uint32_t>(kPowers10[static_cast<std::size_t>(std::min(power, 9))]));
    }

    std::uint64_t Saturated() const
    {
        if (limbs_.size() > 2)
            return kSaturated;
        std::uint64_t value = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            value = (value << 32) | limbs_[i];
        return value;
    }

private:
    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void Divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
    }

    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

}  // namespace

// floor(2m · 2^(e - k) · 5^-k)
std::uint64_t DoubledUnits(BinaryMagnitude value, int k)
{
    if (value.m == 0)
        return 0;
    const UInt128 twice = UInt128{value.m} << 1;  // < 2^65
    const int shift = value.e - k;
    if (k <= 0 && k >= -27) {
        const UInt128 scaled = twice * kPowers5[static_cast<std::size_t>(-k)];  // < 2^128
        if (shift >= 0)
            return BitWidth(scaled) + shift > 64 ? kSaturated : static_cast<std::uint64_t>(scaled << shift);
        return shift <= -128 ? 0 : Saturated(scaled >> -shift);
    }
    if (k > 0 && k < static_cast<int>(kPowers5.size())) {
        if (shift < 0)
            return Saturated((shift <= -128 ? 0 : twice >> -shift) / kPowers5[static_cast<std::size_t>(k)]);
        if (BitWidth(twice) + shift <= 128)
            return Saturated((twice << shift) / kPowers5[static_cast<std::size_t>(k)]);
    }
    BigNatural x(value.m);
    x.ShiftLeft(1 + std::max(value.e, 0));
    x.MultiplyByPowerOf10(std::max(-k, 0));
    x.DivideByPowerOf10(std::max(k, 0));
    x.ShiftRight(std::max(-value.e, 0));
    return x.Saturated();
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

BinaryMagnitude MagnitudeOf(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    return {m, (biased == 0 ? 1 : biased) - 1075};
}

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
    return (DoubledUnits(value, unitExponent) + 1) / 2;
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
