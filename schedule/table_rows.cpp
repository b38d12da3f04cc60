// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/table_rows.h"

#include <array>

#include "schedule/csv_writer.h"
#include "schedule/line_findings.h"

namespace wirecalc::schedule {
namespace {

// Writes a table as delimited text: a header line, then for each row its input cells, its result
// cells and an error cell. All methods append to the caller's string, and those for rows leave the
// line open, so a caller uses AppendInputCells, then either AppendSized or AppendFailure, then
// ends the record. The shared layout gives header and rows the same columns in the same order. The
// exact columns are not among the layout's fields and come after the error cell. AppendSized keeps
// its outcome and message in the writer until its next call.
constexpr std::array<ResultField, 3> kExactFields = {
    ResultField::ResistanceExact, ResultField::DropExact, ResultField::LoadVoltageExact};

std::string_view FieldName(ResultField field)
{
    return kResultFieldNames[static_cast<std::size_t>(field)];
}

bool Empty(const RowTexts& row, InputColumn column)
{
    return row.inputs[static_cast<std::size_t>(column)].empty();
}

}  // namespace

// The layout is held by reference and must outlive the writer. Members are initialized in the
// order they are declared, so decimalComma_ must stay declared before separators_, which reads it.
TableRowWriter::TableRowWriter(
    const TableLayout& layout, char delimiter, const std::optional<LocaleSeparators>& separators, bool exact)
    : layout_(layout),
      delimiter_(delimiter),
      exact_(exact),
      decimalComma_(!separators && delimiter == ';'),
      separators_(separators.value_or(decimalComma_ ? LocaleSeparators{",", ""} : LocaleSeparators{})),
      outcome_(CalculationFailed{})
{}

void TableRowWriter::AppendHeader(std::string& line, bool sepLine) const
{
    // Written back, so that the Excel the input was made for opens the
    // results split as it split the input, whatever its list separator.
    if (sepLine) {
        line.append("sep=");
        line += delimiter_;
        EndCsvRecord(line);
    }
    // The string may already hold a byte-order mark or the sep= line, so the first column is told
    // by the length from here, not by an empty string.
    const std::size_t headerStart = line.size();
    const auto name = [&](std::string_view column) {
        if (line.size() > headerStart)
            line += delimiter_;
        line.append(column);
    };
    if (layout_.nameCell)
        name(kNameColumn);
    if (layout_.fromCell)
        name(kFromColumn);
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (layout_.cellOf[i])
            name(kInputColumnNames[i]);
    }
    for (const ResultField field : layout_.fields)
        AppendCsvNextCell(line, FieldName(field), delimiter_);
    AppendCsvNextCell(line, kErrorColumn, delimiter_);
    if (exact_) {
        for (const ResultField field : kExactFields)
            AppendCsvNextCell(line, FieldName(field), delimiter_);
    }
    EndCsvRecord(line);
}

void TableRowWriter::AppendInputCells(std::string& line, const RowTexts& row) const
{
    // A flag, not the string's length: the first cell may add no text, and the second still needs
    // its delimiter.
    bool first = true;
    const auto cell = [&](std::string_view text) {
        if (!first)
            line += delimiter_;
        first = false;
        AppendCsvCell(line, text, delimiter_);
    };
    if (layout_.nameCell)
        cell(row.name);
    if (layout_.fromCell)
        cell(row.from);
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (layout_.cellOf[i])
            cell(row.inputs[i]);
    }
}

RowVerdict TableRowWriter::AppendSized(std::string& line, const RowTexts& row, std::uint64_t lineNumber)
{
    const auto where = [lineNumber] { return "line " + std::to_string(lineNumber) + ": "; };
    // The header only shows that a choosing column exists; this row may have left it empty. With a
    // section column the row goes on to CalculateLine.
    if (!layout_.Has(InputColumn::Section) && Empty(row, InputColumn::MaxDrop) &&
        Empty(row, InputColumn::Installation) && Empty(row, InputColumn::FaultCurrent) &&
        Empty(row, InputColumn::Earthing)) {
        // Replaces the previous row's outcome, so Outcome() does not answer with stale results.
        outcome_ = CalculationFailed{};
        message_ = where() +
            "max_drop: is empty, and without a section column a row needs a maximum drop, an installation or a fault "
            "current to choose its section by";
        AppendFailure(line, message_);
        return RowVerdict::Refused;
    }
    outcome_ = CalculateLine(row.inputs);
    if (const auto* bad = std::get_if<ValueError>(&outcome_)) {
        message_ = where() + std::string(kInputColumnNames[static_cast<std::size_t>(bad->column)]) + ": " + bad->reason;
        AppendFailure(line, message_);
        return RowVerdict::Refused;
    }
    if (const auto* failed = std::get_if<CalculationFailed>(&outcome_)) {
        // Unlike a value at fault, a failed calculation is written without the line number.
        message_ = failed->message;
        AppendFailure(line, message_);
        return RowVerdict::CalculationFailed;
    }
    const LineResults& results = std::get<LineResults>(outcome_);
    const bool diameterEntry = row.inputs[static_cast<std::size_t>(InputColumn::Entry)] == "diameter";
    AssembleResults(results, {separators_, exact_, diameterEntry, decimalComma_ ? ',' : '.'}, results_);
    for (const ResultField field : layout_.fields)
        AppendCsvNextCell(line, results_[field], delimiter_);
    // A row that fails a check still shows its figures; only the error cell and the verdict
    // differ.
    const bool sound = sizing::Sound(results);
    message_.clear();
    if (!sound)
        message_ = FailedChecksText(results);
    AppendCsvNextCell(line, message_, delimiter_);
    if (exact_) {
        for (const ResultField field : kExactFields)
            AppendCsvNextCell(line, results_[field], delimiter_);
    }
    return sound ? RowVerdict::Sound : RowVerdict::FailedChecks;
}

void TableRowWriter::AppendFailure(std::string& line, std::string_view message) const
{
    // Each delimiter opens one empty cell, so with 6 result fields the message lands in the
    // seventh cell after the inputs, under error.
    line.append(layout_.fields.size(), delimiter_);  // no results
    AppendCsvNextCell(line, message, delimiter_);
    // Three more empty cells keep the row as wide as a header with the exact columns.
    if (exact_)
        line.append(kExactFields.size(), delimiter_);
}

}  // namespace wirecalc::schedule
