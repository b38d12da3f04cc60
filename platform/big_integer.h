// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A non-negative integer of any size, for the exact comparisons and
// roundings between binary and decimal values.
#include <cstdint>
#include <vector>

namespace wirecalc::platform {

// In 32-bit limbs, least significant first.
class BigInteger {
public:
    __extension__ using Wide = unsigned __int128;

    explicit BigInteger(Wide value);

    // this × factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(std::int64_t power);
    // Rounds down.
    void DivideByPowerOfFive(std::int64_t power);
    void ShiftLeft(std::int64_t bits);
    // Rounds down.
    void ShiftRight(std::int64_t bits);
    // The value, or 2^64 - 1 when it is larger.
    std::uint64_t SaturatedToUInt64() const;

    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Sign of a − b.
    friend int Compare(const BigInteger& a, const BigInteger& b);

private:
    // Rounds down.
    void Divide(std::uint32_t divisor);
    void Trim();

    std::vector<std::uint32_t> limbs_;  // no leading zero limbs
};

}  // namespace wirecalc::platform
