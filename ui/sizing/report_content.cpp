// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/report_content.h"

#include <string>
#include <vector>

#include "calc/locale_separators.h"
#include "report/design_report.h"
#include "report/run_date.h"
#include "schedule/report_circuit.h"

namespace wirecalc::ui::sizing {
namespace {

// The figures with the user's separators, as the window shows them.
report::ReportFacts Facts()
{
    // The version literal and the WIRECALC_VERSION macro join at compile time, so the macro must
    // expand to a string literal.
    return {"wirecalc-sizing " WIRECALC_VERSION, report::RunDate(), UserLocaleSeparators()};
}

}  // namespace

report::Document CircuitDocument(const schedule::CircuitRow& row)
{
    return report::CircuitReport(schedule::ReportCircuit(row, "Circuit"), Facts());
}

report::Document ScheduleDocument(std::span<const schedule::CircuitRow> rows)
{
    std::vector<report::Circuit> circuits;
    circuits.reserve(rows.size());
    // Rows keep the table's order, and the fallback name is built for every row: the one at i = 1
    // passes "row 2".
    for (std::size_t i = 0; i < rows.size(); ++i)
        circuits.push_back(schedule::ReportCircuit(rows[i], "row " + std::to_string(i + 1)));
    // Facts() is taken once here, so the whole schedule carries one date and one set of
    // separators.
    return report::ScheduleReport(circuits, Facts());
}

}  // namespace wirecalc::ui::sizing
