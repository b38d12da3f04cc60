// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch mode: CSV rows in, one CSV row of results out for each, streamed.
#include "calc/locale_separators.h"
#include "cli/output_buffer.h"

namespace wirecalc::cli {

// Reads the CSV text of inputFd (header
// "length,voltage,current,section,entry,material,conductors") and writes to
// out the header and, for each row, its cells followed by
// "resistance,drop,load_voltage,drop_percent,power_loss,error" and, when
// exact, "resistance_exact,drop_exact,load_voltage_exact". A malformed row
// also gets a message naming its line on err. Returns the exit status.
int RunBatch(int inputFd, const LocaleSeparators& separators, bool exact, OutputBuffer& out, OutputBuffer& err);

}  // namespace wirecalc::cli
