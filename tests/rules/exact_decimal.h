// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: exact decimal texts of binary fractions, by schoolbook
// big-number arithmetic that shares nothing with the conversion under test.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wirecalc::test {

// Exact decimal text of (significand + half) × 2^power, half being 0 or
// 1/2, in plain positional form ("12345", "0.000123").
inline std::string ExactDecimal(std::uint64_t significand, int power, bool plusHalf = false)
{
    constexpr std::uint32_t kBase = 1000000000;  // nine decimal digits per limb
    std::vector<std::uint32_t> limbs;            // least significant first
    for (std::uint64_t rest = significand; rest != 0 || limbs.empty(); rest /= kBase)
        limbs.push_back(static_cast<std::uint32_t>(rest % kBase));

    auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
    };
    if (plusHalf) {  // 2·significand + 1, times 2^(power − 1)
        multiply(2);
        limbs[0] += 1;
        --power;
    }
    // odd × 2^power for power >= 0; odd × 5^-power / 10^-power otherwise.
    const std::uint32_t base = power >= 0 ? 2 : 5;
    const int chunk = power >= 0 ? 29 : 13;  // 2^29 and 5^13 fit a limb factor
    std::uint32_t chunkFactor = 1;
    for (int i = 0; i < chunk; ++i)
        chunkFactor *= base;
    int steps = power >= 0 ? power : -power;
    for (; steps >= chunk; steps -= chunk)
        multiply(chunkFactor);
    for (; steps > 0; --steps)
        multiply(base);

    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    if (power >= 0)
        return digits;
    const std::size_t places = static_cast<std::size_t>(-power);
    if (digits.size() <= places)
        digits.insert(0, places - digits.size() + 1, '0');
    digits.insert(digits.begin() + static_cast<std::ptrdiff_t>(digits.size() - places), '.');
    return digits;
}

// The midpoint above significand × 2^power.
inline std::string ExactMidpoint(std::uint64_t significand, int power)
{
    return ExactDecimal(significand, power, true);
}

// A positional decimal text less one unit in its last place ("1.00" -> "0.99").
inline std::string DecrementLastDigit(std::string text)
{
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        if (*c == '.')
            continue;
        if (*c != '0') {
            --*c;
            return text;
        }
        *c = '9';
    }
    return text;
}

}  // namespace wirecalc::test
