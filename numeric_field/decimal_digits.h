// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic on a string of decimal digits, shared by the conversion of a
// field's text and by the rounding of the text a field shows.
#include <string>

namespace wirecalc {

// Adds one unit in the last place. A carry out of the first digit puts a "1"
// in front and returns true: the string is then one digit longer.
// Example: "0199" becomes "0200"; "999" becomes "1000" (true).
bool AddUnitInLastPlace(std::string& digits);

}  // namespace wirecalc
