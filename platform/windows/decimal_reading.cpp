// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_reading.h"

#include <cstdlib>

#include "platform/nearest_extended.h"

namespace wirecalc::platform {

// MinGW-w64's strtold misrounds some ties between subnormals, so its result
// is checked exactly. The program never sets a C locale on Windows, so
// strtold reads the point.
long double ReadDecimal(const std::string& text)
{
    return NearestExtended(text, std::strtold(text.c_str(), nullptr));
}

}  // namespace wirecalc::platform
