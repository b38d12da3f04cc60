// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two shapes of input that cannot be used: a command line or a table's
// header, and a value of a line.
#include <string>

#include "schedule/input_columns.h"

namespace wirecalc::schedule {

// The reason says it all ("unknown option '--lenght'").
struct InputError {
    std::string reason;
};

// A value at fault, always in its column; each mode names the column its
// own way before the reason ("--max-drop: ..." on the command line,
// "max_drop: ..." in a table).
struct ValueError {
    InputColumn column;
    std::string reason;
};

}  // namespace wirecalc::schedule
