// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design report of what the window shows: one circuit, or the whole
// schedule with its summary first, computed as wirecalc-cli computes them
// and dated as its reports are.
#include <span>

#include "report/document.h"
#include "schedule/circuit_row.h"

namespace wirecalc::ui::sizing {

// Named "Circuit" unless the user named it, as wirecalc-cli names its one
// calculation.
report::Document CircuitDocument(const schedule::CircuitRow& row);

// A row the user did not name is "row N", N counting from 1 in the table's
// order.
report::Document ScheduleDocument(std::span<const schedule::CircuitRow> rows);

}  // namespace wirecalc::ui::sizing
