// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/row_outcome.h"

#include <variant>

#include "schedule/line_calculation.h"
#include "schedule/line_findings.h"

namespace wirecalc::ui::sizing {

using schedule::InputColumn;
using schedule::kInputColumnNames;

// Turns one schedule row into the texts of its result and error cells. A fault the row brought
// from its file is reported without calculating; otherwise the line is calculated and yields
// results, a failed calculation or a bad input value. The caller may pass the same outcome again,
// so each path sets or clears every field.
void SizeRow(const schedule::CircuitRow& row, const LocaleSeparators& separators, RowOutcome& outcome)
{
    outcome.error.clear();
    outcome.faultyColumn.reset();
    outcome.failed = false;
    if (!row.fault.empty()) {
        for (std::string& text : outcome.results.texts)
            text.clear();
        outcome.failed = true;
        outcome.error = row.fault;
        return;
    }
    const schedule::LineOutcome line = schedule::CalculateLine(row.Texts());
    if (const auto* results = std::get_if<schedule::LineResults>(&line)) {
        const bool diameterEntry = row[InputColumn::Entry] == "diameter";
        // Filled before the soundness check, so a design that fails a check still shows its
        // figures beside the error.
        schedule::AssembleResults(*results, {separators, false, diameterEntry, '.'}, outcome.results);
        if (!wirecalc::sizing::Sound(*results)) {
            outcome.failed = true;
            outcome.error = schedule::FailedChecksText(*results);
        }
        return;
    }
    for (std::string& text : outcome.results.texts)
        text.clear();
    outcome.failed = true;
    if (const auto* failed = std::get_if<schedule::CalculationFailed>(&line)) {
        outcome.error = failed->message;
    } else {
        const schedule::ValueError& bad = std::get<schedule::ValueError>(line);
        outcome.faultyColumn = bad.column;
        outcome.error = std::string(kInputColumnNames[static_cast<std::size_t>(bad.column)]) + ": " + bad.reason;
    }
}

}  // namespace wirecalc::ui::sizing
