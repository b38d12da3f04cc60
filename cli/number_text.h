// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number texts of wirecalc-cli besides the result format: the derived
// figures and the exact values.
#include <string>
#include <string_view>

namespace wirecalc::cli {

// A finite value as printf("%.3f") writes it, with decimalSeparator for "." and no
// minus sign when it rounds to zero. Example: AppendThreeDecimals(s, 2.02561, ",") adds "2,026".
void AppendThreeDecimals(std::string& text, double value, std::string_view decimalSeparator);

// The shortest decimal text that reads back to the same float, sign of zero
// included. Example: AppendShortestFloat(s, 0.35f) adds "0.35".
void AppendShortestFloat(std::string& text, float value);

}  // namespace wirecalc::cli
