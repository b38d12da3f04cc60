// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number as the user types it, with the locale's separators, and as a
// schedule row holds it, in wirecalc-cli's spelling ("." and no grouping).
#include <optional>
#include <string>
#include <string_view>

#include "calc/locale_separators.h"

namespace wirecalc::ui::sizing {

// The row's text of a number typed with `separators`, read as the
// calculator's numeric fields read it: "1 234,5" with {",", " "} is
// "1234.5". An empty text stays empty (the tool's default), one of only
// spaces stays as typed (the tool reads it); none when it is no number.
std::optional<std::string> RowNumberText(std::string_view typed, const LocaleSeparators& separators);

// A row's number as the user reads it: its "." becomes the decimal separator.
std::string TypedNumberText(std::string_view rowText, const LocaleSeparators& separators);

// Why a typed text is no number, as wirecalc-cli says it of a cell:
// "'abc' is not a valid floating point value".
std::string NotANumberReason(std::string_view typed);

// The shortest text that reads back to the value, as a row holds it.
std::string ShortestRowText(double value);

}  // namespace wirecalc::ui::sizing
