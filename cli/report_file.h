// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --report=FILE: the circuits of the run, gathered as they are computed,
// then written as one HTML report.
#include <string>
#include <string_view>
#include <vector>

#include "calc/locale_separators.h"
#include "report/design_report.h"
#include "schedule/line_calculation.h"

namespace wirecalc::cli {

using schedule::LineResults;
using schedule::LineTexts;

class ReportFile {
public:
    // schedule: a batch, whose report has a summary first.
    ReportFile(std::string_view path, bool schedule) : path_(path), schedule_(schedule) {}

    // The figures' separators, those of the output.
    void UseSeparators(const LocaleSeparators& separators) { separators_ = separators; }

    // A circuit named `name`, fed from `from` (empty when not given), with
    // its given texts, and its results or why there are none.
    void Add(std::string name, std::string_view from, const LineTexts& texts, const LineResults& results);
    void Add(std::string name, std::string_view from, const LineTexts& texts, std::string_view refusal);

    // Throws std::system_error when the file cannot be written:
    // "cannot write the report 'out/r.html': No such file or directory".
    void Write() const;

private:
    std::string path_;
    bool schedule_;
    LocaleSeparators separators_;
    std::vector<report::Circuit> circuits_;
};

}  // namespace wirecalc::cli
