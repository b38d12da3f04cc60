// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A schedule's table file as a whole: read into rows of texts, and written
// back sized, in the bytes wirecalc-cli --batch writes for it.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "schedule/circuit_row.h"
#include "schedule/input_error.h"

namespace wirecalc::schedule {

// How a table file was written, so that it is written back alike.
struct TableStyle {
    char delimiter = ',';
    bool sepLine = false;        // the file began with "sep=<delimiter>"
    bool byteOrderMark = false;  // a UTF-8 byte-order mark
};

struct ScheduleTable {
    TableStyle style;
    std::vector<InputColumn> columns;  // the input columns the file's header named, in the batch's order
    std::vector<CircuitRow> rows;  // every data row, a malformed one with what could be read and its CircuitRow::fault
};

// The whole file, or why it is refused (TableRefusal, input_error.h): the
// table the batch reads, its result and error columns read past. A malformed
// row keeps the texts the batch echoes for it, by the column of each cell.
std::variant<ScheduleTable, TableRefusal> ReadScheduleTable(std::string_view fileBytes);

// The bytes wirecalc-cli --batch writes for the same table read from a file
// of `table.style`: name and from first when any row has one, the input
// columns (table.columns plus any column a row has a text in), the result
// columns and error, each row sized, a row with a fault given it as its
// error. Figures with "." decimals, or as the batch writes a ';' table. A
// refusal names the row's line in the file written. (A malformed row's
// texts are written under their columns; the batch echoes them in the order
// of the file's header, the same where that is the batch's order.)
std::string WriteScheduleTable(const ScheduleTable& table);

}  // namespace wirecalc::schedule
