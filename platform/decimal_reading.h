// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a decimal number text with a point, whatever locale the program
// runs in: each platform's C library needs its own care.
#include <string>

namespace wirecalc::platform {

// The value of "-d.ddde±x" (sign and exponent optional), correctly rounded
// to the nearest long double, ties to even.
// Example: ReadDecimal("1.5e-1") == 0.15L.
long double ReadDecimal(const std::string& text);

}  // namespace wirecalc::platform
