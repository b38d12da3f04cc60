// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick way to the value of the commonest number text: a plain decimal
// such as "230" or "0.75", as every option and cell of a schedule holds.
#include <optional>
#include <string_view>

#include "calc/extended.h"

namespace wirecalc::schedule {

// The value of a text of the form [-]digits[.digits] with at most 19
// significant digits and 27 decimals, correctly rounded to extended: the
// digits as an integer (exact in 64 bits) divided by a power of ten (exact
// in extended), one correctly rounded division. Empty for any other text,
// which the numeric field's conversion then reads; where both read a text
// they give the same value. Example: PlainDecimal("0.1") == 0.1L.
std::optional<Extended> PlainDecimal(std::string_view text);

}  // namespace wirecalc::schedule
