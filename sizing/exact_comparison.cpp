// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/exact_comparison.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "platform/big_integer.h"

namespace wirecalc::sizing {
namespace {

using platform::BigInteger;

// Compares products of doubles as exact decimals, so that 0.1 counts as one tenth and not as its
// binary neighbour. Product multiplies the digits into a big integer and adds up the powers of ten
// apart; ScaleUp then gives both sides one exponent, after which the coefficients alone decide.
// Values must be finite and not negative, as the text is read without a sign.
struct ExactDecimal {
    BigInteger coefficient{0};
    std::int64_t exponent = 0;  // of ten
};

// The shortest round-trip text of the value, as coefficient and exponent.
void MultiplyByShortest(ExactDecimal& product, double value)
{
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
    bool fraction = false;
    const char* at = text;
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            fraction = true;
            continue;
        }
        // 1.45 becomes digits 145 with exponent -2.
        digits = digits * 10 + std::uint64_t(*at - '0');
        if (fraction)
            --exponent;
    }
    if (at != end)
        exponent += std::strtoll(at + 1, nullptr, 10);
    product.coefficient = product.coefficient * BigInteger(digits);
    product.exponent += exponent;
}

ExactDecimal Product(std::initializer_list<double> values)
{
    // Starts from 1, so an empty list compares as 1.
    ExactDecimal product{BigInteger(1), 0};
    for (const double value : values)
        MultiplyByShortest(product, value);
    return product;
}

// Brings both to the smaller exponent: 10^n = 5^n × 2^n.
void ScaleUp(ExactDecimal& decimal, std::int64_t to)
{
    // Must not be negative: the target is at most the present exponent.
    const std::int64_t by = decimal.exponent - to;
    decimal.coefficient.MultiplyByPowerOfFive(by);
    decimal.coefficient.ShiftLeft(by);
    decimal.exponent = to;
}

}  // namespace

int CompareDecimalProducts(std::initializer_list<double> left, std::initializer_list<double> right)
{
    ExactDecimal exactA = Product(left);
    ExactDecimal exactB = Product(right);
    // Only the side with the larger exponent is scaled. For 1.45 × 20 against 29, 2900 at -2 meets
    // 29 scaled to 2900, which is equal.
    if (exactA.exponent > exactB.exponent) {
        ScaleUp(exactA, exactB.exponent);
    } else {
        ScaleUp(exactB, exactA.exponent);
    }
    return Compare(exactA.coefficient, exactB.coefficient);
}

}  // namespace wirecalc::sizing
