// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a sized schedule table as wirecalc-cli --batch writes them:
// the header, each row's name, from and input cells, its result cells and
// its error cell.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/locale_separators.h"
#include "schedule/line_calculation.h"
#include "schedule/line_report.h"
#include "schedule/table_layout.h"

namespace wirecalc::schedule {

// One row's texts as read: its references and its input columns' texts.
struct RowTexts {
    std::string_view name;
    std::string_view from;
    LineTexts inputs{};
};

// What became of a sized row.
enum class RowVerdict {
    Sound,              // results, every check met
    FailedChecks,       // results with a check not met
    CalculationFailed,  // no results: the calculation failed or no section is enough
    Refused,            // no results: a value at fault (also for the user's error output)
};

class TableRowWriter {
public:
    // separators: the figures' (--locale); else "." with "," grouping, but in
    // a ";" table "," and no grouping, every figure, the exact ones too.
    TableRowWriter(
        const TableLayout& layout, char delimiter, const std::optional<LocaleSeparators>& separators, bool exact);

    // The separators the figures are written with.
    const LocaleSeparators& Separators() const { return separators_; }

    // The header line: the sep= line first when asked for, then name and
    // from, the input columns, the result columns and error (and, when
    // exact, the exact columns).
    void AppendHeader(std::string& line, bool sepLine) const;

    // The row's name, from and input cells, as the header has them.
    void AppendInputCells(std::string& line, const RowTexts& row) const;

    // Sizes the row and appends its result cells and error cell; a refusal
    // names the row's line in the table ("line 4: max_drop: ...").
    RowVerdict AppendSized(std::string& line, const RowTexts& row, std::uint64_t lineNumber);

    // Empty result cells and the error cell.
    void AppendFailure(std::string& line, std::string_view message) const;

    // The last AppendSized's outcome, and its error cell's message.
    const LineOutcome& Outcome() const { return outcome_; }
    const std::string& Message() const { return message_; }

private:
    const TableLayout& layout_;
    const char delimiter_;
    const bool exact_;
    // A ";" table without --locale: every figure, the exact values too, with
    // "," as its decimal point and no grouping. A spreadsheet writes ";" where
    // its locale's decimal point is ",", and reads "10.000" as ten thousand
    // and "4,986.354" as text. (--locale leaves the exact values with ".".)
    const bool decimalComma_;
    const LocaleSeparators separators_;
    LineOutcome outcome_;
    std::string message_;
    ResultTexts results_;  // one row's results, reused
};

}  // namespace wirecalc::schedule
