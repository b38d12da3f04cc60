// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch mode: CSV rows in, one CSV row of results out for each, streamed.
#include <optional>

#include "calc/locale_separators.h"
#include "cli/output_buffer.h"
#include "cli/report_file.h"

namespace wirecalc::cli {

struct BatchSettings {
    // The figures' separators (--locale); else "." and "," grouping, but in a
    // ";" table "," and no grouping.
    std::optional<LocaleSeparators> separators;
    bool exact = false;             // the exact columns too
    bool header = true;             // the output's header line
    std::optional<char> delimiter;  // the cells' separator; else a sep= line's, else the header's (HeaderDelimiter)
    ReportFile* report = nullptr;   // gets every row, with the figures' separators
};

// Reads the CSV text of inputFd, whose header names its columns in any order
// (length, voltage, current or power, and section or a column that chooses
// it, at least; the result and error columns of an earlier run are read
// past), and writes to out the header and, for each row, its name and from,
// the cells of the named input columns in the order of kInputColumnNames,
// the result columns they bring (schedule/table_layout.h), error and, when
// exact, "resistance_exact,drop_exact,load_voltage_exact"; the output's cells
// are separated as the input's, after the input's byte order mark and sep=
// line if it has them. A malformed row also gets a message naming its line
// on err. Returns the exit status.
int RunBatch(int inputFd, const BatchSettings& settings, OutputBuffer& out, OutputBuffer& err);

}  // namespace wirecalc::cli
