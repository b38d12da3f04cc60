// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/plain_decimal.h"

#include <array>
#include <cstdint>

namespace wirecalc::schedule {
namespace {

// Reads a plain decimal in one pass, gathering its digits as an integer and counting the decimals,
// then divides once by a power of ten from a table. Any text outside the form or the limits gives
// an empty result.
constexpr int kMaxSignificantDigits = 19;  // below 2^64
constexpr int kMaxDecimals = 27;           // 5^27 < 2^64: 10^27 is exact in extended

constexpr std::array<Extended, kMaxDecimals + 1> kPowersOfTen = [] {
    std::array<Extended, kMaxDecimals + 1> powers{};
    Extended power = 1.0L;
    for (Extended& each : powers) {
        each = power;
        power *= 10.0L;
    }
    return powers;
}();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Extended> PlainDecimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool point = false;
    bool before = false;  // a digit before the point
    bool after = false;   // a digit after it
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c))
            return std::nullopt;
        (point ? after : before) = true;
        if (point)
            ++decimals;
        // Leading zeros do not count as significant, even after the point, but they still count as
        // decimals: "0.001" has one significant digit and three decimals.
        if (significant == 0 && c == '0')
            continue;
        if (++significant > kMaxSignificantDigits)
            return std::nullopt;
        digits = digits * 10 + std::uint64_t(c - '0');
    }
    // Turns away "", "-", ".5" and "5.", and keeps the table index below in range.
    if (!before || (point && !after) || decimals > kMaxDecimals)
        return std::nullopt;
    // "0.75" arrives as 75 with two decimals, so 75 / 100.
    const Extended value = static_cast<Extended>(digits) / kPowersOfTen[std::size_t(decimals)];
    // Negating the finished value makes "-0" a negative zero, which an integer could not hold.
    return negative ? -value : value;
}

}  // namespace wirecalc::schedule
