// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact comparisons of products of decimal values, for the checks whose
// boundary the user meets on purpose: 15.6 A on a cable of 24 A × 0.65 is
// exactly at its capacity, which products in binary floating point may put
// on either side.
#include <cmath>
#include <initializer_list>

namespace wirecalc::sizing {

// CompareProducts where the binary products are too close to tell.
int CompareDecimalProducts(std::initializer_list<double> left, std::initializer_list<double> right);

// The sign of (the product of left) − (the product of right), each value
// taken as the shortest decimal that reads back to it (the decimal the user
// typed or the table holds). Every value must be positive and finite.
// Example: CompareProducts({15.6}, {24.0, 0.65}) == 0.
// Inline: the checks of every candidate call it, and products this far apart
// in binary compare the same way exactly (each is within a few ulps of its
// exact value).
inline int CompareProducts(std::initializer_list<double> left, std::initializer_list<double> right)
{
    constexpr double kClearlyApart = 1e-12;
    double a = 1.0;
    for (const double value : left)
        a *= value;
    double b = 1.0;
    for (const double value : right)
        b *= value;
    if (std::fabs(a - b) > kClearlyApart * std::fmax(a, b))
        return a < b ? -1 : 1;
    return CompareDecimalProducts(left, right);
}

}  // namespace wirecalc::sizing
