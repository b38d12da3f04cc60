// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/schedule_file.h"

#include <algorithm>

#include "schedule/csv_delimiter.h"
#include "schedule/csv_reader.h"
#include "schedule/csv_writer.h"
#include "schedule/table_layout.h"
#include "schedule/table_rows.h"

namespace wirecalc::schedule {
namespace {

// The row of a record's cells, or of its echo when it is malformed.
CircuitRow RowOf(const CsvReader& reader, const TableLayout& layout)
{
    const CsvRecord& record = reader.Record();
    CircuitRow row;
    std::vector<std::string> cells;
    const bool malformed = record.fault != CsvFault::None || record.cellCount != layout.cellCount;
    if (malformed) {
        // The echo has layout.cellCount cells however many the record had, which keeps the
        // indexing below in range.
        cells = EchoCells(reader, layout.cellCount);
        row.fault = "line " + std::to_string(record.line) + ": ";
        row.fault += record.fault != CsvFault::None
            ? CsvFaultText(record.fault)
            : "expected " + std::to_string(layout.cellCount) + " cells, found " + std::to_string(record.cellCount);
    } else {
        for (std::size_t cell = 0; cell < layout.cellCount; ++cell)
            cells.emplace_back(reader.Cell(cell));
    }
    // The layout gives each column a cell of its own, so no cell is moved from twice. Cells under
    // result and error columns are dropped here.
    if (layout.nameCell)
        row.name = std::move(cells[*layout.nameCell]);
    if (layout.fromCell)
        row.from = std::move(cells[*layout.fromCell]);
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (layout.cellOf[i])
            row.inputs[i] = std::move(cells[*layout.cellOf[i]]);
    }
    return row;
}

}  // namespace

std::variant<ScheduleTable, TableRefusal> ReadScheduleTable(std::string_view fileBytes)
{
    std::variant<TableStart, TableRefusal> front = ReadTableStart(fileBytes);
    if (auto* refused = std::get_if<TableRefusal>(&front))
        return std::move(*refused);
    const TableStart& start = std::get<TableStart>(front);
    std::string_view input = fileBytes.substr(start.headerOffset);
    ScheduleTable table;
    table.style.byteOrderMark = start.byteOrderMark;
    table.style.sepLine = start.sepDelimiter.has_value();
    // A sep= line settles the delimiter; the one found from the header counts only without it.
    table.style.delimiter = start.sepDelimiter.value_or(HeaderDelimiter(input));
    CsvReader reader(kHeaderColumnCount, kMaxRowBytes, table.style.delimiter, start.headerLine);
    std::optional<TableLayout> layout;
    // Handles the record the reader now holds: the first is the header, each later one a data row.
    // Only the header can bring a refusal; once the layout is set, a malformed row is kept with
    // its fault and reading goes on.
    const auto take = [&]() -> std::optional<TableRefusal> {
        if (layout) {
            table.rows.push_back(RowOf(reader, *layout));
            return std::nullopt;
        }
        std::variant<TableLayout, InputError> header = ReadTableHeader(reader);
        if (auto* bad = std::get_if<InputError>(&header))
            return TableRefusal{reader.Record().line, std::move(bad->reason)};
        layout = std::get<TableLayout>(std::move(header));
        // Walks the columns in InputColumn order, not the header's, so table.columns has the
        // batch's order whatever the file used.
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (layout->cellOf[i])
                table.columns.push_back(InputColumn(i));
        }
        return std::nullopt;
    };
    while (reader.Next(input)) {
        if (std::optional<TableRefusal> refused = take())
            return *std::move(refused);
    }
    // Finish may leave one last record to take, which can be the header itself when nothing came
    // before it.
    if (reader.Finish()) {
        if (std::optional<TableRefusal> refused = take())
            return *std::move(refused);
    }
    if (!layout)
        return TableRefusal{start.headerLine, std::string(kEmptyTableText)};
    return table;
}

std::string WriteScheduleTable(const ScheduleTable& table)
{
    const std::vector<CircuitRow>& rows = table.rows;
    const bool name = std::ranges::any_of(rows, [](const CircuitRow& row) { return !row.name.empty(); });
    const bool from = std::ranges::any_of(rows, [](const CircuitRow& row) { return !row.from.empty(); });
    std::vector<InputColumn> columns = table.columns;
    // A text in a column the file did not name brings that column in, so it is not lost on
    // writing. This may list a column twice, which does no harm: WrittenLayout only asks whether a
    // column is listed.
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        const bool given = std::ranges::any_of(rows, [i](const CircuitRow& row) { return !row.inputs[i].empty(); });
        if (given)
            columns.push_back(InputColumn(i));
    }
    const TableLayout layout = WrittenLayout(name, from, columns);
    const TableStyle& style = table.style;
    // The writer keeps a reference to layout, which must outlive it. With no locale separators
    // given, the delimiter decides the decimal sign.
    TableRowWriter writer(layout, style.delimiter, std::nullopt, false);
    std::string bytes;
    if (style.byteOrderMark)
        bytes.append(kUtf8ByteOrderMark);
    writer.AppendHeader(bytes, style.sepLine);
    std::uint64_t lineNumber = style.sepLine ? 2 : 1;
    for (const CircuitRow& row : rows) {
        ++lineNumber;
        const RowTexts texts{row.name, row.from, row.Texts()};
        writer.AppendInputCells(bytes, texts);
        // Either branch adds the result cells and the error cell, so every row has the header's
        // width. AppendSized's verdict is not needed, as its message is already in the error cell.
        if (row.fault.empty()) {
            writer.AppendSized(bytes, texts, lineNumber);
        } else {
            writer.AppendFailure(bytes, row.fault);
        }
        EndCsvRecord(bytes);
    }
    return bytes;
}

}  // namespace wirecalc::schedule
