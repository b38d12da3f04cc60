// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one shape of input that cannot be used, wherever it comes from: the
// command line, a table's header, a value of a line.
#include <optional>
#include <string>

#include "cli/input_columns.h"

namespace wirecalc::cli {

// `column` is the value's column when a value is at fault; each mode names
// it its own way before the reason ("--max-drop: ..." on the command line,
// "max_drop: ..." in a table). Without a column the reason says it all
// ("unknown option '--lenght'").
struct InputError {
    std::optional<InputColumn> column;
    std::string reason;
};

}  // namespace wirecalc::cli
