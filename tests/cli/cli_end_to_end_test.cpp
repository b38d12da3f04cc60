// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built wirecalc-cli on small inputs and compares its whole output,
// standard error and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/run_program.h"
#include "support/spawn.h"

namespace wirecalc::test {
namespace {

using namespace std::string_literals;

// Starts the built program as a child process and compares what it prints and returns with texts
// written out in full. Most runs are rows of one table, kRunCases, which a single parameterised
// test works through. The tests after the table cover what a row cannot: the help's examples,
// checked against real runs, an output that cannot be written, and the HTML files of --report,
// written into a ScratchFolder and read back with FileText. The shared strings below are built
// when the test program starts, in the order they stand here, so a string must stand above those
// that use it and above kRunCases.
const std::string kHeader = "length,voltage,current,section,entry,material,conductors";
// For a comma table with the seven columns of kHeader and no --exact. An output row then has 7
// cells echoed from the input, 5 results and 1 error, 13 cells with 12 commas between them, which
// is the count to check when a failed row's run of empty cells is edited. Batch output ends its
// lines in CRLF even where the input has plain LF. Cases with other columns or another delimiter
// spell out their own header.
const std::string kOutputHeader = kHeader + ",resistance,drop,load_voltage,drop_percent,power_loss,error\r\n";
// The message for an unknown column lists the names in this order, and the cases that expect it
// compare it byte for byte. A column added to the program's list, or moved in it, must be changed
// here too. Inputs come back in this order whatever order the user's header has: a table headed
// section,current,voltage,length is written back as length,voltage,current,section.
const std::string kAllColumns = "name,from," + kHeader +
    ",max_drop,phases,power,power_factor,temperature,installation,insulation,ambient,circuits,arrangement,soil_"
    "resistivity,"
    "protective_device,device_type,reactance,fault_current,fault_time,earthing,circuit,curve,disconnection_current,"
    "disconnection_time,rcd,earth_electrode_resistance,earth_loop_impedance,voltage_factor,protective_conductor,"
    "let_through,parallel,max_parallel,max_section (and the result columns that wirecalc-cli --batch writes)";
// Ends the message when the fault lies in the command line itself, such as an unknown option or a
// value out of range. Faults in a batch table's header give status 2 as well but do not get this
// line, and neither do calculations that fail.
const std::string kTryHelp = "Try 'wirecalc-cli --help' for more information.\n";
// The conditions of a drop computed as the window computes it.
const std::string kWindowConditions = "conductor temp.:    20.000 deg C (the window's constants)\n"
                                      "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n";
// A given 2.5 mm2 copper line on the window's 0.0175 Ohm mm2/m: IEC 60228's
// 7.41 Ohm/km is 7.41 / 7.0 = 1.05857 of it.
const std::string kGivenSectionBasis =
    "conductor temp.:    20.000 deg C (the window's constants)\n"
    "resistance basis:   the window's resistivity, not a real cable's: IEC 60228 gives 5.857 % more for this "
    "section (give --installation to size a real cable)\n"
    "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n";
// Protection against electric shock, unchecked without an earthing system.
const std::string kShockNotChecked = "not checked:        protection against electric shock (automatic disconnection) "
                                     "(give --earthing to check it: TN or TT; IT systems are not covered)\n";
// The checks a line sized or checked by its drop alone leaves unmade.
const std::string kOnlyTheDropChecked =
    "not checked:        the capacity (give --installation to check it)\n"
    "not checked:        the overload protection (give --protective-device to check it)\n"
    "not checked:        the short circuit (give --fault-current to check it)\n" +
    kShockNotChecked;

// The conditions of a real PVC cable's drop, at the insulation's limit of
// 70 degC, from IEC 60228's maximum at 20 degC (sizing/data/conductor-resistance.csv,
// class 2): copper's resistance there is 1 + 0.00393 x 50 = 1.1965 times it,
// aluminium's 1 + 0.00403 x 50 = 1.2015 times.
std::string PvcCableConditions(const std::string& ohmsPerKilometreAt20)
{
    // The argument goes into the text unchanged, so it must already be written with three
    // decimals, as in "7.410". The same conductor temperature and wording hold for copper and
    // aluminium and for one phase and three. The last line is the one for a power factor of 1, so
    // a case with another power factor cannot use this text. The first literal must be joined to a
    // std::string before the next one follows, as two literals cannot be added with +.
    return "conductor temp.:    70.000 deg C (the insulation's limit)\n"
           "resistance basis:   IEC 60228 class 2, " +
        ohmsPerKilometreAt20 +
        " Ohm/km at 20 deg C, taken to 70.000 deg C\n"
        "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n";
}

// The capacity of a cable in air at the reference 30 degC, alone.
std::string CapacityInAir(const std::string& amperes, const std::string& use)
{
    // The amperes appear twice, as the table's capacity and as the final one, because both factors
    // are 1; a case with more circuits or another ambient temperature must write its own lines.
    // The caller works out the use as the load current over the capacity: 100 A of 112 A is 89.286
    // %. Method D1, in the ground, does not fit either, since its reference is 20 deg C and it
    // adds a soil factor.
    return "table capacity:     " + amperes +
        " A\n"
        "ambient factor:     1.000 (at 30.000 deg C)\n"
        "grouping factor:    1.000\n"
        "capacity:           " +
        amperes + " A\ncapacity use:       " + use + " %\n";
}

// One run of the program: what it is given and everything it must give back. It is an aggregate
// filled in by position, so a field added in the middle would shift the values of the rows in
// kRunCases; a new one belongs at the end with a default, as environment has.
struct RunCase {
    // Identifies the row in googletest's output, so it must differ from row to row and read as a
    // test name: letters, digits and underscores.
    const char* name;
    // Passed on as separate arguments with no shell between, so spaces and quotes need no
    // escaping: "--current= " really hands over a value of one space.
    std::vector<std::string> arguments;
    // A std::string, not a C string, because some tables hold NUL bytes, as the UTF-16 ones do.
    // Such a literal needs the s suffix; without it the text would end at its first NUL and the
    // case would test something else.
    std::string stdinText;
    // 0 when everything was computed and passed; 1 when a calculation, a check of the design or at
    // least one batch row failed; 2 when the command line or the table's header cannot be used. A
    // bad value therefore gives 2 as an option but 1 inside a batch row, where the remaining rows
    // are still worked out.
    int exitStatus;
    // May be full even when the status is 1: a given section that fails a check is still reported
    // with its figures, followed by "design: failed" lines. When no section is enough, or the
    // command line is wrong, it is empty.
    std::string out;
    // For a batch, one line for each row that could not be read, then a count of the failed rows.
    // A row that was read but whose calculation failed has its message in the error cell and adds
    // to the count, without a line of its own here: batch_failures_go_on names 3 rows and counts
    // 6.
    std::string err;
    // Variables as "NAME=value". The default lets the many rows that need none leave the field
    // out. The rows that do fill it set the locale, and EndToEndTest relies on that when it
    // decides what to skip.
    std::vector<std::string> environment = {};
};

// googletest finds this function by the type of its argument, so it must stay in the same
// namespace as RunCase. Without it a failing case would be shown as a dump of the structure's
// bytes.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows are independent and may stand in any order. Options left out keep the window's start
// values: 1 m, 12 V, 0.01 A and 0.001 mm2 of copper in two conductors. By hand that is 0.0175 x 1
// x 2 / 0.001 = 35 Ohm, a drop of 35 x 0.01 = 0.35 V, 11.65 V at the load and 0.35 / 12 = 2.917 %.
// Those figures come back in many batch rows, where a line of empty cells stands for the start
// values and shows that a faulty row before it did no harm.
const RunCase kRunCases[] = {
    {"start_values", {}, "", 0,
        "resistance:         35.000 Ohm\n"
        "drop:               0.350 V\n"
        "load voltage:       11.650 V\n"
        "drop percent:       2.917 %\n"
        "power loss:         0.003 W\n" +
            kWindowConditions,
        ""},
    {"diameter_entry_with_exact_values",
        {"--entry=diameter", "--section", "1", "--length=10", "--voltage=220", "--current=10", "--exact"}, "", 0,
        "resistance:         0.446 Ohm\n"
        "drop:               4.456 V\n"
        "load voltage:       215.540 V\n"
        "drop percent:       2.026 %\n"
        "power loss:         44.563 W\n" +
            kWindowConditions +
            "resistance exact:   0.44563383 Ohm\n"
            "drop exact:         4.4563384 V\n"
            "load voltage exact: 215.54366 V\n",
        ""},
    {"negative_current_and_grouped_result", {"--current", "-1", "--length=100"}, "", 0,
        "resistance:         3,500.000 Ohm\n"
        "drop:               -3,500.000 V\n"
        "load voltage:       3,512.000 V\n"
        "drop percent:       -29,166.665 %\n"
        "power loss:         3,500.000 W\n" +
            kWindowConditions,
        ""},
    {"zero_supply_voltage", {"--voltage=0"}, "", 0,
        "resistance:         35.000 Ohm\n"
        "drop:               0.350 V\n"
        "load voltage:       -0.350 V\n"
        "drop percent:       n/a (the supply voltage is 0)\n"
        "power loss:         0.003 W\n" +
            kWindowConditions,
        ""},
    {"user_locale_separators", {"--locale", "--length=100"}, "", 0,
        "resistance:         3.500,000 Ohm\n"
        "drop:               35,000 V\n"
        "load voltage:       -23,000 V\n"
        "drop percent:       291,667 %\n"
        "power loss:         0,350 W\n"
        "conductor temp.:    20,000 deg C (the window's constants)\n"
        "reactance:          0,080 mOhm/m (no part in the drop at power factor 1)\n",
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
        0,
        "\xEF\xBB\xBF" + kOutputHeader + "100,1e2,,0.001,area,copper,2,\"3,500.000\",35.000,65.000,35.000,0.350,\r\n",
        ""},
    {"batch_user_locale_separators", {"--batch", "--locale"}, kHeader + "\n100,,,,,,\n", 0,
        kOutputHeader + "100,,,,,,,\"3.500,000\",\"35,000\",\"-23,000\",\"291,667\",\"0,350\",\r\n", "",
        {"LC_ALL=de_DE.UTF-8"}},
    // A table as a spreadsheet in a locale with a decimal comma writes it:
    // a byte order mark, ";" between cells, "," decimals, CRLF. It comes back
    // with its byte order mark, ";" and, with --locale, "," decimals that need
    // no quotes. The
    // figures are the window's for these inputs (2 copper conductors,
    // 0.0175 Ohm mm2/m: 50 m of 2.5 mm2 is 0.7 Ohm, 16 A drop 11.2 V).
    {"batch_spreadsheet_round_trip", {"--batch", "--locale"},
        "\xEF\xBB\xBFlength;voltage;current;section;entry\r\n"
        "50;230;16;2,5;\r\n"
        "10;220;10;1;diameter\r\n"
        "100;;;\"0,001\";\r\n",
        0,
        "\xEF\xBB\xBFlength;voltage;current;section;entry;resistance;drop;load_voltage;drop_percent;power_loss;"
        "error\r\n"
        "50;230;16;2,5;;0,700;11,200;218,800;4,870;179,200;\r\n"
        "10;220;10;1;diameter;0,446;4,456;215,540;2,026;44,563;\r\n"
        "100;;;0,001;;3.500,000;35,000;-23,000;291,667;0,350;\r\n",
        "", {"LC_ALL=de_DE.UTF-8"}},
    // Without --locale a ";" table gets "," decimals and no grouping, as the
    // spreadsheet that writes ";" reads numbers. By hand: 2 copper conductors,
    // 0.0175 Ohm mm2/m; 100 m of the start section 0.001 mm2 is 3500 Ohm, at
    // 0.01 A a drop of 35 V (291.667 % of 12 V), a loss of 0.35 W.
    {"batch_semicolons_without_locale", {"--batch"}, "length;voltage;current;section\n50;230;16;2,5\n100;;;\n1;2\n", 1,
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "50;230;16;2,5;0,700;11,200;218,800;4,870;179,200;\r\n"
        "100;;;;3500,000;35,000;-23,000;291,667;0,350;\r\n"
        "1;2;;;;;;;;line 4: expected 4 cells, found 2\r\n",
        "wirecalc-cli: line 4: expected 4 cells, found 2\n"
        "wirecalc-cli: 1 of 3 rows failed\n"},
    // The exact values too: the start values give 35 Ohm, 0.35 V and 11.65 V.
    {"batch_semicolons_exact_columns", {"--batch", "--exact"}, "length;voltage;current;section\n;;;\n", 0,
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error;"
        "resistance_exact;drop_exact;load_voltage_exact\r\n"
        ";;;;35,000;0,350;11,650;2,917;0,003;;35;0,35;11,65\r\n",
        ""},
    // The report's own table. By hand: method C, PVC, 2 loaded copper
    // conductors carry 63 A from 10 mm2 (6 mm2: 46 A; sizing/data); IEC 60228's
    // 1.83 Ohm/km at the PVC limit of 70 deg C is 1.83 x (1 + 0.00393 x 50) =
    // 2.189595 Ohm/km, so R = 2.189595 x 0.6 km = 1.313757 Ohm, the drop 63 x R
    // = 82.766691 V, the load 147.233309 V (five digits: 147.23), 35.986 % of
    // 230 V, a loss of 63 x 82.766691 = 5214.302 W.
    {"batch_semicolons_sizing", {"--batch"}, "length;voltage;current;installation\n300;230;63;C\n", 0,
        "length;voltage;current;installation;chosen_section;chosen_diameter;limited_by;capacity_rule;table_capacity;"
        "ambient_factor;grouping_factor;soil_factor;capacity;capacity_use;resistance;drop;load_voltage;drop_percent;"
        "power_loss;conductor_temperature;resistance_20c;not_checked;error\r\n"
        "300;230;63;C;10,000;;capacity;I_B<=Iz;63,000;1,000;1,000;;63,000;100,000;1,314;82,767;147,230;35,986;5214,302;"
        "70,000;1,830;max_drop protective_device fault_current earthing;\r\n",
        ""},
    // --locale keeps the locale's separators, also a "." and "," in a ";" table.
    {"batch_semicolons_with_a_point_locale", {"--batch", "--locale"}, "length;voltage;current;section\n100;;;\n", 0,
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "100;;;;3,500.000;35.000;-23.000;291.667;0.350;\r\n",
        "", {"LC_ALL=en_US.UTF-8"}},
    {"batch_tabs", {"--batch"}, "length\tvoltage\tcurrent\tsection\n50\t230\t16\t2.5\n", 0,
        "length\tvoltage\tcurrent\tsection\tresistance\tdrop\tload_voltage\tdrop_percent\tpower_loss\terror\r\n"
        "50\t230\t16\t2.5\t0.700\t11.200\t218.800\t4.870\t179.200\t\r\n",
        ""},
    {"batch_delimiter_forced_for_the_output", {"--batch", "--delimiter=;"}, "length;voltage;current;section\n1000;;;\n",
        0,
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "1000;;;;35000,000;350,000;-338,000;2916,667;3,500;\r\n",
        ""},
    {"batch_delimiter_forced_against_the_header", {"--batch", "--delimiter=,"}, "length;voltage;current;section\n", 2,
        "",
        "wirecalc-cli: line 1: unknown column 'length;voltage;current;section'; the known columns are " + kAllColumns +
            "\n"},
    // The delimiter is the one that splits the header into known names, so
    // the cell at fault is named.
    {"batch_delimiter_told_by_the_names", {"--batch"}, "length;voltage;current;section,\n", 2, "",
        "wirecalc-cli: line 1: unknown column 'section,'; the known columns are " + kAllColumns + "\n"},
    {"batch_header_names_trimmed_in_any_case", {"--batch"}, " Length ;VOLTAGE; current;Section \n50;230;16;2,5\n", 0,
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "50;230;16;2,5;0,700;11,200;218,800;4,870;179,200;\r\n",
        ""},
    {"batch_column_named_twice_in_another_case", {"--batch"}, "length,voltage,current,section,LENGTH\n", 2, "",
        "wirecalc-cli: line 1: the column length is named twice\n"},
    // Lines of spaces and tabs before the header are blank; after it a line
    // of spaces is, and lines are still counted as an editor counts them.
    {"batch_blank_lines_of_spaces", {"--batch"}, "\n   \r\n\t \nlength,voltage,current,section\n  \n100,,,\n1,2\n", 1,
        "length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\r\n"
        "100,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n"
        "1,2,,,,,,,,\"line 7: expected 4 cells, found 2\"\r\n",
        "wirecalc-cli: line 7: expected 4 cells, found 2\n"
        "wirecalc-cli: 1 of 2 rows failed\n"},
    // In a tab table a line of tabs after the header is a row of empty cells.
    {"batch_tab_line_is_a_row", {"--batch"}, "\t\t\nlength\tvoltage\tcurrent\tsection\n\t\t\t\n \n", 0,
        "length\tvoltage\tcurrent\tsection\tresistance\tdrop\tload_voltage\tdrop_percent\tpower_loss\terror\r\n"
        "\t\t\t\t35.000\t0.350\t11.650\t2.917\t0.003\t\r\n",
        ""},
    // Excel's first line "sep=;" names the delimiter, and is written back for
    // the same Excel to open the results.
    {"batch_sep_line", {"--batch"}, "sep=;\r\nlength;voltage;current;section\r\n50;230;16;2,5\r\n1;2\r\n", 1,
        "sep=;\r\n"
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "50;230;16;2,5;0,700;11,200;218,800;4,870;179,200;\r\n"
        "1;2;;;;;;;;line 4: expected 4 cells, found 2\r\n",
        "wirecalc-cli: line 4: expected 4 cells, found 2\n"
        "wirecalc-cli: 1 of 2 rows failed\n"},
    {"batch_sep_line_after_byte_order_mark", {"--batch"}, "\xEF\xBB\xBFsep=,\nlength,voltage,current,section\n100,,,\n",
        0,
        "\xEF\xBB\xBFsep=,\r\n"
        "length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\r\n"
        "100,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n",
        ""},
    {"batch_sep_line_tab", {"--batch"}, "sep=\t\nlength\tvoltage\tcurrent\tsection\n50\t230\t16\t2.5\n", 0,
        "sep=\t\r\n"
        "length\tvoltage\tcurrent\tsection\tresistance\tdrop\tload_voltage\tdrop_percent\tpower_loss\terror\r\n"
        "50\t230\t16\t2.5\t0.700\t11.200\t218.800\t4.870\t179.200\t\r\n",
        ""},
    {"batch_delimiter_option_over_sep_line", {"--batch", "--delimiter=;"},
        "SEP=,\nlength;voltage;current;section\n100;;;\n", 0,
        "sep=;\r\n"
        "length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
        "100;;;;3500,000;35,000;-23,000;291,667;0,350;\r\n",
        ""},
    {"batch_sep_line_without_header", {"--batch", "--no-header"}, "sep=;\nlength;voltage;current;section\n100;;;\n", 0,
        "100;;;;3500,000;35,000;-23,000;291,667;0,350;\r\n", ""},
    {"batch_sep_line_other_delimiter", {"--batch"}, "sep=|\nlength|voltage|current|section\n", 2, "",
        "wirecalc-cli: line 1: 'sep=|' names a delimiter other than ',', ';' and tab\n"},
    {"batch_utf16_little_endian", {"--batch"}, "\xFF\xFEl\0e\0n\0g\0t\0h\0;\0\r\0\n\0"s, 2, "",
        "wirecalc-cli: line 1: the table is UTF-16 text; save the table as UTF-8 (in Excel: CSV UTF-8)\n"},
    {"batch_utf16_big_endian", {"--batch"}, "\xFE\xFF\0l\0e\0n\0g\0t\0h\0\n"s, 2, "",
        "wirecalc-cli: line 1: the table is UTF-16 text; save the table as UTF-8 (in Excel: CSV UTF-8)\n"},
    {"batch_utf16_without_byte_order_mark", {"--batch"}, "l\0e\0n\0g\0t\0h\0,\0\n\0"s, 2, "",
        "wirecalc-cli: line 1: NUL bytes, as in UTF-16 text; save the table as UTF-8 (in Excel: CSV UTF-8)\n"},
    {"batch_semicolon_header_misspelt", {"--batch"}, "lenght;voltage;current;section\n", 2, "",
        "wirecalc-cli: line 1: unknown column 'lenght'; the known columns are " + kAllColumns + "\n"},
    {"batch_unknown_delimiter", {"--batch", "--delimiter=|"}, "", 2, "",
        "wirecalc-cli: --delimiter takes ',', ';' or 'tab', not '|'\n" + kTryHelp},
    {"batch_header_only", {"--batch"}, kHeader + "\r\n", 0, kOutputHeader, ""},
    {"batch_without_header", {"--batch"}, "1,12,0.01,0.001\n", 2, "",
        "wirecalc-cli: line 1: unknown column '1'; the known columns are " + kAllColumns + "\n"},
    {"batch_empty_input", {"--batch"}, "", 2, "",
        "wirecalc-cli: the table is empty; its first line must be the header naming the columns, such as "
        "length,voltage,current,section\n"},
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
        "power loss:         0.000 W\n" +
            kWindowConditions,
        ""},
    {"batch_huge_line_echo_is_cut", {"--batch"}, kHeader + "\n" + std::string(1 << 20, '9') + ",,,,,,\n,,,,,,\n", 1,
        kOutputHeader + std::string(65536, '9') +
            "[cut],,,,,,,,,,,,line 2: the row is longer than 65536 bytes and is cut at [cut]\r\n"
            ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n",
        "wirecalc-cli: line 2: the row is longer than 65536 bytes and is cut at [cut]\n"
        "wirecalc-cli: 1 of 2 rows failed\n"},
    // The figures below agree with tests/cli/exact_reference_check.py. The
    // window's resistivity against IEC 60228's 20 degC maximum: 6 mm2 Cu
    // 3.08 Ohm/km / (0.0175 / 6 x 1000 = 2.9167 Ohm/km) = 1.056.
    {"max_drop_chooses_the_smallest_section_enough", {"--max-drop=3", "--length=50", "--voltage=230", "--current=16"},
        "", 0,
        "section:            6.000 mm2\n"
        "limited by:         drop\n"
        "resistance:         0.292 Ohm\n"
        "drop:               4.667 V\n"
        "load voltage:       225.330 V\n"
        "drop percent:       2.029 %\n"
        "drop limit:         3.000 %: met\n"
        "power loss:         74.667 W\n"
        "smaller section:    4.000 mm2, drop 7.000 V\n"
        "conductor temp.:    20.000 deg C (the window's constants)\n"
        "resistance basis:   the window's resistivity, not a real cable's: IEC 60228 gives 5.600 % more for this "
        "section (give --installation to size a real cable)\n"
        "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n" +
            kOnlyTheDropChecked,
        ""},
    {"max_drop_three_phase_warm_with_diameter",
        {"--max-drop=2", "--length=50", "--voltage=400", "--current=32", "--phases=3", "--power-factor=0.9",
            "--temperature=70", "--entry=diameter"},
        "", 0,
        "section:            10.000 mm2\n"
        "diameter:           3.568 mm\n"
        "limited by:         drop\n"
        "supply:             400.000 V between lines\n"
        "resistance:         0.105 Ohm\n"
        "drop:               5.319 V\n"
        "load voltage:       394.680 V\n"
        "drop percent:       1.330 %\n"
        "drop limit:         2.000 %: met\n"
        "power loss:         321.619 W\n"
        "smaller section:    6.000 mm2, drop 8.801 V\n"
        "conductor temp.:    70.000 deg C\n"
        // 10 mm2 Cu: 1.83 Ohm/km / (0.0175 / 10 x 1000 = 1.75 Ohm/km) = 1.04571
        "resistance basis:   the window's resistivity, not a real cable's: IEC 60228 gives 4.571 % more for this "
        "section (give --installation to size a real cable)\n"
        "reactance:          0.080 mOhm/m\n" +
            kOnlyTheDropChecked,
        ""},
    {"max_drop_met_by_the_smallest", {"--max-drop=5", "--length=1", "--voltage=230", "--current=1"}, "", 0,
        "section:            0.500 mm2\n"
        "limited by:         minimum\n"
        "resistance:         0.070 Ohm\n"
        "drop:               0.070 V\n"
        "load voltage:       229.930 V\n"
        "drop percent:       0.030 %\n"
        "drop limit:         5.000 %: met\n"
        "power loss:         0.070 W\n"
        "smaller section:    none (the smallest candidate is chosen)\n"
        "conductor temp.:    20.000 deg C (the window's constants)\n"
        // 0.5 mm2 Cu: 36.0 Ohm/km / (0.0175 / 0.5 x 1000 = 35 Ohm/km) = 1.028571
        "resistance basis:   the window's resistivity, not a real cable's: IEC 60228 gives 2.857 % more for this "
        "section (give --installation to size a real cable)\n"
        "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n" +
            kOnlyTheDropChecked,
        ""},
    {"max_drop_none_is_enough", {"--max-drop=0.001", "--length=5000", "--voltage=230", "--current=160"}, "", 1, "",
        "wirecalc-cli: no standard section up to 630 mm2 keeps the drop within the maximum\n"},
    {"three_phase_line_with_exact_values",
        {"--phases=3", "--length=50", "--voltage=400", "--current=16", "--section=2.5", "--exact"}, "", 0,
        "supply:             400.000 V between lines\n"
        "resistance:         0.350 Ohm\n"
        "drop:               9.699 V\n"
        "load voltage:       390.300 V\n"
        "drop percent:       2.425 %\n"
        "power loss:         268.800 W\n" +
            kWindowConditions +
            "resistance exact:   0.35 Ohm\n"
            "drop exact:         9.699484357204476 V\n"
            "load voltage exact: 390.3005156427955 V\n",
        ""},
    // 50 m of 2.5 mm2 at 0.0175 Ohm mm2/m: 0.35 Ohm; sqrt(3) x 16 A x 0.35 = 9.699 V.
    {"three_phases_on_a_line_to_neutral_voltage",
        {"--phases=3", "--length=50", "--voltage=230", "--current=16", "--section=2.5"}, "", 0,
        "supply:             230.000 V between lines (three phases take the voltage line to line: is it the "
        "line-to-neutral voltage?)\n"
        "resistance:         0.350 Ohm\n"
        "drop:               9.699 V\n"
        "load voltage:       220.300 V\n"
        "drop percent:       4.217 %\n"
        "power loss:         268.800 W\n" +
            kWindowConditions,
        ""},
    // A given section with a maximum drop is checked against it: 50 m of
    // 2.5 mm2 Cu, two conductors at 0.0175 Ohm mm2/m, 0.7 Ohm; 16 A drop
    // 11.2 V, 4.870 % of 230 V.
    {"given_section_within_its_max_drop",
        {"--section=2.5", "--max-drop=5", "--length=50", "--voltage=230", "--current=16"}, "", 0,
        "resistance:         0.700 Ohm\n"
        "drop:               11.200 V\n"
        "load voltage:       218.800 V\n"
        "drop percent:       4.870 %\n"
        "drop limit:         5.000 %: met\n"
        "power loss:         179.200 W\n" +
            kGivenSectionBasis + kOnlyTheDropChecked,
        ""},
    {"given_section_above_its_max_drop",
        {"--section=2.5", "--max-drop=3", "--length=50", "--voltage=230", "--current=16"}, "", 1,
        "resistance:         0.700 Ohm\n"
        "drop:               11.200 V\n"
        "load voltage:       218.800 V\n"
        "drop percent:       4.870 %\n"
        "drop limit:         3.000 %: not met\n"
        "power loss:         179.200 W\n" +
            kGivenSectionBasis + kOnlyTheDropChecked +
            "design:             failed: the drop is above the maximum: choose a larger section or a shorter line\n",
        "wirecalc-cli: the drop is above the maximum: choose a larger section or a shorter line\n"},
    {"warm_conductor", {"--temperature=90", "--length=50", "--voltage=400", "--current=16", "--section=2.5"}, "", 0,
        "resistance:         0.893 Ohm\n"
        "drop:               14.281 V\n"
        "load voltage:       385.720 V\n"
        "drop percent:       3.570 %\n"
        "power loss:         228.498 W\n"
        "conductor temp.:    90.000 deg C\n"
        "reactance:          0.080 mOhm/m (no part in the drop at power factor 1)\n",
        ""},
    // The sizing figures below are worked by hand from the tables of sizing/data.
    // Capacities from sizing/data/current-capacity.csv, copper PVC, 2 loaded
    // conductors, method C: 1.5 mm2 19.5 A, 2.5 27, 4 36, 6 46, 10 63,
    // 16 85, 25 112, 35 138.
    // 25 mm2: 0.727 x 1.1965 = 0.86986 Ohm/km; x 2 x 5 m = 0.0086986 Ohm;
    // 100 A drop 0.870 V (0.378 %), loss 100^2 x R = 86.986 W. 16 mm2:
    // 1.15 x 1.1965 x 0.01 km = 0.013760 Ohm, drop 1.376 V, but 85 A < 100 A.
    {"capacity_decides_a_short_line_with_a_large_current",
        {"--length=5", "--voltage=230", "--current=100", "--max-drop=3", "--installation=C"}, "", 0,
        "section:            25.000 mm2\n"
        "limited by:         capacity (at 16.000 mm2: I_B 100.000 A > Iz 85.000 A)\n"
        "resistance:         0.009 Ohm\n"
        "drop:               0.870 V\n"
        "load voltage:       229.130 V\n"
        "drop percent:       0.378 %\n"
        "drop limit:         3.000 %: met\n"
        "power loss:         86.986 W\n"
        "smaller section:    16.000 mm2, drop 1.376 V\n" +
            PvcCableConditions("0.727") + CapacityInAir("112.000", "89.286") +
            "not checked:        the overload protection (give --protective-device to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked,
        ""},
    // 4 mm2 Cu at 70 degC: 4.61 x 1.1965 = 5.5159 Ohm/km; x 2 x 10 m =
    // 0.110317 Ohm; 30 A drop 3.310 V (1.439 %), loss 99.286 W. The 40 A
    // fuse (I2 = 1.6 x 40 = 64 A) fails both In <= Iz (40 > 36) and
    // I2 <= 1.45 x Iz (64 > 1.45 x 36 = 52.2): both are named.
    {"given_section_fails_its_overload_device",
        {"--length=10", "--voltage=230", "--current=30", "--section=4", "--installation=C", "--protective-device=40",
            "--device-type=fuse"},
        "", 1,
        "resistance:         0.110 Ohm\n"
        "drop:               3.310 V\n"
        "load voltage:       226.690 V\n"
        "drop percent:       1.439 %\n"
        "power loss:         99.286 W\n" +
            PvcCableConditions("4.610") + CapacityInAir("36.000", "83.333") +
            "device I2:          64.000 A (1.45 x Iz = 52.200 A)\n"
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked +
            "design:             failed: overload protection failed: the device's rated current is above the "
            "capacity\n"
            "design:             failed: overload protection failed: the device's conventional operating current "
            "is above 1.45 x the capacity\n",
        "wirecalc-cli: overload protection failed: the device's rated current is above the capacity; overload "
        "protection failed: the device's conventional operating current is above 1.45 x the capacity\n"},
    // A real cable's section is a nominal one: a 1.784 mm wire is
    // pi x 1.784^2 / 4 = 2.49965 mm2, within 2 % of 2.5 mm2; 3 mm2 is
    // within 2 % of none and takes the next smaller, 2.5 mm2. Either way
    // 2.5 mm2 Cu at 70 degC: 7.41 x 1.1965 = 8.8661 Ohm/km; x 2 x 10 m =
    // 0.177321 Ohm; 20 A drop 3.546 V (1.542 %), loss 70.929 W.
    {"diameter_within_2_percent_of_a_nominal_section",
        {"--entry=diameter", "--section=1.784", "--installation=C", "--length=10", "--voltage=230", "--current=20"}, "",
        0,
        "section:            2.500 mm2 (the nominal section within 2 % of the 1.784 mm diameter's area)\n"
        "resistance:         0.177 Ohm\n"
        "drop:               3.546 V\n"
        "load voltage:       226.450 V\n"
        "drop percent:       1.542 %\n"
        "power loss:         70.929 W\n" +
            PvcCableConditions("7.410") + CapacityInAir("27.000", "74.074") +
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the overload protection (give --protective-device to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked,
        ""},
    {"area_between_nominal_sections_takes_the_smaller",
        {"--section=3", "--installation=C", "--length=10", "--voltage=230", "--current=20"}, "", 0,
        "section:            2.500 mm2 (the nominal section below the 3 mm2 given, none being within 2 %)\n"
        "resistance:         0.177 Ohm\n"
        "drop:               3.546 V\n"
        "load voltage:       226.450 V\n"
        "drop percent:       1.542 %\n"
        "power loss:         70.929 W\n" +
            PvcCableConditions("7.410") + CapacityInAir("27.000", "74.074") +
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the overload protection (give --protective-device to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked,
        ""},
    // Sized for its current alone, a long line is chosen whatever its drop,
    // and the output says the drop was not checked: 10 mm2 carries 63 A
    // (I2 = 1.45 x 63 = 91.35 A = 1.45 x Iz, met exactly), 6 mm2 only 46 A.
    // 10 mm2: 1.83 x 1.1965 = 2.1896 Ohm/km; x 2 x 300 m = 1.313757 Ohm;
    // 63 A drop 82.767 V, 35.986 % of 230 V; loss 63^2 x R = 5,214.302 W.
    // 6 mm2: 3.08 x 1.1965 x 0.6 km = 2.211132 Ohm, drop 139.301 V (five
    // significant digits from 100 up: 139.300).
    {"capacity_alone_leaves_the_drop_unchecked",
        {"--length=300", "--voltage=230", "--current=63", "--installation=C", "--protective-device=63"}, "", 0,
        "section:            10.000 mm2\n"
        "limited by:         capacity (at 6.000 mm2: I_B 63.000 A > Iz 46.000 A)\n"
        "resistance:         1.314 Ohm\n"
        "drop:               82.767 V\n"
        "load voltage:       147.230 V\n"
        "drop percent:       35.986 %\n"
        "power loss:         5,214.302 W\n"
        "smaller section:    6.000 mm2, drop 139.300 V\n" +
            PvcCableConditions("1.830") + CapacityInAir("63.000", "100.000") +
            "device I2:          91.350 A (1.45 x Iz = 91.350 A)\n"
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked,
        ""},
    // A fuse's I2 decides. Aluminium PVC, 3 loaded conductors, method D1
    // (current-capacity.csv): 150 mm2 169 A, 185 mm2 190 A; the ground's
    // factor at 20 degC, one circuit and 2.5 K.m/W are all 1. A 160 A gG
    // fuse: I2 = 1.6 x 160 = 256 A. At 150 mm2 I_B 150 <= In 160 <= Iz 169,
    // but 256 > 1.45 x 169 = 245.05; at 185 mm2 256 <= 1.45 x 190 = 275.5.
    // 185 mm2 Al at 70 degC: 0.164 x 1.2015 = 0.19705 Ohm/km; x 50 m =
    // 0.0098523 Ohm; drop sqrt(3) x 150 x R = 2.560 V (0.640 % of 400 V),
    // loss 3 x 150^2 x R = 665.030 W. 150 mm2: 0.206 x 1.2015 x 0.05 km =
    // 0.0123755 Ohm, drop 3.215 V.
    {"fuse_conventional_current_decides",
        {"--length=50", "--voltage=400", "--phases=3", "--current=150", "--material=aluminium", "--installation=D1",
            "--protective-device=160", "--device-type=fuse"},
        "", 0,
        "section:            185.000 mm2\n"
        "limited by:         capacity (at 150.000 mm2: I2 256.000 A > 1.45 x Iz 245.050 A)\n"
        "supply:             400.000 V between lines\n"
        "resistance:         0.010 Ohm\n"
        "drop:               2.560 V\n"
        "load voltage:       397.440 V\n"
        "drop percent:       0.640 %\n"
        "power loss:         665.030 W\n"
        "smaller section:    150.000 mm2, drop 3.215 V\n" +
            PvcCableConditions("0.164") +
            "table capacity:     190.000 A\n"
            "ambient factor:     1.000 (at 20.000 deg C)\n"
            "grouping factor:    1.000\n"
            "soil factor:        1.000\n"
            "capacity:           190.000 A\n"
            "capacity use:       78.947 %\n"
            "device I2:          256.000 A (1.45 x Iz = 275.500 A)\n"
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n" +
            kShockNotChecked,
        ""},
    // A fault level alone chooses the section: 6 kA for 0.4 s needs
    // 6000 x sqrt(0.4) / 115 = 32.998 mm2 of copper PVC: 35 mm2.
    // 35 mm2: 0.524 x 1.1965 = 0.62697 Ohm/km; x 2 x 10 m = 0.0125393 Ohm;
    // 10 A drop 0.125 V, loss 1.254 W. 25 mm2: 0.0173971 Ohm, drop 0.174 V.
    {"fault_level_alone_chooses_the_section",
        {"--length=10", "--voltage=230", "--current=10", "--fault-current=6", "--fault-time=0.4"}, "", 0,
        "section:            35.000 mm2\n"
        "limited by:         short_circuit\n"
        "resistance:         0.013 Ohm\n"
        "drop:               0.125 V\n"
        "load voltage:       229.870 V\n"
        "drop percent:       0.055 %\n"
        "power loss:         1.254 W\n"
        "smaller section:    25.000 mm2, drop 0.174 V\n" +
            PvcCableConditions("0.524") +
            "short circuit min.: 32.998 mm2 (k = 115.000): met\n"
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the capacity (give --installation to check it)\n"
            "not checked:        the overload protection (give --protective-device to check it)\n" +
            kShockNotChecked,
        ""},
    {"ambient_outside_the_table", {"--installation=C", "--ambient=65"}, "", 2, "",
        "wirecalc-cli: --ambient: '65' is above the table: no temperature factor for PVC above 60 deg C\n" + kTryHelp},
    {"batch_sizing_columns", {"--batch"},
        "length,voltage,current,installation,circuits,fault_current,fault_time\n"
        "10,230,20,C,,,\n"
        "10,230,20,C,30,,\n"
        "10,230,10,C,,6,0.4\n"
        "10,230,2000,C,,,\n",
        1,
        "length,voltage,current,installation,circuits,fault_current,fault_time,chosen_section,chosen_diameter,"
        "limited_by,capacity_rule,table_capacity,ambient_factor,grouping_factor,soil_factor,capacity,capacity_use,"
        "short_circuit_minimum,k,resistance,drop,load_voltage,drop_percent,power_loss,conductor_temperature,"
        "resistance_20c,not_checked,error\r\n"
        // 20 A: 1.5 mm2 carries 19.5 A, 2.5 mm2 27 A (74.074 %); 2.5 mm2 at
        // 70 degC 0.177321 Ohm over 2 x 10 m, drop 3.546 V, loss 70.929 W.
        "10,230,20,C,,,,2.500,,capacity,I_B<=Iz,27.000,1.000,1.000,,27.000,74.074,,,0.177,3.546,226.450,1.542,70.929,"
        "70.000,7.410,max_drop protective_device fault_current earthing,\r\n"
        "10,230,20,C,30,,,,,,,,,,,,,,,,,,,,,,,line 3: circuits: '30' is beyond the table: no grouping factor for "
        "more than 20 circuits\r\n"
        // 6 kA for 0.4 s: 6000 x sqrt(0.4) / 115 = 32.998 mm2, so 35 mm2
        // (138 A, 7.246 % used); 0.0125393 Ohm, drop 0.125 V, loss 1.254 W.
        "10,230,10,C,,6,0.4,35.000,,short_circuit,,138.000,1.000,1.000,,138.000,7.246,32.998,115.000,0.013,0.125,"
        "229.870,0.055,1.254,70.000,0.524,max_drop protective_device earthing,\r\n"
        "10,230,2000,C,,,,,,,,,,,,,,,,,,,,,,,,no standard section up to 300 mm2 is enough: at 300 mm2 the capacity "
        "fails\r\n",
        "wirecalc-cli: line 3: circuits: '30' is beyond the table: no grouping factor for more than 20 circuits\n"
        "wirecalc-cli: 2 of 4 rows failed\n"},
    {"batch_row_without_section_nor_max_drop", {"--batch"}, "length,voltage,current,max_drop\n10,230,16,\n", 1,
        "length,voltage,current,max_drop,chosen_section,chosen_diameter,limited_by,resistance,drop,load_voltage,"
        "drop_percent,power_loss,not_checked,error\r\n"
        "10,230,16,,,,,,,,,,,\"line 2: max_drop: is empty, and without a section column a row needs a maximum drop, "
        "an installation or a fault current to choose its section by\"\r\n",
        "wirecalc-cli: line 2: max_drop: is empty, and without a section column a row needs a maximum drop, an "
        "installation or a fault current to choose its section by\n"
        "wirecalc-cli: 1 of 1 rows failed\n"},
    // A row with a section checks each criterion its columns ask for and
    // names every one that fails. 100 m of 4 mm2 Cu at 70 degC:
    // 4.61 x 1.1965 x 0.2 km = 1.103173 Ohm; 40 A is above its 36 A
    // (111.111 %) and drops 44.127 V, 19.186 % of 230 V, above 3 %.
    {"batch_row_failing_two_checks", {"--batch"},
        "length,voltage,current,section,max_drop,installation\n100,230,40,4,3,C\n10,230,30,4,3,C\n", 1,
        "length,voltage,current,section,max_drop,installation,chosen_section,chosen_diameter,limited_by,capacity_rule,"
        "table_capacity,ambient_factor,grouping_factor,soil_factor,capacity,capacity_use,resistance,drop,load_voltage,"
        "drop_percent,power_loss,conductor_temperature,resistance_20c,not_checked,error\r\n"
        "100,230,40,4,3,C,,,,,36.000,1.000,1.000,,36.000,111.111,1.103,44.127,185.870,19.186,\"1,765.077\",70.000,"
        "4.610,protective_device fault_current earthing,the load current is above the capacity: the cable would "
        "overheat; the "
        "drop is above the maximum: choose a larger section or a shorter line\r\n"
        // 10 m: 0.110317 Ohm, 30 A drop 3.310 V (1.439 %), within both.
        "10,230,30,4,3,C,,,,,36.000,1.000,1.000,,36.000,83.333,0.110,3.310,226.690,1.439,99.286,70.000,4.610,"
        "protective_device fault_current earthing,\r\n",
        "wirecalc-cli: 1 of 2 rows failed\n"},
    {"max_drop_at_100", {"--max-drop=100"}, "", 2, "",
        "wirecalc-cli: --max-drop: '100' is not a percent above 0 and below 100\n" + kTryHelp},
    // A check made on the window's start values would pass what no real line could.
    {"max_drop_with_section_needs_the_load", {"--max-drop=3", "--section=2.5"}, "", 2, "",
        "wirecalc-cli: --length: is needed to size or check a line: give the line's length, voltage and current\n" +
            kTryHelp},
    {"two_phases", {"--phases=2"}, "", 2, "", "wirecalc-cli: --phases: '2' is not 1 or 3\n" + kTryHelp},
    {"conductors_on_three_phases", {"--phases=3", "--conductors=1"}, "", 2, "",
        "wirecalc-cli: --conductors: does not apply to a three-phase line\n" + kTryHelp},
    {"power_factor_above_1", {"--phases=3", "--power-factor=1.01"}, "", 2, "",
        "wirecalc-cli: --power-factor: '1.01' is not a power factor above 0 and at most 1\n" + kTryHelp},
    {"power_factor_on_one_phase_with_the_default_reactance", {"--power-factor", "0.9"}, "", 0,
        "resistance:         35.000 Ohm\n"
        "drop:               0.315 V\n"
        "load voltage:       11.685 V\n"
        "drop percent:       2.625 %\n"
        "power loss:         0.003 W\n"
        "conductor temp.:    20.000 deg C (the window's constants)\n"
        "reactance:          0.080 mOhm/m\n",
        ""},
    {"temperature_below_the_range", {"--temperature=-60.5"}, "", 2, "",
        "wirecalc-cli: --temperature: '-60.5' is not a temperature from -60 to 250 (deg C)\n" + kTryHelp},
    {"protective_device_above_the_range", {"--installation=C", "--protective-device=2e6"}, "", 2, "",
        "wirecalc-cli: --protective-device: '2e6' is not a rated current above 0 and at most 1000000 (A)\n" + kTryHelp},
    {"no_header_without_batch", {"--no-header"}, "", 2, "",
        "wirecalc-cli: --no-header is for --batch only\n" + kTryHelp},

    {"batch_columns_in_any_order_and_left_out", {"--batch"},
        "section,current,voltage,length\n0.001,0.01,12,1\n,,,100\n", 0,
        "length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\r\n"
        "1,12,0.01,0.001,35.000,0.350,11.650,2.917,0.003,\r\n"
        "100,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n",
        ""},
    {"batch_without_its_header_line", {"--batch", "--no-header"}, kHeader + "\n,,,,,,\n100,,,,,,\n", 0,
        ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
        "100,,,,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n",
        ""},
    {"batch_new_columns", {"--batch"},
        "length,voltage,current,max_drop,phases,power_factor,temperature,entry\n"
        "50,230,16,3,,,,\n"
        "50,400,32,2,3,0.9,70,diameter\n"
        "5000,230,160,0.001,,,,\n"
        "50,230,16,3,2,,,\n"
        "50,230,16,3,,0.9,,\n"
        "50,230,16,150,,,,\n"
        "50,230,16,3,,,300,\n"
        "50,230,16,3\n",
        1,
        "length,voltage,current,entry,max_drop,phases,power_factor,temperature,chosen_section,chosen_diameter,"
        "limited_by,resistance,drop,load_voltage,drop_percent,power_loss,conductor_temperature,not_checked,error\r\n"
        "50,230,16,,3,,,,6.000,,drop,0.292,4.667,225.330,2.029,74.667,20.000,installation protective_device "
        "fault_current earthing,\r\n"
        "50,400,32,diameter,2,3,0.9,70,10.000,3.568,drop,0.105,5.319,394.680,1.330,321.619,70.000,installation "
        "protective_device fault_current earthing,\r\n"
        "5000,230,160,,0.001,,,,,,,,,,,,,,no standard section up to 630 mm2 keeps the drop within the maximum\r\n"
        "50,230,16,,3,2,,,,,,,,,,,,,line 5: phases: '2' is not 1 or 3\r\n"
        "50,230,16,,3,,0.9,,4.000,,drop,0.438,6.356,223.640,2.763,112.000,20.000,installation protective_device "
        "fault_current earthing,\r\n"
        "50,230,16,,150,,,,,,,,,,,,,,line 7: max_drop: '150' is not a percent above 0 and below 100\r\n"
        "50,230,16,,3,,,300,,,,,,,,,,,line 8: temperature: '300' is not a temperature from -60 to 250 (deg C)\r\n"
        "50,230,16,3,,,,,,,,,,,,,,,\"line 9: expected 8 cells, found 4\"\r\n",
        "wirecalc-cli: line 5: phases: '2' is not 1 or 3\n"
        "wirecalc-cli: line 7: max_drop: '150' is not a percent above 0 and below 100\n"
        "wirecalc-cli: line 8: temperature: '300' is not a temperature from -60 to 250 (deg C)\n"
        "wirecalc-cli: line 9: expected 8 cells, found 4\n"
        "wirecalc-cli: 5 of 8 rows failed\n"},
    {"batch_unknown_column", {"--batch"}, "length,voltage,curent,section\n1,2,3,4\n", 2, "",
        "wirecalc-cli: line 1: unknown column 'curent'; the known columns are " + kAllColumns + "\n"},
    {"batch_column_named_twice", {"--batch"}, "length,voltage,current,section,length\n", 2, "",
        "wirecalc-cli: line 1: the column length is named twice\n"},
    {"batch_column_missing", {"--batch"}, "length,voltage,section\n", 2, "",
        "wirecalc-cli: line 1: the header has no column current (nor power, to derive it)\n"},
    // A power gives the current: 14.49 kW / (230 V x 1) = 63 A, the capacity of
    // 10 mm2 by method C (as batch_semicolons_sizing), met at 100 %; 14.4901 kW
    // gives 63.000435 A, above it, so 16 mm2 with its 85 A: 74.118 %, R =
    // 1.15 x 1.1965 x 0.6 = 0.825585 Ohm, a drop of 63.000435 x R = 52.012 V.
    {"batch_power_on_a_capacity_boundary", {"--batch"},
        "length;voltage;power;power_factor;installation\n300;230;14,49;1;C\n300;230;14,4901;1;C\n", 0,
        "length;voltage;power;power_factor;installation;load_current;chosen_section;chosen_diameter;limited_by;"
        "capacity_rule;table_capacity;ambient_factor;grouping_factor;soil_factor;capacity;capacity_use;resistance;drop;"
        "load_voltage;drop_percent;power_loss;conductor_temperature;resistance_20c;not_checked;error\r\n"
        "300;230;14,49;1;C;63,000;10,000;;capacity;I_B<=Iz;63,000;1,000;1,000;;63,000;100,000;1,314;82,767;147,230;"
        "35,986;5214,302;70,000;1,830;max_drop protective_device fault_current earthing;\r\n"
        "300;230;14,4901;1;C;63,000;16,000;;capacity;I_B<=Iz;85,000;1,000;1,000;;85,000;74,118;0,826;52,012;177,990;"
        "22,614;3276,792;70,000;1,150;max_drop protective_device fault_current earthing;\r\n",
        ""},
    {"power_without_its_power_factor", {"--length=10", "--voltage=230", "--power=2", "--section=2.5"}, "", 2, "",
        "wirecalc-cli: --power: needs a power factor too: assuming 1 would understate the current\n" + kTryHelp},
    {"power_and_current", {"--voltage=230", "--power=2", "--power-factor=1", "--current=10"}, "", 2, "",
        "wirecalc-cli: --power: cannot go with a current: the current follows from the power\n" + kTryHelp},
    {"batch_power_without_a_voltage", {"--batch"}, "length,voltage,power,power_factor,section\n10,,2,0.9,2.5\n", 1,
        "length,voltage,section,power,power_factor,load_current,resistance,drop,load_voltage,drop_percent,power_loss,"
        "error\r\n"
        "10,,2.5,2,0.9,,,,,,,line 2: power: needs a voltage too: the current follows from it\r\n",
        "wirecalc-cli: line 2: power: needs a voltage too: the current follows from it\n"
        "wirecalc-cli: 1 of 1 rows failed\n"},
    // The user's references come first, in that order whatever the header's,
    // and pass as they are (quoted where they hold the delimiter). By hand:
    // 50 m of 2.5 mm2 on the window's 0.0175 Ohm mm2/m in two conductors is
    // 0.7 Ohm, 16 A drop 11.2 V.
    {"batch_name_and_from_first", {"--batch"},
        "length,voltage,From,current,section,NAME\n50,230,DB1,16,2.5,\"kitchen, ring\"\n50,230,,16,2.5,\xC3\xA9\n", 0,
        "name,from,length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\r\n"
        "\"kitchen, ring\",DB1,50,230,16,2.5,0.700,11.200,218.800,4.870,179.200,\r\n"
        "\xC3\xA9,,50,230,16,2.5,0.700,11.200,218.800,4.870,179.200,\r\n",
        ""},
    // A table the batch wrote is sized anew: its result and error columns,
    // stale here, are read past.
    {"batch_reads_its_results_back", {"--batch"},
        "length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\n"
        "50,230,16,2.5,9.999,1,2,3,4,old error\n",
        0,
        "length,voltage,current,section,resistance,drop,load_voltage,drop_percent,power_loss,error\r\n"
        "50,230,16,2.5,0.700,11.200,218.800,4.870,179.200,\r\n",
        ""},
    {"batch_result_column_named_twice", {"--batch"}, "length,voltage,current,section,drop,Drop\n", 2, "",
        "wirecalc-cli: line 1: the column drop is named twice\n"},
    {"batch_section_or_max_drop_needed", {"--batch"}, "length,voltage,current\n", 2, "",
        "wirecalc-cli: line 1: the header has no column section (nor max_drop, installation or fault_current, to "
        "choose it)\n"},
    {"version", {"--version"}, "", 0, "wirecalc-cli " WIRECALC_PROJECT_VERSION "\n", ""},
    {"batch_refuses_values", {"--batch", "--length=2"}, "", 2, "",
        "wirecalc-cli: --length cannot be used with --batch: each row gives its own values\n" + kTryHelp},

    // Automatic disconnection, worked by hand from sizing/data. A type D 32 A
    // breaker trips within 0.1 s from 20 x 32 = 640 A; conventionally the
    // origin keeps 0.8 x 230 = 184 V. 6 mm2 with its 6 mm2 protective
    // conductor (Table 54.2): R = 2 x 3.08 x 1.1965 / 1000 x 40 = 0.294818
    // Ohm, X = 2 x 0.00008 x 40 = 0.0064, loop 0.294887 x 640 = 188.7 V > 184 V.
    // 10 mm2: R = 2 x 1.83 x 1.1965 / 1000 x 40 = 0.1751676, loop 0.1752845
    // Ohm, x 640 = 112.182 V; max. Zs 184 / 640 = 0.2875 Ohm; max. length
    // 0.2875 / (0.1752845 / 40) = 65.608 m. Drop 25 x 0.1751676 = 4.379 V.
    {"disconnection_decides_the_section",
        {"--length=40", "--voltage=230", "--current=25", "--max-drop=5", "--installation=C", "--protective-device=32",
            "--curve=D", "--earthing=TN"},
        "", 0,
        "section:            10.000 mm2\n"
        "limited by:         disconnection (at 6.000 mm2: Z_line 0.295 Ohm x Ia 640.000 A = 188.728 V > 0.8 x c x "
        "U0 184.000 V)\n"
        "resistance:         0.175 Ohm\n"
        "drop:               4.379 V\n"
        "load voltage:       225.620 V\n"
        "drop percent:       1.904 %\n"
        "drop limit:         5.000 %: met\n"
        "power loss:         109.480 W\n"
        "smaller section:    6.000 mm2, drop 7.370 V\n" +
            PvcCableConditions("1.830") + CapacityInAir("63.000", "39.683") +
            "device I2:          46.400 A (1.45 x Iz = 91.350 A)\n"
            "earthing:           TN, U0 230.000 V\n"
            "disconnection time: 0.400 s (IEC 60364-4-41 Table 41.1: TN, a final circuit up to 32 A, U0 above "
            "120.000 V up to 230.000 V)\n"
            "operating current:  640.000 A (Ia: type D breaker: 20.000 x In, IEC 60898-1's instantaneous trip within "
            "0.1 s)\n"
            "earth loop Ze:      conventional: origin at 0.8 U0\n"
            "line loop:          0.175 Ohm (line and protective conductor at 70.000 deg C)\n"
            "loop impedance Zs:  0.175 Ohm (the line's loop alone)\n"
            "max. Zs:            0.287 Ohm (0.8 x 1.000 x U0 / Ia)\n"
            "disconnection:      met (Zs x Ia = 112.182 V <= 184.000 V)\n"
            "max. length:        65.608 m\n"
            "protective cond.:   10.000 mm2 (Table 54.2)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n",
        ""},
    // Ze 0.4 Ohm alone is above 230 / 640 = 0.359 Ohm.
    {"disconnection_no_section_with_ze",
        {"--length=40", "--voltage=230", "--current=25", "--max-drop=5", "--installation=C", "--protective-device=32",
            "--curve=D", "--earthing=TN", "--earth-loop-impedance=0.4"},
        "", 1, "",
        "wirecalc-cli: no standard section up to 300 mm2 is enough: at 300 mm2 disconnection fails; Ze 0.400 Ohm "
        "alone is above the largest loop impedance the device allows, 0.359 Ohm, so no section can pass "
        "disconnection: use a lower instantaneous multiple, a smaller device, or an RCD\n"},
    // A 2.5/1.5 mm2 twin-and-earth cable, 30 m, B16, Ze 0.35 Ohm: R = (7.41 +
    // 12.1) x 1.1965 / 1000 x 30 = 0.700311, X = 0.0048, loop 0.700328 Ohm,
    // Zs 1.050328 Ohm; Ia = 5 x 16 = 80 A, max. Zs 230 / 80 = 2.875 Ohm, Zs x
    // Ia = 84.026 V; max. length (2.875 - 0.35) / (0.700328 / 30) = 108.164 m.
    // Fault current 230 / 1.050328 = 218.979 A for 0.1 s: sqrt(218.979^2 x
    // 0.1) / 115 = 0.602 mm2. Line: 7.41 x 1.1965 x 2 x 0.03 = 0.531975 Ohm,
    // 10 A drop 5.320 V.
    {"twin_and_earth_cable_on_a_b16",
        {"--length=30", "--voltage=230", "--current=10", "--section=2.5", "--installation=C", "--protective-device=16",
            "--curve=B", "--earthing=TN", "--earth-loop-impedance=0.35", "--protective-conductor=1.5"},
        "", 0,
        "resistance:         0.532 Ohm\n"
        "drop:               5.320 V\n"
        "load voltage:       224.680 V\n"
        "drop percent:       2.313 %\n"
        "power loss:         53.196 W\n" +
            PvcCableConditions("7.410") + CapacityInAir("27.000", "37.037") +
            "device I2:          23.200 A (1.45 x Iz = 39.150 A)\n"
            "earthing:           TN, U0 230.000 V\n"
            "disconnection time: 0.400 s (IEC 60364-4-41 Table 41.1: TN, a final circuit up to 32 A, U0 above "
            "120.000 V up to 230.000 V)\n"
            "operating current:  80.000 A (Ia: type B breaker: 5.000 x In, IEC 60898-1's instantaneous trip within "
            "0.1 s)\n"
            "earth loop Ze:      0.350 Ohm (given)\n"
            "line loop:          0.700 Ohm (line and protective conductor at 70.000 deg C)\n"
            "loop impedance Zs:  1.050 Ohm (Ze + line loop)\n"
            "max. Zs:            2.875 Ohm (1.000 x U0 / Ia)\n"
            "disconnection:      met (Zs x Ia = 84.026 V <= 230.000 V)\n"
            "max. length:        108.164 m\n"
            "protective cond.:   1.500 mm2 (given): adiabatic minimum 0.602 mm2 (I 218.979 A, t 0.100 s, k "
            "115.000): met\n"
            "not checked:        the drop (give --max-drop to check it)\n"
            "not checked:        the short circuit (give --fault-current to check it)\n",
        ""},
    {"fuse_at_0_4_s_needs_its_operating_current",
        {"--length=30", "--voltage=230", "--current=10", "--section=2.5", "--installation=C", "--protective-device=16",
            "--device-type=fuse", "--earthing=TN"},
        "", 2, "",
        "wirecalc-cli: --disconnection-current: is needed: IEC 60269-1 gives a gG fuse's gate at 5 s only, and "
        "0.4 s is required; give the current that melts the fuse in that time from the maker's curve\n" +
            kTryHelp},
    // TN, C16: Ia = 160 A, conventional max. Zs 184 / 160 = 1.15 Ohm; 2.5 mm2
    // with its 2.5 mm2 protective conductor, 30 m: R = 2 x 7.41 x 1.1965 / 1000
    // x 30 = 0.531975, loop 0.531986 Ohm; max. length 1.15 / (0.531986 / 30)
    // = 64.851 m. TT with a 30 mA RCD: 0.2 s (U0 230 V), RA x IdN = 100 x 0.03
    // = 3 V. Without RA the row fails.
    {"batch_disconnection_columns", {"--batch"},
        "length,voltage,current,section,installation,protective_device,earthing,rcd,earth_electrode_resistance\n"
        "30,230,10,2.5,C,16,TN,,\n"
        "30,230,10,2.5,C,,TT,30,100\n"
        "30,230,10,2.5,C,,TT,30,\n",
        1,
        "length,voltage,current,section,installation,protective_device,earthing,rcd,earth_electrode_resistance,"
        "chosen_section,chosen_diameter,limited_by,capacity_rule,table_capacity,ambient_factor,grouping_factor,"
        "soil_factor,capacity,capacity_use,device_i2,resistance,drop,load_voltage,drop_percent,power_loss,"
        "conductor_temperature,resistance_20c,not_checked,pe_section,loop_impedance,max_loop_impedance,"
        "operating_current,required_time,max_length,touch_voltage,error\r\n"
        "30,230,10,2.5,C,16,TN,,,,,,,27.000,1.000,1.000,,27.000,37.037,23.200,0.532,5.320,224.680,2.313,53.196,"
        "70.000,7.410,max_drop fault_current,2.500,0.532,1.150,160.000,0.400,64.851,,\r\n"
        "30,230,10,2.5,C,,TT,30,100,,,,,27.000,1.000,1.000,,27.000,37.037,,0.532,5.320,224.680,2.313,53.196,70.000,"
        "7.410,max_drop protective_device fault_current,2.500,,,,0.200,,3.000,\r\n"
        "30,230,10,2.5,C,,TT,30,,,,,,,,,,,,,,,,,,,,,,,,,,,,line 4: earth_electrode_resistance: is needed in TT with "
        "an RCD: the check is RA x IdN at most 50 V\r\n",
        "wirecalc-cli: line 4: earth_electrode_resistance: is needed in TT with an RCD: the check is RA x IdN at most "
        "50 V\n"
        "wirecalc-cli: 1 of 3 rows failed\n"},
};

// Adds nothing to googletest's own class; it is there to give the parameterised test a name and
// its parameter type, so GetParam returns a RunCase. There is no shared set-up, because a run
// starts its own process and needs nothing left by another.
class EndToEndTest : public testing::TestWithParam<RunCase> {};

// Tells whether a case's arguments can be handed over on a system that takes arguments as text.
// The table has such a case in binary_argument, whose option holds the byte 0xFF.
bool HasNonAsciiByte(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        // The test on a character goes through unsigned char because plain char may be signed:
        // 0xFF would then be -1, and a comparison with 0x80 would be false for it.
        for (const char c : argument)
            if (static_cast<unsigned char>(c) >= 0x80)
                return true;
    }
    // Reached when no byte is 0x80 or above, and also for a case with no arguments, such as
    // start_values.
    return false;
}

// Works through one row of kRunCases: decide whether this system can run it, run the program once,
// then compare all three results. The two checks for skipping come first, so a skipped case starts
// no process.
TEST_P(EndToEndTest, Runs)
{
    const RunCase& expected = GetParam();
    // The rows with an environment choose a locale through LC_ALL, which works only where the
    // program takes its locale from there. The test looks at whether there is an environment, not
    // at what it holds, so a row that set some other variable would be skipped on those systems
    // too.
    if (!expected.environment.empty() && !LocaleFollowsEnvironment())
        GTEST_SKIP() << "the locale comes from the regional settings here (tests/windows)";
    // Only the arguments are looked at. A table on standard input may hold any bytes, such as the
    // byte order mark EF BB BF, and does not cause a skip.
    if (HasNonAsciiByte(expected.arguments) && !ArgumentsCarryAnyBytes())
        GTEST_SKIP() << "arguments are text here, not bytes";
    // The second argument holds, in order, the program's arguments, its standard input, its
    // environment and a place for its output. The last stays empty here; FailedWriteIsReported
    // uses it to send the output to a device. The program's path is a macro that must be defined
    // when this file is compiled.
    const ProgramRun run =
        RunProgram(WIRECALC_CLI_PROGRAM, {expected.arguments, expected.stdinText, expected.environment, ""});
    // EXPECT and not ASSERT, so that a wrong status does not hide the output and the message,
    // which usually tell why it is wrong.
    EXPECT_EQ(run.exitStatus, expected.exitStatus);
    // Compared byte for byte: a single calculation ends its lines in LF and a batch in CRLF, and a
    // byte order mark or a "sep=" line must come back where the input had one. The run must
    // therefore be captured without any change of line ends.
    EXPECT_EQ(run.out, expected.out);
    // An empty expected text is a check as well: a successful run must print no warning.
    EXPECT_EQ(run.err, expected.err);
}

// Makes one test of each row, so a row added to kRunCases runs without being registered anywhere
// else. googletest needs the names that CaseName gives to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, EndToEndTest, testing::ValuesIn(kRunCases), wirecalc::test::CaseName{});

// The text indented by two spaces, as the help shows an example's output.
std::string Indented(const std::string& text)
{
    // Takes the text one line at a time, newline included, and puts two spaces before it, so
    // "a\nb\n" becomes "  a\n  b\n". An empty text stays empty, which is why the help test first
    // checks the runs by themselves: searching for an empty example would succeed in any text.
    std::string indented;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline ends where the text does. The case needs its own branch
        // because npos + 1 wraps to 0, which would send start back to the beginning and keep the
        // loop from ending.
        end = end == std::string::npos ? text.size() : end + 1;
        indented += "  " + text.substr(start, end - start);
        // end lies behind the newline just copied, so each round moves forward by at least one
        // character.
        start = end;
    }
    return indented;
}

// Runs the help's two examples and looks for their real output in the help text. A change to the
// output's labels, order or rounding therefore fails here until the help's examples are changed
// with it.
TEST(EndToEndHelpTest, ShowsUsageAndExamplesThatHold)
{
    const ProgramRun help = RunProgram(WIRECALC_CLI_PROGRAM, {{"--help"}, "", {}, ""});
    EXPECT_EQ(help.exitStatus, 0);
    // The start of the text is compared and later the two examples; the rest of the help can be
    // reworded without touching this test. The whole text is printed if the check fails.
    EXPECT_TRUE(help.out.starts_with("Usage: wirecalc-cli")) << help.out;
    // Help that was asked for goes to standard output with status 0, unlike the hint to try it,
    // which goes to standard error with status 2.
    EXPECT_EQ(help.err, "");

    // The same options in the same order as in the command searched for below, where they are
    // typed out a second time. Change both together, or the output would belong to another command
    // than the one shown.
    const std::vector<std::string> single = {
        "--entry=diameter", "--section=1", "--length=10", "--voltage=220", "--current=10"};
    const ProgramRun singleRun = RunProgram(WIRECALC_CLI_PROGRAM, {single, "", {}, ""});
    // The example's own run must hold by itself: an empty or failed run
    // would otherwise match any help text.
    EXPECT_EQ(singleRun.exitStatus, 0);
    // By hand: a 1 mm diameter is pi / 4 = 0.785398 mm2, so 0.0175 x 2 x 10 / 0.785398 = 0.44563
    // Ohm; 10 A drop 4.4563 V, which is 2.026 % of 220 V, and lose 44.563 W. The load voltage of
    // 215.5437 V is kept to five significant digits, 215.54, and then shown with three decimals.
    EXPECT_EQ(singleRun.out,
        "resistance:         0.446 Ohm\n"
        "drop:               4.456 V\n"
        "load voltage:       215.540 V\n"
        "drop percent:       2.026 %\n"
        "power loss:         44.563 W\n" +
            kWindowConditions);
    // The command and its output are searched for as one string, so the help must show them
    // directly one after the other. Two separate searches would also accept an output that stands
    // under another command.
    EXPECT_NE(help.out.find("  $ wirecalc-cli --entry=diameter --section=1 --length=10 --voltage=220 --current=10\n" +
                  Indented(singleRun.out)),
        std::string::npos);

    // The same line as in the single example, given as a table row: length, voltage, current,
    // section, entry, and empty cells for the material and the conductors, which keep their start
    // values. The figures must come out the same as above.
    const ProgramRun batchRun =
        RunProgram(WIRECALC_CLI_PROGRAM, {{"--batch"}, kHeader + "\n10,220,10,1,diameter,,\n", {}, ""});
    std::string batchOut = batchRun.out;
    // The program ends batch lines in CRLF while the help shows plain lines, so the carriage
    // returns go before the comparison. This works on a copy, as the run itself is const. That the
    // CRLFs are there is checked by the batch rows of kRunCases.
    std::erase(batchOut, '\r');
    EXPECT_EQ(batchRun.exitStatus, 0);
    // The last comma of the row is followed by the empty error cell. As with the single run, this
    // comparison must hold before the search, so that a failed run cannot match the help by
    // chance.
    EXPECT_EQ(batchOut,
        kHeader + ",resistance,drop,load_voltage,drop_percent,power_loss,error\n" +
            "10,220,10,1,diameter,,,0.446,4.456,215.540,2.026,44.563,\n");
    // The help shows a shell command that pipes a table into the program, so the row is searched
    // for with a backslash and an n as two characters, not with a line break. The search begins at
    // the row; the header that the command prints before it is left out.
    EXPECT_NE(help.out.find("\\n10,220,10,1,diameter,,\\n' |\n      wirecalc-cli --batch\n" + Indented(batchOut)),
        std::string::npos);
}

// Output is usually buffered, so a write can seem to succeed and fail only when the buffer is
// emptied. The program must notice this before it ends; otherwise it would return 0 with its
// output lost.
TEST(EndToEndOutputTest, FailedWriteIsReported)
{
    // /dev/full is a Linux device that refuses every write with the error for a full disk. The
    // help serves as the text to write, since it needs no input and cannot fail for a reason of
    // its own.
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM, {{"--help"}, "", {}, "/dev/full"});
    // The same status as for a wrong command line, and not the 1 that stands for a failed
    // calculation or check.
    EXPECT_EQ(run.exitStatus, 2);
    // The end of the message is the system's own text for the error ENOSPC, in its English
    // wording.
    EXPECT_EQ(run.err, "wirecalc-cli: cannot write the output: No space left on device\n");
}

// A scratch folder of its own, removed at the end.
class ScratchFolder {
public:
    // The path is made of the system's temporary folder, the name and googletest's random seed.
    // The seed is one value for the whole run, so it cannot tell two tests of that run apart: the
    // name has to, and each test here passes its own. path_ is set before the body runs, which
    // needs it.
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
              ("wirecalc-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
    {
        // A run that was broken off may have left a folder with the same path, and a report found
        // in it could pass for a new one. Nothing happens if there is no such folder, as
        // remove_all then just returns 0.
        std::filesystem::remove_all(path_);
        // Makes missing parent folders as well, and throws if it cannot, so a test does not go on
        // without its folder.
        std::filesystem::create_directories(path_);
    }
    // Also runs when an ASSERT ends a test early, because ASSERT returns from the test function.
    // Everything in the folder goes with it, so the file must be read before the object's life
    // ends.
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // The reference is valid as long as the ScratchFolder is. The tests therefore keep it in a
    // named variable for their whole length; a temporary would remove the folder at the end of its
    // statement, before the program could write into it.
    const std::filesystem::path& Path() const { return path_; }

private:
    // Belongs to one object: a copy would hold the same path and remove the folder at its own end.
    // The tests pass on file names made from it, not the object.
    std::filesystem::path path_;
};

// Reads a report back for the searches in the tests. A file that cannot be opened gives an empty
// text and not an error, so a report that was not written shows itself as a figure that is not
// found.
std::string FileText(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are in the file, which matters where a search runs
    // across one, as the one for the version and the date does.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Copies the whole file in one step through its buffer, with no splitting at spaces or lines.
    text << file.rdbuf();
    return text.str();
}

// The report prints the day it was made. SOURCE_DATE_EPOCH, a widely used convention for
// repeatable output, gives that time as seconds since 1970, so the expected date does not change
// from day to day. The value is 19844 x 86400, exactly the start of a day in UTC.
const std::vector<std::string> kFixedDate = {"SOURCE_DATE_EPOCH=1714521600"};  // 2024-05-01

// --report writes the report and leaves the output as it was: the same
// figures in both (the same writers), the run's date and the version.
TEST(EndToEndReportTest, OneCalculationWritesItsReport)
{
    // Declared first and so destroyed last, which keeps the folder until the report has been read
    // and compared.
    const ScratchFolder folder("report-one");
    const std::string file = (folder.Path() / "line.html").string();
    // No section is given, so the program chooses one by the capacity and the fuse. The length of
    // 10 m plays no part in that, as no maximum drop is given.
    const std::vector<std::string> line = {"--length=10", "--voltage=230", "--current=20", "--installation=C",
        "--protective-device=25", "--device-type=fuse"};
    // A copy of the plain line with one more option, so the report is the only difference between
    // the two runs.
    std::vector<std::string> withReport = line;
    withReport.push_back("--report=" + file);
    // Gets the fixed date too, although it writes no report: the two environments should be the
    // same, so that a difference in the output can come only from --report.
    const ProgramRun plain = RunProgram(WIRECALC_CLI_PROGRAM, {line, "", kFixedDate, ""});
    const ProgramRun reported = RunProgram(WIRECALC_CLI_PROGRAM, {withReport, "", kFixedDate, ""});
    EXPECT_EQ(reported.exitStatus, 0);
    // The report is an addition: asking for it must not add, drop or change a byte of the normal
    // output.
    EXPECT_EQ(reported.out, plain.out);
    EXPECT_EQ(reported.err, "");
    // RunProgram has returned with the exit status, so the program has ended and the file is
    // complete.
    const std::string html = FileText(file);
    // 4 mm2 chosen: the 25 A fuse's I2 of 40 A is above 1.45 x 27 A at 2.5 mm2.
    EXPECT_NE(plain.out.find("section:            4.000 mm2\n"), std::string::npos) << plain.out;
    // 36 A is the capacity of the 4 mm2 chosen and 40 A the fuse's I2, 1.6 x 25. 52.2 A is 1.45 x
    // 36, the limit that I2 meets, and 39.15 A is 1.45 x 27, the limit at 2.5 mm2 that it does
    // not. The report must thus show why the smaller section was refused as well as the one
    // chosen, and name the table used.
    for (const std::string figure : {"4.000 mm²", "36.000 A", "40.000 A", "52.200 A", "39.150 A", "Table B.52.2"})
        EXPECT_NE(html.find(figure), std::string::npos) << figure;
    // The labels are written with the spaces that fill their column, 20 characters in all, so the
    // figure begins directly after them. The colon keeps "drop:" from matching "drop percent:".
    for (const std::string field : {"resistance:         ", "drop:               ", "capacity use:       "}) {
        const std::size_t at = plain.out.find(field);
        // ASSERT, because the next step counts from this position. A label that was not found
        // gives npos, and npos plus the label's length wraps round to a place near the start of
        // the output, where some unrelated word would be taken for the figure.
        ASSERT_NE(at, std::string::npos) << field;
        // Takes the text from the end of the label to the next space, which leaves out the unit.
        // By hand these are 0.110 for the resistance (4.61 x 1.1965 / 1000 x 20 m), 2.206 for the
        // drop at 20 A and 55.556 for the use of 20 A out of 36 A.
        const std::string figure =
            plain.out.substr(at + field.size(), plain.out.find(' ', at + field.size()) - at - field.size());
        // The ">" before the figure asks for it at the very start of an element's text, and the
        // space after it for its end. Without them 0.110 would also be found inside a longer
        // number such as 10.110.
        EXPECT_NE(html.find(">" + figure + " "), std::string::npos) << figure;
    }
    // Version and date are searched for as one text, so they must stand in two paragraphs, one
    // directly after the other. The version comes from the same macro as in the case for
    // --version, so a new version needs no change here.
    EXPECT_NE(
        html.find("<p>wirecalc-cli " WIRECALC_PROJECT_VERSION "</p>\n<p>date: 2024-05-01</p>"), std::string::npos);
}

// The table has a row that succeeds, one that cannot be read and another that succeeds, which
// shows that a bad row neither stops the report nor drops out of it.
TEST(EndToEndReportTest, BatchWritesTheSummaryFirstThenAPagePerRow)
{
    const ScratchFolder folder("report-batch");
    const std::string file = (folder.Path() / "schedule.html").string();
    // The file name follows --report as an argument of its own, where the other tests write
    // --report=; both forms are accepted. The second row's current is "<b>&", which is no number
    // and also holds characters that mean something in HTML.
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM,
        {{"--batch", "--report", file}, "length,voltage,current,max_drop\n100,230,16,3\n10,230,<b>&,3\n50,230,10,5\n",
            kFixedDate, ""});
    // One failed row is enough for status 1, and the report is written all the same.
    EXPECT_EQ(run.exitStatus, 1);
    // 10 mm2 stands directly after the row's own cells. By hand: 100 m in two conductors is 0.0175
    // x 200 / 10 = 0.35 Ohm, and 16 A drop 5.6 V, 2.435 % of 230 V. With 6 mm2 it would be 9.333
    // V, or 4.058 %, above the 3 % allowed.
    EXPECT_NE(run.out.find("100,230,16,3,10.000,"), std::string::npos) << run.out;
    const std::string html = FileText(file);
    const std::size_t summary = html.find("<h2>Summary</h2>");
    // Asked on its own, so that a missing summary is reported as such and not as a wrong order.
    EXPECT_NE(summary, std::string::npos);
    // find returns the first place a text occurs at, so comparing two such places compares the
    // order of the headings in the file.
    EXPECT_LT(summary, html.find("<h2>row 1 (line 2)</h2>"));
    // Rows are counted from the first one after the header and lines from the top of the table, so
    // the row number is one less than the line number here. Blank lines or a "sep=" line would
    // widen the gap. The row that failed has a heading too.
    EXPECT_LT(html.find("<h2>row 1 (line 2)</h2>"), html.find("<h2>row 2 (line 3)</h2>"));
    EXPECT_LT(html.find("<h2>row 2 (line 3)</h2>"), html.find("<h2>row 3 (line 4)</h2>"));
    // The cell comes back in the report as the user typed it, with <, > and & written as entities
    // so that a browser shows them as text.
    EXPECT_NE(html.find("<td>&lt;b&gt;&amp;</td>"), std::string::npos);
    // The check above finds one escaped copy; this one makes sure that no unescaped copy stands
    // anywhere else, for example in the error message, which quotes the value too.
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    // The row that failed has no figures to show, so the report says so in words, and marks it
    // with the class not-met.
    EXPECT_NE(html.find("<td class=\"not-met\">not computed</td>"), std::string::npos);
}

// 7.5 kW on three phases at 400 V and a power factor of 0.85:
// 7500 / (sqrt(3) x 400 x 0.85) = 12.7357 A, in 1.5 mm2 by method C with three
// loaded conductors (17.5 A, B.52.4): a use of 72.775 %.
TEST(EndToEndPowerTest, ShowsTheCurrentItGives)
{
    // A power takes the place of the current and needs its power factor with it. The section is
    // chosen by the capacity alone, as no maximum drop is given, so the 50 m change the drop but
    // not the choice.
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM,
        {{"--length=50", "--voltage=400", "--power=7.5", "--power-factor=0.85", "--phases=3", "--installation=C"}, "",
            {}, ""});
    // The program's own message is printed if the status is wrong; the checks below print the
    // output instead.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("section:            1.500 mm2\n"), std::string::npos) << run.out;
    // Shows the formula with the user's own numbers beside the result. The sqrt(3) belongs to
    // three phases; on one phase the current is the power over the voltage times the power factor,
    // as in 14.49 kW / (230 V x 1) = 63 A.
    EXPECT_NE(run.out.find("load current:       12.736 A (7.5 kW / (sqrt(3) x 400 V x 0.85))\n"), std::string::npos)
        << run.out;
    // Tells that the check works with the unrounded current: 12.735667 / 17.5 is 72.775 %, whereas
    // the 12.736 A shown would give 72.777 %.
    EXPECT_NE(run.out.find("capacity use:       72.775 %\n"), std::string::npos) << run.out;
}

// A page is headed by the row's name where there is one, and by its row and line otherwise. The
// table has one row of each kind.
TEST(EndToEndReportTest, BatchNamesACircuitByItsName)
{
    const ScratchFolder folder("report-names");
    const std::string file = (folder.Path() / "schedule.html").string();
    // The name holds a slash and angle brackets, so it tests both that a name is taken as it is
    // and that it is escaped. The second row begins with a comma: its name cell is there but
    // empty.
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM,
        {{"--batch", "--report", file},
            "name,length,voltage,current,max_drop\nDB1/3 <kitchen>,100,230,16,3\n,50,230,10,5\n", kFixedDate, ""});
    // Both rows can be read and sized within their maximum drops, so nothing but the headings
    // differs from a plain batch.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::string html = FileText(file);
    EXPECT_NE(html.find("<h2>DB1/3 &lt;kitchen&gt;</h2>"), std::string::npos);
    // The row without a name still counts as the second, so its number does not depend on how many
    // rows before it are named.
    EXPECT_NE(html.find("<h2>row 2 (line 3)</h2>"), std::string::npos);
}

// A report that cannot be written must not cost the user the calculation: the output is expected
// in full, and the failure shows in the status and on standard error.
TEST(EndToEndReportTest, UnwritableReportFails)
{
    const ScratchFolder folder("report-unwritable");
    // The folder in the middle of this path is not created. ScratchFolder has just emptied its own
    // folder, so it cannot be there from an earlier run either, and opening the file has to fail.
    const std::string file = (folder.Path() / "no-such-folder" / "r.html").string();
    // A run on the start values, with no options at all, as the text to compare with.
    const ProgramRun plain = RunProgram(WIRECALC_CLI_PROGRAM, {{}, "", {}, ""});
    const ProgramRun run = RunProgram(WIRECALC_CLI_PROGRAM, {{"--report=" + file}, "", {}, ""});
    // 2, although the calculation itself went well, so a script that needs the report can tell
    // that it is missing.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, plain.out);
    // The path between the quotes differs from one machine to another, so the message is checked
    // at its two ends, here up to the opening quote.
    EXPECT_TRUE(run.err.starts_with("wirecalc-cli: cannot write the report '")) << run.err;
    // The system's text for the error ENOENT, in its English wording. It tells the user that a
    // folder is missing, where a message without the reason could as well mean a lack of rights.
    EXPECT_TRUE(run.err.ends_with(": No such file or directory\n")) << run.err;
    // The program does not make the missing folder by itself, so a mistyped path leaves nothing
    // behind.
    EXPECT_FALSE(std::filesystem::exists(file));
    // An empty name is a fault in the command line and not a failed write, so it is found before
    // any calculation.
    const ProgramRun empty = RunProgram(WIRECALC_CLI_PROGRAM, {{"--report="}, "", {}, ""});
    EXPECT_EQ(empty.exitStatus, 2);
    // Differs from the failed write above by the hint to try --help, which goes with faults in the
    // options. The whole text can be compared here because it holds no path.
    EXPECT_EQ(empty.err, "wirecalc-cli: --report needs a file name\n" + kTryHelp);
}

}  // namespace
}  // namespace wirecalc::test
