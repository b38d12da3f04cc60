// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keystrokes a numeric field takes: the rule is on the text that would
// result, so that the field only ever holds the start of a number.
#include <string>
#include <string_view>

#include "calc/locale_separators.h"

namespace wirecalc {

// What a typed character puts into a field: "." and "," become the decimal
// separator, unless the key is the thousands separator itself.
// Example: TypedFieldCharacter(".", {",", " "}) == ",".
std::string TypedFieldCharacter(std::string_view typed, const LocaleSeparators& separators);

// Whether a field may hold `text` after a typed character: normalised, it
// holds only digits, "+", "-", "E", "e" and the decimal separator, converts,
// and has at most `decimalPlaces` digits between the decimal separator and
// the exponent letter. Example: "1.23" is refused with two places.
bool AcceptsTypedFieldText(std::string_view text, int decimalPlaces, const LocaleSeparators& separators);

}  // namespace wirecalc
