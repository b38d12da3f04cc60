// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which character separates a table's cells: a comma as RFC 4180 has it, or
// the ";" that spreadsheets write in locales with a decimal comma, or a tab.
#include <optional>
#include <string_view>

namespace wirecalc::cli {

// True when `tableStart`, the front of a table, holds its first line that is
// not blank up to its line break: enough for HeaderDelimiter.
bool HoldsHeaderLine(std::string_view tableStart);

// The delimiter of a table from its first line that is not blank: the first
// of ",", ";" and tab that stands in it, else ",". The column names hold none
// of them, so the one between the names is found.
// Example: HeaderDelimiter("length;voltage;current;section\r\n5;") == ';'.
char HeaderDelimiter(std::string_view tableStart);

// The delimiter an option value names: ",", ";" or "tab"; empty for another.
std::optional<char> DelimiterNamed(std::string_view name);

}  // namespace wirecalc::cli
