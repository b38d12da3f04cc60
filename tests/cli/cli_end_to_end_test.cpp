// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built wirecalc-cli on small inputs and compares its whole output,
// standard error and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/run_program.h"
#include "support/spawn.h"

namespace wirecalc::test {
namespace {

using namespace std::string_literals;

const std::string kHeader = "length,voltage,current,section,entry,material,conductors";
const std::string kOutputHeader = kHeader + ",resistance,drop,load_voltage,drop_percent,power_loss,error\r\n";
const std::string kTryHelp = "Try 'wirecalc-cli --help' for more information.\n";

struct RunCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string stdinText;
    int exitStatus;
    std::string out;
    std::string err;
    std::vector<std::string> environment = {};
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

const RunCase kRunCases[] = {
    {"start_values", {}, "", 0,
        "resistance:         35.000 Ohm\n"
        "drop:               0.350 V\n"
        "load voltage:       11.650 V\n"
        "drop percent:       2.917 %\n"
        "power loss:         0.003 W\n",
        ""},
    {"diameter_entry_with_exact_values",
        {"--entry=diameter", "--section", "1", "--length=10", "--voltage=220", "--current=10", "--exact"}, "", 0,
        "resistance:         0.446 Ohm\n"
        "drop:               4.456 V\n"
        "load voltage:       215.540 V\n"
        "drop percent:       2.026 %\n"
        "power loss:         44.563 W\n"
        "resistance exact:   0.44563383 Ohm\n"
        "drop exact:         4.4563384 V\n"
        "load voltage exact: 215.54366 V\n",
        ""},
    {"negative_current_and_grouped_result", {"--current", "-1", "--length=100"}, "", 0,
        "resistance:         3,500.000 Ohm\n"
        "drop:               -3,500.000 V\n"
        "load voltage:       3,512.000 V\n"
        "drop percent:       -29166.665 %\n"
        "power loss:         3500.000 W\n",
        ""},
    {"zero_supply_voltage", {"--voltage=0"}, "", 0,
        "resistance:         35.000 Ohm\n"
        "drop:               0.350 V\n"
        "load voltage:       -0.350 V\n"
        "drop percent:       n/a (the supply voltage is 0)\n"
        "power loss:         0.003 W\n",
        ""},
    {"user_locale_separators", {"--locale", "--length=100"}, "", 0,
        "resistance:         3.500,000 Ohm\n"
        "drop:               35,000 V\n"
        "load voltage:       -23,000 V\n"
        "drop percent:       291,667 %\n"
        "power loss:         0,350 W\n",
        "", {"LC_ALL=de_DE.UTF-8"}},
    {"calculation_error", {"--section=0"}, "", 1, "", "wirecalc-cli: Floating point division by zero\n"},
    {"bad_number", {"--voltage=12V"}, "", 2, "",
        "wirecalc-cli: --voltage: '12V' is not a valid floating point value\n" + kTryHelp},
    {"bad_choice", {"--conductors=3"}, "", 2, "", "wirecalc-cli: --conductors: '3' is not 1 or 2\n" + kTryHelp},
    {"unknown_option", {"--lenght=3"}, "", 2, "", "wirecalc-cli: unknown option '--lenght=3'\n" + kTryHelp},
    {"missing_value", {"--current"}, "", 2, "", "wirecalc-cli: --current needs a value\n" + kTryHelp},
    {"binary_argument", {std::string("--\xFF\x01")}, "", 2, "",
        "wirecalc-cli: unknown option '--\\xFF\\x01'\n" + kTryHelp},

    {"batch_rows", {"--batch"},
        kHeader +
            "\n"
            ",,,,,,\n"
            "1,12,0.01,0.001,area,copper,1\n"
            ",,,,,aluminium,\n"
            "10,220,10,1,diameter,,\n"
            "100,,,,,,\n"
            ",0,,,,,\n",
        0,
        kOutputHeader +
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
            "1,12,0.01,0.001,area,copper,1,17.500,0.175,11.825,1.458,0.002,\r\n"
            ",,,,,aluminium,,52.000,0.520,11.480,4.333,0.005,\r\n"
            "10,220,10,1,diameter,,,0.446,4.456,215.540,2.026,44.563,\r\n"
            "100,,,,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n"
            ",0,,,,,,35.000,0.350,-0.350,,0.003,\r\n",
        ""},
    {"batch_failures_go_on", {"--batch"},
        kHeader +
            "\n"
            ",,,0,,,\n"
            "0,,,0,,,\n"
            "1e38,,,,,,\n"
            ",abc,,,,,\n"
            "\n"
            ",,,,,gold,\n"
            "1,2\n"
            ",,,,,,\n",
        1,
        kOutputHeader +
            ",,,0,,,,,,,,,Floating point division by zero\r\n"
            "0,,,0,,,,,,,,,Invalid floating point operation\r\n"
            "1e38,,,,,,,,,,,,Floating point overflow\r\n"
            ",abc,,,,,,,,,,,line 5: voltage: 'abc' is not a valid floating point value\r\n"
            ",,,,,gold,,,,,,,line 7: material: 'gold' is not copper or aluminium\r\n"
            "1,2,,,,,,,,,,,\"line 8: expected 7 cells, found 2\"\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n",
        "wirecalc-cli: line 5: voltage: 'abc' is not a valid floating point value\n"
        "wirecalc-cli: line 7: material: 'gold' is not copper or aluminium\n"
        "wirecalc-cli: line 8: expected 7 cells, found 2\n"
        "wirecalc-cli: 6 of 7 rows failed\n"},
    {"batch_exact_columns", {"--batch", "--exact"}, kHeader + "\n,,,,,,\n,,,0,,,\n", 1,
        kHeader +
            ",resistance,drop,load_voltage,drop_percent,power_loss,error,"
            "resistance_exact,drop_exact,load_voltage_exact\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,,35,0.35,11.65\r\n"
            ",,,0,,,,,,,,,Floating point division by zero,,,\r\n",
        "wirecalc-cli: 1 of 2 rows failed\n"},
    {"batch_quoted_crlf_input_with_byte_order_mark", {"--batch"},
        "\xEF\xBB\xBF\"length\",voltage,current,section,entry,material,\"conductors\"\r\n"
        "\"100\",\"1e2\",,\"0.001\",area,\"copper\",2\r\n",
        0, kOutputHeader + "100,1e2,,0.001,area,copper,2,\"3,500.000\",35.000,65.000,35.000,0.350,\r\n", ""},
    {"batch_user_locale_separators", {"--batch", "--locale"}, kHeader + "\n100,,,,,,\n", 0,
        kOutputHeader + "100,,,,,,,\"3.500,000\",\"35,000\",\"-23,000\",\"291,667\",\"0,350\",\r\n", "",
        {"LC_ALL=de_DE.UTF-8"}},
    {"batch_header_only", {"--batch"}, kHeader + "\r\n", 0, kOutputHeader, ""},
    {"batch_without_header", {"--batch"}, ",,,,,,\n", 2, "",
        "wirecalc-cli: line 1: the header must be " + kHeader + "\n"},
    {"batch_empty_input", {"--batch"}, "", 2, "",
        "wirecalc-cli: the input is empty; its first line must be the header " + kHeader + "\n"},
    {"batch_nul_and_binary_junk", {"--batch"},
        kHeader + "\n" +
            ",1\0"
            "2,,,,,\n"s +
            "\xFF\xFE\x01,,,,,,\n",
        1,
        kOutputHeader +
            ",1\0"
            "2,,,,,,,,,,,line 2: voltage: '1\\x002' is not a valid floating point value\r\n"s +
            "\xFF\xFE\x01,,,,,,,,,,,,line 3: length: '\\xFF\\xFE\\x01' is not a valid floating point value\r\n",
        "wirecalc-cli: line 2: voltage: '1\\x002' is not a valid floating point value\n"
        "wirecalc-cli: line 3: length: '\\xFF\\xFE\\x01' is not a valid floating point value\n"
        "wirecalc-cli: 2 of 2 rows failed\n"},
    {"batch_quote_faults_echoed_as_written", {"--batch"},
        kHeader + "\n1,\"2\"x,,,,,\n,,,,,,\n1,\"2,,,,,\n\"3\",\"\"\"\",,,,,\"x", 1,
        kOutputHeader +
            "1,\"\"\"2\"\"x\",,,,,,,,,,,line 2: a quote stands inside an unquoted cell or after a closing quote\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
            "1,\"\"\"2,,,,,\",,,,,,,,,,,line 4: a quoted cell is not closed before the end of the line\r\n"
            "\"\"\"3\"\"\",\"\"\"\"\"\"\"\"\"\",,,,,\"\"\"x\",,,,,,line 5: a quoted cell is not closed before the end "
            "of "
            "the line\r\n",
        "wirecalc-cli: line 2: a quote stands inside an unquoted cell or after a closing quote\n"
        "wirecalc-cli: line 4: a quoted cell is not closed before the end of the line\n"
        "wirecalc-cli: line 5: a quoted cell is not closed before the end of the line\n"
        "wirecalc-cli: 3 of 4 rows failed\n"},
    {"batch_stray_quote_swallows_no_row", {"--batch"},
        kHeader + "\n,,,,,,\n\"2,,,,,,\n,,,,,,\r\n\r\n,,,,,aluminium,\r,,,,,,", 1,
        kOutputHeader +
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
            "\"\"\"2,,,,,,\",,,,,,,,,,,,line 3: a quoted cell is not closed before the end of the line\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
            ",,,,,aluminium,,52.000,0.520,11.480,4.333,0.005,\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n",
        "wirecalc-cli: line 3: a quoted cell is not closed before the end of the line\n"
        "wirecalc-cli: 1 of 5 rows failed\n"},
    {"batch_cells_beyond_the_seventh_echoed", {"--batch"}, kHeader + "\n1,2,3,4,5,6,7,\"8,x\",9\n", 1,
        kOutputHeader + "1,2,3,4,5,6,\"7,\"\"8,x\"\",9\",,,,,,\"line 2: expected 7 cells, found 9\"\r\n",
        "wirecalc-cli: line 2: expected 7 cells, found 9\n"
        "wirecalc-cli: 1 of 1 rows failed\n"},
    {"batch_numbers_read_as_the_fields_read_them", {"--batch"},
        kHeader + "\n\"1,5\",,,,,,\n-,,,,,,\n   ,,,,,,\n , 24 ,,,,,\n,,,,  ,,\n", 1,
        kOutputHeader +
            "\"1,5\",,,,,,,52.500,0.525,11.475,4.375,0.005,\r\n"
            "-,,,,,,,0.000,0.000,12.000,0.000,0.000,\r\n"
            "   ,,,,,,,0.000,0.000,12.000,0.000,0.000,\r\n"
            " , 24 ,,,,,,0.000,0.000,24.000,0.000,0.000,\r\n"
            ",,,,  ,,,,,,,,line 6: entry: '  ' is not area or diameter\r\n",
        "wirecalc-cli: line 6: entry: '  ' is not area or diameter\n"
        "wirecalc-cli: 1 of 5 rows failed\n"},
    {"single_numbers_read_as_the_fields_read_them", {"--length=1,5", "--current= "}, "", 0,
        "resistance:         52.500 Ohm\n"
        "drop:               0.000 V\n"
        "load voltage:       12.000 V\n"
        "drop percent:       0.000 %\n"
        "power loss:         0.000 W\n",
        ""},
    {"batch_huge_line_echo_is_cut", {"--batch"}, kHeader + "\n" + std::string(1 << 20, '9') + ",,,,,,\n,,,,,,\n", 1,
        kOutputHeader + std::string(65536, '9') +
            "[cut],,,,,,,,,,,,line 2: the row is longer than 65536 bytes and is cut at [cut]\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n",
        "wirecalc-cli: line 2: the row is longer than 65536 bytes and is cut at [cut]\n"
        "wirecalc-cli: 1 of 2 rows failed\n"},
    {"version", {"--version"}, "", 0, "wirecalc-cli " WIRECALC_PROJECT_VERSION "\n", ""},
    {"batch_refuses_values", {"--batch", "--length=2"}, "", 2, "",
        "wirecalc-cli: --length cannot be used with --batch: each row gives its own values\n" + kTryHelp},
};

class EndToEndTest : public testing::TestWithParam<RunCase> {};

bool HasNonAsciiByte(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        for (const char c : argument)
            if (static_cast<unsigned char>(c) >= 0x80)
                return true;
    }
    return false;
}

TEST_P(EndToEndTest, Runs)
{
    const RunCase& expected = GetParam();
    if (!expected.environment.empty() && !LocaleFollowsEnvironment())
        GTEST_SKIP() << "the locale comes from the regional settings here (tests/windows)";
    if (HasNonAsciiByte(expected.arguments) && !ArgumentsCarryAnyBytes())
        GTEST_SKIP() << "arguments are text here, not bytes";
    const ProgramRun run =
        RunProgram(WIRECALC_CLI_PROGRAM, {expected.arguments, expected.stdinText, expected.environment, ""});
    EXPECT_EQ(run.exitStatus, expected.exitStatus);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEndTest, testing::ValuesIn(kRunCases), wirecalc::test::CaseName{});

// The text indented by two spaces, as the help shows an example's output.
std::string Indented(const std::string& text)
{
    std::string indented;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        indented += "  " + text.substr(start, end - start);
        start = end;
    }
    return indented;
}

TEST(EndToEndHelpTest, ShowsUsageAndExamplesThatHold)
{
    const ProgramRun help = RunProgram(WIRECALC_CLI_PROGRAM, {{"--help"}, "", {}, ""});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: wirecalc-cli")) << help.out;
    EXPECT_EQ(help.err, "");

    const std::vector<std::string> single = {
        "--entry=diameter", "--section=1", "--length=10", "--voltage=220", "--current=10"};
    const ProgramRun singleRun = RunProgram(WIRECALC_CLI_PROGRAM, {single, "", {}, ""});
    // The example's own run must hold by itself: an empty or failed run
    // would otherwise match any help text.
    EXPECT_EQ(singleRun.exitStatus, 0);
    EXPECT_EQ(singleRun.out,
        "resistance:         0.446 Ohm\n"
        "drop:               4.456 V\n"
        "load voltage:       215.540 V\n"
        "drop percent:       2.026 %\n"
        "power loss:         44.563 W\n");
    EXPECT_NE(help.out.find("  $ wirecalc-cli --entry=diameter --section=1 --length=10 --voltage=220 --current=10\n" +
                  Indented(singleRun.out)),
        std::string::npos);

    const ProgramRun batchRun =
        RunProgram(WIRECALC_CLI_PROGRAM, {{"--batch"}, kHeader + "\n10,220,10,1,diameter,,\n", {}, ""});
    std::string batchOut = batchRun.out;
    std::erase(batchOut, '\r');
    EXPECT_EQ(batchRun.exitStatus, 0);
    EXPECT_EQ(batchOut,
        kHeader + ",resistance,drop,load_voltage,drop_percent,power_loss,error\n" +
            "10,220,10,1,diameter,,,0.446,4.456,215.540,2.026,44.563,\n");
    EXPECT_NE(help.out.find("\\n10,220,10,1,diameter,,\\n' |\n      wirecalc-cli --batch\n" + Indented(batchOut)),
        std::string::npos);
}

TEST(EndToEndOutputTest, FailedWriteIsReported)
{
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM, {{"--help"}, "", {}, "/dev/full"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "wirecalc-cli: cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace wirecalc::test
