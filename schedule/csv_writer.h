// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes CSV as RFC 4180 asks: cells joined by a delimiter (a comma there;
// ";" or a tab where a spreadsheet's locale wants one), records ended by
// CRLF, a cell in double quotes (its quotes doubled) when it holds the
// delimiter, a quote or a line break.
#include <string>
#include <string_view>

namespace wirecalc::schedule {

// Example: AppendCsvCell(line, "1,234.600", ',') adds "\"1,234.600\"";
// AppendCsvCell(line, "1 234,600", ';') adds "1 234,600".
void AppendCsvCell(std::string& line, std::string_view cell, char delimiter);

// The delimiter, then the cell.
void AppendCsvNextCell(std::string& line, std::string_view cell, char delimiter);

void EndCsvRecord(std::string& line);

}  // namespace wirecalc::schedule
