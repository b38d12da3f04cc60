// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What sizing one schedule row gives, as the texts of its result and error
// cells: those wirecalc-cli --batch writes for the same row.
#include <optional>
#include <string>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"
#include "schedule/line_report.h"

namespace wirecalc::ui::sizing {

struct RowOutcome {
    schedule::ResultTexts results;  // empty when the row could not be sized
    // Why the row failed, empty when it did not: its line's fault in the
    // file it came from (CircuitRow::fault), the value at fault
    // ("current: 'abc' is not a valid floating point value"), why no section
    // is enough, or the checks the design fails.
    std::string error;
    std::optional<schedule::InputColumn> faultyColumn;  // the column whose text is at fault
    bool failed = false;
};

// Sizes `row` and fills `outcome` with its figures in `separators`; reuses
// outcome's texts.
void SizeRow(const schedule::CircuitRow& row, const LocaleSeparators& separators, RowOutcome& outcome);

}  // namespace wirecalc::ui::sizing
