// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/report_circuit.h"

#include <variant>

namespace wirecalc::schedule {

// Turns one schedule row into a circuit of the report: its non-empty texts become labelled inputs,
// and its outcome is either the computed results or a reason as text. A row's own fault is looked
// at before any calculation, so a malformed row is shown with the texts that could be read but is
// not sized from them.
std::vector<report::InputText> GivenInputs(std::string_view from, const LineTexts& texts)
{
    std::vector<report::InputText> inputs;
    if (!from.empty())
        inputs.push_back({"from", std::string(from)});
    for (std::size_t column = 0; column < kInputColumnCount; ++column) {
        if (!texts[column].empty())
            inputs.push_back({std::string(kInputColumnNames[column]), std::string(texts[column])});
    }
    return inputs;
}

report::Circuit ReportCircuit(const CircuitRow& row, const std::string& unnamed)
{
    const LineTexts texts = row.Texts();
    report::Circuit circuit{row.name.empty() ? unnamed : row.name, GivenInputs(row.from, texts), std::string()};
    if (!row.fault.empty()) {
        circuit.outcome = row.fault;
        return circuit;
    }
    const LineOutcome outcome = CalculateLine(texts);
    if (const auto* results = std::get_if<LineResults>(&outcome)) {
        circuit.outcome = *results;
    } else if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
        circuit.outcome = failed->message;
    } else {
        // By elimination a ValueError; std::get would throw on any other alternative.
        const ValueError& bad = std::get<ValueError>(outcome);
        circuit.outcome = std::string(kInputColumnNames[static_cast<std::size_t>(bad.column)]) + ": " + bad.reason;
    }
    return circuit;
}

}  // namespace wirecalc::schedule
