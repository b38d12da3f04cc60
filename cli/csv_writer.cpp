/*
 * Builds a CSV record at the end of the caller's string. The functions only append, so cells must
 * come in order, with EndCsvRecord last.
 */
#include "cli/csv_writer.h"

namespace wirecalc::cli {

void AppendCsvCell(std::string& line, std::string_view cell) {
    // An empty cell also takes this path and adds nothing.
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        line.append(cell);
        return;
    }
    line += '"';
    for (const char c : cell) {
        // Example: a"b is written as "a""b".
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

void AppendCsvNextCell(std::string& line, std::string_view cell) {
    line += ',';
    AppendCsvCell(line, cell);
}

void EndCsvRecord(std::string& line) {
    line.append("\r\n");
}

}  // namespace wirecalc::cli
