// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended format every calculation step works in, and the one
// rounding from it to a stored 32-bit float.
#include <limits>

namespace wirecalc {

// On x86-64 with GCC, long double is the x87 80-bit extended format: a 64-bit
// significand, rounded to nearest with ties to even.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be x87 80-bit extended");
static_assert(std::numeric_limits<Extended>::is_iec559);
static_assert(std::numeric_limits<float>::is_iec559);

// Rounds to the nearest 32-bit float (ties to even, subnormals and signed
// zeros as IEEE 754 says). Throws EOverflow when the rounded magnitude would
// exceed the largest finite float, and EInvalidOp for a NaN; nothing is
// stored by the caller then.
// Example: Narrow(0.001L) == 0.001f.
float Narrow(Extended value);

}  // namespace wirecalc
