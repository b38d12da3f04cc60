// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nearest_extended.h"

#include "platform/big_integer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wirecalc::platform {

namespace {

using Wide = BigInteger::Wide;  // holds 2m + 1 for any significand m

// The decimal's magnitude as digits × 5^power × 2^power, the powers of five
// already multiplied in on the side that keeps both sides whole.
class Decimal {
public:
    // Gathers all digits as one integer and counts the point in the power. "1.25e3" gives 125 and
    // power 1, then 125 × 5 = 625, read as 625 × 2^1. "1.5e-1" gives 15 and power -2, so 5^2 = 25
    // goes to binaryFactor_ instead, as a divisor.
    explicit Decimal(std::string_view text)
    {
        std::size_t at = text.find_first_not_of("+-");
        bool afterPoint = false;
        for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
            if (text[at] == '.') {
                afterPoint = true;
                continue;
            }
            digits_.MultiplyAdd(10, static_cast<std::uint32_t>(text[at] - '0'));
            if (afterPoint)
                --power_;
        }
        if (at < text.size()) {
            const std::string_view exponent = text.substr(at + 1);
            std::int64_t value = 0;
            for (char c : exponent) {
                // The cap keeps a long exponent from overflowing and bounds the powers of five to
                // build. A sign character is passed over here and read after the loop.
                if (c >= '0' && c <= '9')
                    value = std::min<std::int64_t>(value * 10 + (c - '0'), 100000);
            }
            power_ += exponent.starts_with('-') ? -value : value;
        }
        if (power_ >= 0)
            digits_.MultiplyByPowerOfFive(power_);
        else
            binaryFactor_.MultiplyByPowerOfFive(-power_);
    }

    // Sign of decimal − significand × 2^power2, exactly.
    int CompareWith(Wide significand, std::int64_t power2) const
    {
        // Both sides are multiplied by binaryFactor_, and the difference in powers of two is
        // shifted onto whichever side keeps it whole, so nothing is divided or rounded.
        BigInteger left = digits_;
        BigInteger right = binaryFactor_ * BigInteger(significand);
        const std::int64_t twos = power_ - power2;
        if (twos >= 0)
            left.ShiftLeft(twos);
        else
            right.ShiftLeft(-twos);
        return Compare(left, right);
    }

private:
    BigInteger digits_{0};
    BigInteger binaryFactor_{1};
    std::int64_t power_ = 0;
};

// The non-negative extended values in order: key = biased exponent × 2^63 +
// the significand's fraction bits, as the x87 format stores them.
using Key = Wide;  // 15 exponent bits above 63 fraction bits
constexpr int kFractionBits = 63;
constexpr Key kFractionMask = (Key{1} << kFractionBits) - 1;
// One above the largest finite key, so rounding up from that value reaches infinity by the same
// step of 1 as between finite values.
constexpr Key kInfinityKey = Key{0x7fff} << kFractionBits;
constexpr int kBias = 16383;

struct Binary {
    Wide significand;  // value = significand × 2^power
    std::int64_t power;
};

// The infinity key is split as if it were the finite value 2^16384.
Binary Split(Key key)
{
    const std::int64_t exponent = static_cast<std::int64_t>(key >> kFractionBits);
    const Key fraction = key & kFractionMask;
    // Subnormals lack the leading 1 bit and share the power of biased exponent 1: key 1 is 1 ×
    // 2^-16445.
    if (exponent == 0)
        return {fraction, 1 - kBias - kFractionBits};
    return {fraction | (Key{1} << kFractionBits), exponent - kBias - kFractionBits};
}

// Exact for finite keys, as the significand fits the 64 bits of a long double.
long double ValueOf(Key key)
{
    const Binary binary = Split(key);
    return std::ldexp(
        static_cast<long double>(static_cast<std::uint64_t>(binary.significand)), static_cast<int>(binary.power));
}

// The inverse of ValueOf; the magnitude must be neither negative nor NaN.
Key KeyOf(long double magnitude)
{
    if (magnitude == 0)
        return 0;
    if (std::isinf(magnitude))
        return kInfinityKey;
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // in [1/2, 1)
    // Below the normal range the key is simply the count of smallest steps, 2^-16445 each.
    if (exponent < LDBL_MIN_EXP) {
        return static_cast<std::uint64_t>(std::ldexp(magnitude, kBias - 1 + kFractionBits));
    }
    // Scaling by 2^64 makes the significand whole with its top bit set; the mask drops that bit,
    // which the exponent implies. For 1.0, frexp gives 1/2 and exponent 1, hence biased exponent
    // 16383 and fraction 0.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kFractionBits + 1));
    return (static_cast<Key>(exponent - 1 + kBias) << kFractionBits) | (significand & kFractionMask);
}

// Sign of decimal − the midpoint between the values of key and key + 1.
int CompareWithMidpointAbove(const Decimal& decimal, Key key)
{
    const Binary binary = Split(key);
    // (s + 1/2) × 2^p is (2s + 1) × 2^(p-1), which stays whole. It also holds where key + 1 starts
    // the next exponent.
    return decimal.CompareWith(2 * binary.significand + 1, binary.power - 1);
}

bool RoundsUpFrom(const Decimal& decimal, Key key)
{
    const int above = CompareWithMidpointAbove(decimal, key);
    // The key's lowest bit is the significand's, so a tie at an odd key moves up to the even one.
    return above > 0 || (above == 0 && key % 2 == 1);
}

bool IsNearest(const Decimal& decimal, Key key)
{
    // Infinity has no neighbour above, and zero none below, so each is tested on one side.
    if (key == kInfinityKey)
        return RoundsUpFrom(decimal, key - 1);
    return !RoundsUpFrom(decimal, key) && (key == 0 || RoundsUpFrom(decimal, key - 1));
}

Key SearchNearest(const Decimal& decimal)
{
    // The largest key whose value is at most the decimal, then rounding.
    Key low = 0;
    Key high = kInfinityKey;
    // low's value never exceeds the decimal, and high's does unless it is still infinity. Keys are
    // below 2^78, so this takes at most 78 steps. A decimal beyond the range ends at the largest
    // finite key, and the rounding below decides on infinity.
    while (high - low > 1) {
        const Key middle = low + (high - low) / 2;
        const Binary binary = Split(middle);
        if (decimal.CompareWith(binary.significand, binary.power) >= 0)
            low = middle;
        else
            high = middle;
    }
    return RoundsUpFrom(decimal, low) ? low + 1 : low;
}

}  // namespace

long double NearestExtended(std::string_view text, long double candidate)
{
    const Decimal decimal(text);
    const long double magnitude = std::fabs(candidate);
    // NaN has no key; the placeholder is replaced by the search below.
    Key key = std::isnan(candidate) ? kInfinityKey : KeyOf(magnitude);
    if (std::isnan(candidate) || !IsNearest(decimal, key))
        key = SearchNearest(decimal);
    const long double nearest = key == kInfinityKey ? std::numeric_limits<long double>::infinity() : ValueOf(key);
    // The sign comes from the text, not from the candidate, so "-0" gives negative zero.
    return text.starts_with('-') ? -nearest : nearest;
}

}  // namespace wirecalc::platform
