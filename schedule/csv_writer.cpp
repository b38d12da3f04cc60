// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/csv_writer.h"

namespace wirecalc::schedule {

namespace {
// A plain loop: find_first_of searches the set once per byte of the cell.
bool NeedsQuotes(std::string_view cell, char delimiter)
{
    for (const char c : cell) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}
}  // namespace

void AppendCsvCell(std::string& line, std::string_view cell, char delimiter)
{
    if (!NeedsQuotes(cell, delimiter)) {
        line.append(cell);
        return;
    }
    line += '"';
    for (const char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void AppendCsvNextCell(std::string& line, std::string_view cell, char delimiter)
{
    line += delimiter;
    AppendCsvCell(line, cell, delimiter);
}

void EndCsvRecord(std::string& line)
{
    line.append("\r\n");
}

}  // namespace wirecalc::schedule
