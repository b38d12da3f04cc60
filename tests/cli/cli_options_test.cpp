// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: value options in both forms, flags, and a clear message
// for every bad argument.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/options.h"
#include "support/case_name.h"

namespace wirecalc::cli {

using schedule::InputColumn;
using schedule::InputError;
using schedule::LineTexts;
namespace {

using Mode = Options::Mode;

// Runs ParseOptions on argument lists and checks which side of the returned variant it fills:
// Options for a good command line, InputError with its exact message for a bad one. Accepted rows
// list just the columns they set, and the test builds the full expected array from them. The
// header and delimiter options have tests of their own, because the accepted table has no fields
// for them. The program name is not part of the lists; the first element is already an argument.
struct AcceptedCase {
    const char* name;
    std::vector<const char*> arguments;
    Mode mode;
    std::vector<std::pair<InputColumn, std::string>> values;  // the others stay empty
    bool exact;
    bool localeSeparators;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// the case type. Without it a failing row would be shown as raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.name;
}

// A value option takes the next argument whatever it looks like, so --length --help stores the
// text --help and the mode stays Single. For a=b the split is at the first equals sign, which
// leaves the rest in the value. Values are kept as text here: -2e3 is expected back unchanged, not
// as a number. Help beats both --batch and --version even when it comes last.
const AcceptedCase kAcceptedCases[] = {
    {"nothing_gives_the_start_values", {}, Mode::Single, {}, false, false},
    {"equals_form", {"--length=5", "--entry=diameter"}, Mode::Single,
        {{InputColumn::Length, "5"}, {InputColumn::Entry, "diameter"}}, false, false},
    {"separate_value_may_start_with_minus", {"--current", "-1", "--voltage", "-2e3"}, Mode::Single,
        {{InputColumn::Current, "-1"}, {InputColumn::Voltage, "-2e3"}}, false, false},
    {"all_seven_columns",
        {"--length=1", "--voltage=2", "--current=3", "--section=4", "--entry=area", "--material=copper",
            "--conductors=1"},
        Mode::Single,
        {{InputColumn::Length, "1"}, {InputColumn::Voltage, "2"}, {InputColumn::Current, "3"},
            {InputColumn::Section, "4"}, {InputColumn::Entry, "area"}, {InputColumn::Material, "copper"},
            {InputColumn::Conductors, "1"}},
        false, false},
    {"value_equal_to_an_option_name_is_a_value", {"--length", "--help"}, Mode::Single,
        {{InputColumn::Length, "--help"}}, false, false},
    {"value_with_equals_sign", {"--material=a=b"}, Mode::Single, {{InputColumn::Material, "a=b"}}, false, false},
    {"the_tools_own_columns", {"--max-drop=3", "--phases", "3", "--power-factor=0.9", "--temperature=-5"}, Mode::Single,
        {{InputColumn::MaxDrop, "3"}, {InputColumn::Phases, "3"}, {InputColumn::PowerFactor, "0.9"},
            {InputColumn::Temperature, "-5"}},
        false, false},
    {"batch_flags", {"--batch", "--exact", "--locale"}, Mode::Batch, {}, true, true},
    {"exact_in_single_mode", {"--exact", "--section=2"}, Mode::Single, {{InputColumn::Section, "2"}}, true, false},
    {"help_wins_over_batch", {"--batch", "--help"}, Mode::Help, {}, false, false},
    {"short_help", {"-h"}, Mode::Help, {}, false, false},
    {"version", {"--version"}, Mode::Version, {}, false, false},
    {"help_wins_over_version", {"--version", "--help"}, Mode::Help, {}, false, false},
};

class AcceptedOptionsTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedOptionsTest, Reads)
{
    const AcceptedCase& accepted = GetParam();
    const auto parsed = ParseOptions(accepted.arguments);
    // The streamed message is evaluated only when the assertion fails. That matters because
    // std::get<InputError> would throw on a variant that holds Options.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<InputError>(parsed).reason;
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.mode, accepted.mode);
    // The braces start each column as empty text, and the loop then fills the listed ones, using
    // the InputColumn value as the index.
    LineTexts expected{};
    for (const auto& [column, value] : accepted.values)
        expected[static_cast<std::size_t>(column)] = value;
    // Comparing the whole array also catches a value stored under a wrong column, not just a
    // missing one.
    EXPECT_EQ(options.values, expected);
    EXPECT_EQ(options.exact, accepted.exact);
    EXPECT_EQ(options.localeSeparators, accepted.localeSeparators);
    // No row in the table passes --no-header, so the header must still be on in all of them.
    EXPECT_TRUE(options.header);
}

TEST(NoHeaderOptionTest, LeavesTheHeaderOutInBatch)
{
    // --no-header comes before --batch here, so the flag has to be accepted before the batch mode
    // is known.
    const std::vector<const char*> arguments = {"--no-header", "--batch"};
    const auto parsed = ParseOptions(arguments);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).mode, Mode::Batch);
    EXPECT_FALSE(std::get<Options>(parsed).header);
}

TEST(DelimiterOptionTest, NamesTheBatchDelimiter)
{
    // The third row gives the delimiter before --batch, so whether it is allowed can be settled
    // only after the later arguments are read. Tab is given as the word tab and comes back as the
    // character '\t'.
    const std::vector<std::pair<std::vector<const char*>, char>> rows = {
        {{"--batch", "--delimiter=,"}, ','},
        {{"--batch", "--delimiter=;"}, ';'},
        {{"--delimiter", ";", "--batch"}, ';'},
        {{"--batch", "--delimiter=tab"}, '\t'},
    };
    for (const auto& [arguments, delimiter] : rows) {
        const auto parsed = ParseOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<InputError>(parsed).reason;
        EXPECT_EQ(std::get<Options>(parsed).delimiter, delimiter) << arguments[1];
    }
    // With no --delimiter the field stays nullopt, which lets a caller tell an absent option from
    // a chosen comma.
    const auto parsed = ParseOptions(std::vector<const char*>{"--batch"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).delimiter, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedOptionsTest, testing::ValuesIn(kAcceptedCases), wirecalc::test::CaseName{});

struct RefusedCase {
    const char* name;
    std::vector<const char*> arguments;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Messages are compared in full, so a change of wording in the parser needs the same change here.
// Control characters must come out as visible escapes: the ESC byte in --x\x1b[2J is expected as
// the four characters \x1B. Repeats count across both forms, so --length=1 followed by --length 2
// is refused, and a delimiter repeated with the same value is refused too. An error after --help
// still wins over the help.
const RefusedCase kRefusedCases[] = {
    {"misspelt_option", {"--lenght=1"}, "unknown option '--lenght=1'"},
    {"lone_dash", {"-"}, "unknown option '-'"},
    {"positional_argument", {"5"}, "unexpected argument '5'"},
    {"empty_argument", {""}, "unexpected argument ''"},
    {"control_characters_shown_escaped", {"--x\x1b[2J"}, "unknown option '--x\\x1B[2J'"},
    {"missing_value", {"--voltage"}, "--voltage needs a value"},
    {"option_given_twice", {"--length=1", "--length", "2"}, "--length is given twice"},
    {"flag_with_value", {"--batch=yes"}, "--batch takes no value"},
    {"help_with_value", {"--help=me"}, "--help takes no value"},
    {"errors_win_over_help", {"--help", "--bogus"}, "unknown option '--bogus'"},
    {"value_option_with_batch", {"--batch", "--section=2"},
        "--section cannot be used with --batch: each row gives its own values"},
    {"tool_option_with_batch", {"--batch", "--max-drop=2"},
        "--max-drop cannot be used with --batch: each row gives its own values"},
    {"column_name_is_no_option", {"--max_drop=2"}, "unknown option '--max_drop=2'"},
    {"no_header_with_value", {"--batch", "--no-header=1"}, "--no-header takes no value"},
    {"unknown_delimiter", {"--batch", "--delimiter=|"}, "--delimiter takes ',', ';' or 'tab', not '|'"},
    {"tab_character_is_no_delimiter_name", {"--batch", "--delimiter", "\t"},
        "--delimiter takes ',', ';' or 'tab', not '\\x09'"},
    {"empty_delimiter", {"--batch", "--delimiter="}, "--delimiter takes ',', ';' or 'tab', not ''"},
    {"delimiter_without_value", {"--batch", "--delimiter"}, "--delimiter needs a value"},
    {"delimiter_given_twice", {"--batch", "--delimiter=;", "--delimiter=;"}, "--delimiter is given twice"},
    {"delimiter_without_batch", {"--delimiter=;"}, "--delimiter is for --batch only"},
};

class RefusedOptionsTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptionsTest, SaysWhy)
{
    const auto parsed = ParseOptions(GetParam().arguments);
    // This has to be an ASSERT: it ends the test when the arguments were accepted, before
    // std::get<InputError> below would throw.
    ASSERT_TRUE(std::holds_alternative<InputError>(parsed));
    EXPECT_EQ(std::get<InputError>(parsed).reason, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedOptionsTest, testing::ValuesIn(kRefusedCases), wirecalc::test::CaseName{});

}  // namespace
}  // namespace wirecalc::cli
