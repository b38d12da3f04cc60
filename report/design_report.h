// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report of a design: for one circuit, or for a schedule with its
// summary first, a page per circuit with its inputs, the line's figures,
// every criterion checked (Criteria()), what decided the section and what
// was not checked.
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calc/locale_separators.h"
#include "report/document.h"
#include "sizing/line_results.h"

namespace wirecalc::report {

// An input as the user gave it, labelled as the user knows it ("max_drop").
struct InputText {
    std::string label;
    std::string text;
};

struct Circuit {
    std::string name;  // "row 2 (line 3)"
    std::vector<InputText> inputs;
    // The results, a failed design among them, or why there are none.
    std::variant<sizing::LineResults, std::string> outcome;
};

struct ReportFacts {
    std::string program;  // "wirecalc-cli 1.0.0"
    std::string date;     // of the run, "2024-05-01"
    LocaleSeparators separators;
};

Document CircuitReport(const Circuit& circuit, const ReportFacts& facts);

// The summary table of every circuit (its inputs, the section, what limited
// it, the verdict and the error), then a page per circuit.
Document ScheduleReport(std::span<const Circuit> circuits, const ReportFacts& facts);

}  // namespace wirecalc::report
