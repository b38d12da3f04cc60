// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line's texts and outcome as a circuit of the design report, for
// wirecalc-cli's --report and the sizing window's report alike.
#include <string>
#include <vector>

#include "report/design_report.h"
#include "schedule/circuit_row.h"
#include "schedule/line_calculation.h"

namespace wirecalc::schedule {

// The texts given (not empty), "from" first, then the columns in their
// order, each labelled by its column's name. Example: from "DB1", length
// "50", current "16" give {{"from", "DB1"}, {"length", "50"}, {"current", "16"}}.
std::vector<report::InputText> GivenInputs(std::string_view from, const LineTexts& texts);

// A row of a schedule computed as wirecalc-cli computes a batch row: named
// by the user's name, or `unnamed` when the row has none; "from" first among
// the inputs when given. A row whose line of its file was faulty has that
// fault as its reason; a value at fault is the reason, named by its column
// as a batch's error cell names it ("max_drop: ...").
report::Circuit ReportCircuit(const CircuitRow& row, const std::string& unnamed);

}  // namespace wirecalc::schedule
