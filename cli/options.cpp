// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "cli/message_text.h"
#include "schedule/csv_delimiter.h"
#include "schedule/quoted_text.h"

namespace wirecalc::cli {

using schedule::DelimiterNamed;
using schedule::InputColumn;
using schedule::InputError;
using schedule::kInputColumnCount;
using schedule::kInputColumnNames;
using schedule::QuoteForMessage;

namespace {

// Turns the argument list into Options in two steps. ReadArguments walks the arguments once,
// stores values and flags in a ReadState and stops at the first bad argument. ParseOptions then
// checks which options go together, after everything is read, so their order on the command line
// does not matter. The values and the report path are views into the arguments, which must outlive
// the Options.
constexpr std::string_view kDelimiterOption = "--delimiter";
constexpr std::string_view kReportOption = "--report";

enum class Flag { Batch, Exact, Locale, NoHeader, Help, Version };

struct FlagName {
    std::string_view name;
    Flag flag;
};
// The size must equal the number of entries: a spare entry would have an empty name, and
// FlagOption would match it to an empty argument.
constexpr std::array<FlagName, 7> kFlags = {{
    {"--batch", Flag::Batch},
    {"--exact", Flag::Exact},
    {"--locale", Flag::Locale},
    {"--no-header", Flag::NoHeader},
    {"--help", Flag::Help},
    {"-h", Flag::Help},
    {"--version", Flag::Version},
}};

// Compares with the names OptionName builds, so a column added to kInputColumnNames gets its
// option without a change here. "--max-drop" is found, "--max_drop" is not.
std::optional<InputColumn> ValueOption(std::string_view name)
{
    if (!name.starts_with("--"))
        return std::nullopt;
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (OptionName(InputColumn(i)) == name)
            return InputColumn(i);
    }
    return std::nullopt;
}

std::optional<Flag> FlagOption(std::string_view name)
{
    for (const FlagName& flag : kFlags) {
        if (flag.name == name)
            return flag.flag;
    }
    return std::nullopt;
}

struct ReadState {
    Options options;
    // Kept apart from the values because "--length=" is given and yet leaves an empty text, which
    // looks the same as an option left out.
    std::array<bool, kInputColumnCount> given{};
    bool delimiterGiven = false;
    bool reportGiven = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments into read; returns what is wrong with the first bad one.
std::optional<InputError> ReadArguments(std::span<const char* const> arguments, ReadState& read)
{
    Options& options = read.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Without "=" the name is the whole argument, since substr accepts npos as a length. Only
        // the first "=" splits: "--report=a=b.html" has the value "a=b.html".
        const std::string_view name = argument.substr(0, equals);
        const std::optional<InputColumn> column = ValueOption(name);
        if (column || name == kDelimiterOption || name == kReportOption) {
            bool& given = column           ? read.given[static_cast<std::size_t>(*column)]
                : name == kDelimiterOption ? read.delimiterGiven
                                           : read.reportGiven;
            // A repeated option is an error, the last one does not win. This comes before the
            // value is read, so a second "--length" at the very end is reported as given twice,
            // not as lacking a value.
            if (given)
                return InputError{std::string(name) + " is given twice"};
            given = true;
            std::string_view value;
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Takes the next argument whatever it looks like and steps over it, so "--length
                // --batch" makes "--batch" the length's text and does not switch the mode.
                value = arguments[++i];
            } else {
                return InputError{std::string(name) + " needs a value"};
            }
            if (column) {
                options.values[static_cast<std::size_t>(*column)] = value;
                continue;
            }
            if (name == kReportOption) {
                // An empty path must not get through, because an empty reportPath means that no
                // report was asked for.
                if (value.empty())
                    return InputError{std::string(name) + " needs a file name"};
                options.reportPath = value;
                continue;
            }
            options.delimiter = DelimiterNamed(value);
            if (!options.delimiter)
                return InputError{std::string(name) + " takes ',', ';' or 'tab', not " + QuoteForMessage(value)};
        } else if (const std::optional<Flag> flag = FlagOption(name)) {
            if (equals != std::string_view::npos)
                return InputError{std::string(name) + " takes no value"};
            switch (*flag) {
            case Flag::Batch:
                options.mode = Options::Mode::Batch;
                break;
            case Flag::Exact:
                options.exact = true;
                break;
            case Flag::Locale:
                options.localeSeparators = true;
                break;
            case Flag::NoHeader:
                options.header = false;
                break;
            case Flag::Help:
                read.help = true;
                break;
            case Flag::Version:
                read.version = true;
                break;
            }
        } else if (argument.starts_with("-")) {
            // Reached only by names that neither lookup knows, so a lone "-" ends here too, while
            // an empty argument falls to the next branch.
            return InputError{"unknown option " + QuoteForMessage(argument)};
        } else {
            return InputError{"unexpected argument " + QuoteForMessage(argument)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, InputError> ParseOptions(std::span<const char* const> arguments)
{
    ReadState read;
    if (std::optional<InputError> error = ReadArguments(arguments, read))
        return *error;
    Options& options = read.options;
    // Help comes before version and before the checks below: "--help --no-header" shows the help.
    // A bad argument still wins, as reading has already failed by then.
    if (read.help) {
        options.mode = Options::Mode::Help;
        return options;
    }
    if (read.version) {
        options.mode = Options::Mode::Version;
        return options;
    }
    if (options.mode == Options::Mode::Batch) {
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            // Tests the given marks rather than the texts, so that "--length=" is refused with
            // --batch as well.
            if (read.given[i]) {
                return InputError{
                    OptionName(InputColumn(i)) + " cannot be used with --batch: each row gives its own values"};
            }
        }
    }
    if (!options.header && options.mode != Options::Mode::Batch)
        return InputError{"--no-header is for --batch only"};
    if (options.delimiter && options.mode != Options::Mode::Batch)
        return InputError{std::string(kDelimiterOption) + " is for --batch only"};
    return options;
}

std::string OptionName(InputColumn column)
{
    std::string name = "--";
    name.append(kInputColumnNames[static_cast<std::size_t>(column)]);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

}  // namespace wirecalc::cli
