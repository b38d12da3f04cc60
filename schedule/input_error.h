// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of input that cannot be used: a command line or a table's
// header, a whole table, and a value of a line.
#include <cstddef>
#include <string>

#include "schedule/input_columns.h"

namespace wirecalc::schedule {

// The reason says it all ("unknown option '--lenght'").
struct InputError {
    std::string reason;
};

// The whole table refused (no header, an unknown column, UTF-16 ...): why,
// and on which line (1-based); the reason does not name the line.
struct TableRefusal {
    std::size_t line = 0;
    std::string message;
};

// A value at fault, always in its column; each mode names the column its
// own way before the reason ("--max-drop: ..." on the command line,
// "max_drop: ..." in a table).
struct ValueError {
    InputColumn column;
    std::string reason;
};

}  // namespace wirecalc::schedule
