// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact comparisons of products of decimal values, for the checks whose
// boundary the user meets on purpose: 15.6 A on a cable of 24 A × 0.65 is
// exactly at its capacity, which products in binary floating point may put
// on either side.
#include <initializer_list>

namespace wirecalc::sizing {

// The sign of (the product of left) − (the product of right), each value
// taken as the shortest decimal that reads back to it (the decimal the user
// typed or the table holds). Every value must be positive and finite.
// Example: CompareProducts({15.6}, {24.0, 0.65}) == 0.
int CompareProducts(std::initializer_list<double> left, std::initializer_list<double> right);

}  // namespace wirecalc::sizing
