// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a numeric field's text becomes a number. Shared with wirecalc-cli, which
// converts its input exactly as a field does.
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/locale_separators.h"

namespace wirecalc {

// Prepares a field's text for conversion: trims spaces (code 32 only), drops
// thousands separators, maps "." and "," to the decimal separator where
// neither is a locale separator; "" becomes "0" and "-" becomes "-0".
// Example: NormalizeFieldText(" 1,234.5 ", {".", ","}) == "1234.5".
std::string NormalizeFieldText(std::string_view text, const LocaleSeparators& separators);

// Converts a normalised text by the field's number syntax, correctly rounded
// to 80-bit extended. Empty when the text is no number or lies outside the
// extended range. Example: ParseFieldNumber("1e", ".") == 1.0L.
std::optional<Extended> ParseFieldNumber(std::string_view text, std::string_view decimalSeparator);

// Whether ParseFieldNumber would give a number, without converting unless the
// text comes near the top of the extended range: the keystroke rule asks
// this on every key. Example: IsFieldNumber("1E5000", ".") == false.
bool IsFieldNumber(std::string_view text, std::string_view decimalSeparator);

// A field's text as its Value reads it: normalised, then converted. Empty when
// it does not convert (the field then reads 0).
// Example: ConvertFieldText("1,234.5", {".", ","}) == 1234.5L.
std::optional<Extended> ConvertFieldText(std::string_view text, const LocaleSeparators& separators);

}  // namespace wirecalc
