// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calculation from the command line's values, printed for a person.
#include "calc/locale_separators.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/report_file.h"

namespace wirecalc::cli {

// Prints the results to out, or the failure to err, and adds the line to
// report when there is one; returns the exit status.
// Example: the default values print "resistance:         35.000 Ohm" first.
int RunSingleCalculation(const Options& options, const LocaleSeparators& separators, ReportFile* report,
    OutputBuffer& out, OutputBuffer& err);

}  // namespace wirecalc::cli
