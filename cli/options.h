// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of wirecalc-cli.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "schedule/line_calculation.h"

namespace wirecalc::cli {

using schedule::InputColumn;
using schedule::InputError;
using schedule::LineTexts;

struct Options {
    enum class Mode { Single, Batch, Help, Version };
    Mode mode = Mode::Single;
    // The value options by column ("--max-drop" for InputColumn::MaxDrop); empty
    // when not given. They point into the arguments.
    LineTexts values{};
    bool exact = false;             // --exact
    bool localeSeparators = false;  // --locale
    bool header = true;             // false with --no-header
    std::optional<char> delimiter;  // --delimiter
    std::string_view reportPath;    // --report: the HTML report's file; empty when not given
};

// Reads the arguments after the program name. A value option takes
// "--name=value" or "--name value", the latter also when the value starts
// with "-" ("--current -1"). Example: {"--batch", "--exact"} gives Batch with exact.
std::variant<Options, InputError> ParseOptions(std::span<const char* const> arguments);

// The option of a column: "--max-drop" for InputColumn::MaxDrop.
std::string OptionName(InputColumn column);

}  // namespace wirecalc::cli
