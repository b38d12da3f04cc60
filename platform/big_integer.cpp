// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/big_integer.h"

#include <algorithm>

namespace wirecalc::platform {
namespace {

// Exact arithmetic on non-negative integers, with 64-bit intermediates carrying from one 32-bit
// limb to the next. Zero is the empty vector and the top limb is otherwise kept nonzero, which
// lets Compare and SaturatedToUInt64 judge size by the limb count first. Operations that can leave
// zeros on top end in Trim, while growing ones append a limb just for a nonzero carry.
constexpr std::uint32_t kFiveToThe13 = 1220703125;

}  // namespace

BigInteger::BigInteger(Wide value)
{
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

// The factor must not be 0: nothing is trimmed here, so zero limbs would stay on top.
void BigInteger::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 stays below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigInteger::MultiplyByPowerOfFive(std::int64_t power)
{
    // 5^13 is the largest power of five that fits a limb, so each pass takes thirteen factors at
    // once. For power 30 that is two passes, then 5^4 = 625.
    for (; power >= 13; power -= 13)
        MultiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; power > 0; --power)
        rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigInteger::DivideByPowerOfFive(std::int64_t power)
{
    // Nested divisions rounding down give the one division rounding down.
    for (; power >= 13 && !limbs_.empty(); power -= 13)
        Divide(kFiveToThe13);
    std::uint32_t rest = 1;
    for (; power > 0; --power)
        rest *= 5;
    Divide(rest);
}

void BigInteger::Divide(std::uint32_t divisor)
{
    // Long division from the top limb down. The remainder stays below the divisor, so each
    // quotient fits 32 bits.
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
}

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    BigInteger product(0);
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // At its largest this is exactly 2^64 - 1, so both additions fit.
            const std::uint64_t sum = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // Earlier rows reached no further than the limb below, so this one is still 0 and can be
        // assigned.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

void BigInteger::ShiftLeft(std::int64_t bits)
{
    // Inserting limbs into a zero would break the rule that zero is empty.
    if (limbs_.empty())
        return;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    const int shift = static_cast<int>(bits % 32);
    // Shifting a 32-bit limb by 32 below would be undefined.
    if (shift == 0)
        return;
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - shift);
        limb = (limb << shift) | carry;
        carry = next;
    }
    if (carry != 0)
        limbs_.push_back(carry);
}

void BigInteger::ShiftRight(std::int64_t bits)
{
    // Capped at the limb count, so a shift past the top leaves zero.
    const auto whole = static_cast<std::size_t>(std::min<std::int64_t>(bits / 32, std::int64_t(limbs_.size())));
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int shift = static_cast<int>(bits % 32);
    if (shift != 0) {
        // Upwards, so that limb i + 1 is read before it is shifted itself.
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - shift) : 0;
            limbs_[i] = (limbs_[i] >> shift) | high;
        }
    }
    Trim();
}

std::uint64_t BigInteger::SaturatedToUInt64() const
{
    if (limbs_.size() > 2)
        return ~std::uint64_t{0};
    std::uint64_t value = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        value = (value << 32) | limbs_[i];
    return value;
}

int Compare(const BigInteger& a, const BigInteger& b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void BigInteger::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

}  // namespace wirecalc::platform
