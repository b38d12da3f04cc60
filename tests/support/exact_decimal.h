// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: exact decimal texts of binary fractions, by schoolbook
// big-number arithmetic that shares nothing with the conversions under test.
#include <cstdint>
#include <string>

namespace wirecalc::test {

// Exact decimal text of (significand + half) × 2^power, half being 0 or
// 1/2, in plain positional form ("12345", "0.000123").
std::string ExactDecimal(std::uint64_t significand, int power, bool plusHalf = false);

// The midpoint above significand × 2^power.
std::string ExactMidpoint(std::uint64_t significand, int power);

// A positional decimal text less one unit in its last place ("1.00" -> "0.99").
std::string DecrementLastDigit(std::string text);

}  // namespace wirecalc::test
