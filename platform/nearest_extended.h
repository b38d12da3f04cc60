// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decimal conversion that is exact where the C library's is not: a
// converted value is checked against the decimal by big-number arithmetic,
// and a wrong one is replaced by the nearest extended value (ties to even).
#include <string_view>

namespace wirecalc::platform {

// The extended value nearest to the decimal text ("-d.ddde±x"; sign, point
// and exponent optional). `candidate` is what a C library made of the text:
// returned as it is when it is the nearest, otherwise the nearest is searched
// for. Magnitudes from half the largest step above the largest finite value
// give infinity.
// Example: NearestExtended("3e-4951", LDBL_MIN) == LDBL_TRUE_MIN.
long double NearestExtended(std::string_view text, long double candidate);

}  // namespace wirecalc::platform
