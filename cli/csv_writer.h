// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes CSV as RFC 4180 asks: cells joined by commas, records ended by CRLF,
// a cell in double quotes (its quotes doubled) when it holds a comma, a quote
// or a line break.
#include <string>
#include <string_view>

namespace wirecalc::cli {

// Example: AppendCsvCell(line, "1,234.600") adds "\"1,234.600\"".
void AppendCsvCell(std::string& line, std::string_view cell);

// A comma, then the cell.
void AppendCsvNextCell(std::string& line, std::string_view cell);

void EndCsvRecord(std::string& line);

}  // namespace wirecalc::cli
