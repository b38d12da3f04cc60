// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"

#include <cmath>

#include "calc/float_errors.h"

namespace wirecalc {

namespace {

// (2 - 2^-24) * 2^127: halfway between the largest finite float and 2^128.
// Anything at least this large rounds past the largest float.
constexpr Extended kNarrowOverflowThreshold = 0x1.ffffffp127L;

}  // namespace

float Narrow(Extended value)
{
    // A NaN or an infinity never reaches a stored value: the fields are
    // finite, and every calculation step rules out 0/0 and x/0 first.
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    if (std::fabs(value) >= kNarrowOverflowThreshold) {
        throw EOverflow();
    }
    // In range, the conversion rounds once, to nearest with ties to even,
    // subnormals included (x87 store to single precision).
    return static_cast<float>(value);
}

}  // namespace wirecalc
