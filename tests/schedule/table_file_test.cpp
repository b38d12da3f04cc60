// SPDX-License-Identifier: GPL-3.0-or-later
// A schedule's table file read whole and written back: its style, columns
// and rows as read, a malformed row kept with its fault, the files refused,
// and the bytes written, which are those wirecalc-cli --batch writes for the
// same file.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "schedule/schedule_file.h"
#include "support/case_name.h"
#include "support/run_program.h"

namespace wirecalc::schedule {
namespace {

using namespace std::string_literals;
using C = InputColumn;

// The UTF-8 form of U+FEFF. Being a std::string, it lets the case tables below join it to a
// literal with +; it stands above them because the objects of one source file are initialised in
// the order of their definitions.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Builds an expected row from the cells that hold text. The cells may come in any order, since
// each is stored under its column; a column named twice would keep the later text. An empty fault,
// the default, stands for a well-formed row.
CircuitRow Row(
    std::string name, std::string from, std::vector<std::pair<InputColumn, std::string>> cells, std::string fault = {})
{
    CircuitRow row;
    row.name = std::move(name);
    row.from = std::move(from);
    // The vector is this function's own copy, taken by value, so its texts can be moved out
    // without touching the caller's.
    for (auto& [column, text] : cells)
        row[column] = std::move(text);
    row.fault = std::move(fault);
    return row;
}

// Unwraps the table for tests that expect the bytes to be accepted. A refusal fails the test with
// its line and message but does not end it: the caller goes on with an empty table, so its own
// comparisons may fail after this one.
ScheduleTable Read(std::string_view bytes)
{
    std::variant<ScheduleTable, TableRefusal> read = ReadScheduleTable(bytes);
    // get_if gives null when the variant holds a table, so the std::get further down is reached
    // only with the alternative it asks for and cannot throw.
    if (const auto* refused = std::get_if<TableRefusal>(&read)) {
        ADD_FAILURE() << "refused on line " << refused->line << ": " << refused->message;
        return {};
    }
    return std::get<ScheduleTable>(std::move(read));
}

// One accepted table and all that is expected of it. The three values of a style are the
// delimiter, whether a "sep=" line came first, and whether a byte order mark did.
struct ReadCase {
    const char* name;
    std::string bytes;
    TableStyle style;
    // In the reader's own order, not the header's: a header of section;current;voltage;length
    // still gives Length, Voltage, Current, Section, and max_drop written last comes before Power.
    // The columns name and from are left out, as their texts go to the row's own fields.
    std::vector<InputColumn> columns;
    std::vector<CircuitRow> rows;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter; without
// it a failure would dump the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

const ReadCase kReadCases[] = {
    {"comma_with_references_in_any_order",
        "From,length,voltage,current,section,name\r\nDB1,50,230,16,2.5,\"DB1/3, kitchen \"\"ring\"\"\"\r\n",
        {',', false, false}, {C::Length, C::Voltage, C::Current, C::Section},
        {Row("DB1/3, kitchen \"ring\"", "DB1",
            {{C::Length, "50"}, {C::Voltage, "230"}, {C::Current, "16"}, {C::Section, "2.5"}})}},
    {"semicolon_with_byte_order_mark_and_decimal_commas",
        kByteOrderMark + "section;current;voltage;length\r\n2,5;16;230;50\r\n;;;\r\n", {';', false, true},
        {C::Length, C::Voltage, C::Current, C::Section},
        {Row("", "", {{C::Length, "50"}, {C::Voltage, "230"}, {C::Current, "16"}, {C::Section, "2,5"}}),
            Row("", "", {})}},
    {"tab_after_a_sep_line", "sep=\t\nlength\tvoltage\tpower\tpower_factor\tmax_drop\n30\t400\t7.5\t0.85\t3\n",
        {'\t', true, false}, {C::Length, C::Voltage, C::MaxDrop, C::Power, C::PowerFactor},
        {Row("", "",
            {{C::Length, "30"}, {C::Voltage, "400"}, {C::Power, "7.5"}, {C::PowerFactor, "0.85"}, {C::MaxDrop, "3"}})}},
    // The result and error columns of a table the batch wrote are read past.
    {"results_of_the_batch", "length,voltage,current,section,resistance,drop,error\n10,230,10,1.5,0.233,2.333,\n",
        {',', false, false}, {C::Length, C::Voltage, C::Current, C::Section},
        {Row("", "", {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Section, "1.5"}})}},
    // A malformed row keeps what the batch echoes for it: the cells as they
    // were written, the extra cells joined into the last column.
    {"malformed_rows_kept_with_their_fault",
        "name,length,voltage,current,section\n"
        "a,10,230,10\n"
        "b,10,230,10,1.5,7\n"
        "c,10,\"230,10,1.5\n"
        "d,10,230,10,1.5\n",
        {',', false, false}, {C::Length, C::Voltage, C::Current, C::Section},
        {Row("a", "", {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}},
             "line 2: expected 5 cells, found 4"),
            Row("b", "", {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Section, "1.5,7"}},
                "line 3: expected 5 cells, found 6"),
            Row("c", "", {{C::Length, "10"}, {C::Voltage, "\"230,10,1.5"}},
                "line 4: a quoted cell is not closed before the end of the line"),
            Row("d", "", {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Section, "1.5"}})}},
};

class ScheduleReadTest : public testing::TestWithParam<ReadCase> {};

// Compares field by field, so a failure names the part that differs, and the row's index is added
// to the message.
TEST_P(ScheduleReadTest, ReadsStyleColumnsAndRows)
{
    const ReadCase& expected = GetParam();
    const ScheduleTable table = Read(expected.bytes);
    EXPECT_EQ(table.style.delimiter, expected.style.delimiter);
    EXPECT_EQ(table.style.sepLine, expected.style.sepLine);
    EXPECT_EQ(table.style.byteOrderMark, expected.style.byteOrderMark);
    EXPECT_EQ(table.columns, expected.columns);
    // Fatal, unlike the checks around it: the loop indexes both vectors by the same number, and a
    // shorter expected one would be read past its end.
    ASSERT_EQ(table.rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].name, expected.rows[i].name) << i;
        EXPECT_EQ(table.rows[i].from, expected.rows[i].from) << i;
        EXPECT_EQ(table.rows[i].inputs, expected.rows[i].inputs) << i;
        EXPECT_EQ(table.rows[i].fault, expected.rows[i].fault) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleReadTest, testing::ValuesIn(kReadCases), test::CaseName{});

// One refused table. The message is compared whole, so a change of its wording, or of the list of
// known columns it quotes, has to be made here too.
struct RefusalCase {
    const char* name;
    std::string bytes;
    std::size_t line;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// The common end of both UTF-16 messages, defined before the table that joins it to them.
const std::string kSaveAsUtf8 = "save the table as UTF-8 (in Excel: CSV UTF-8)";

// The UTF-16 texts need the s suffix: it takes the literal's full length, while a plain literal
// would be cut at its first NUL. Column names are matched without regard to case, so "name" and
// "Name" count as a repeat. A line of 73 commas makes 74 cells, one more than the limit.
const RefusalCase kRefusalCases[] = {
    {"empty", "", 1,
        "the table is empty; its first line must be the header naming the columns, such as "
        "length,voltage,current,section"},
    {"only_blank_lines", "\n \n", 3,
        "the table is empty; its first line must be the header naming the columns, such as "
        "length,voltage,current,section"},
    {"utf16", "\xFF\xFEl\0e\0n\0"s, 1, "the table is UTF-16 text; " + kSaveAsUtf8},
    {"utf16_without_its_mark", "\nl\0e\0n\0"s, 2, "NUL bytes, as in UTF-16 text; " + kSaveAsUtf8},
    {"unknown_column_after_a_sep_line", "sep=;\nlength;voltage;current;section;colour\n", 2,
        "unknown column 'colour'; the known columns are name,from,length,voltage,current,section,entry,material,"
        "conductors,max_drop,phases,power,power_factor,temperature,installation,insulation,ambient,circuits,"
        "arrangement,soil_resistivity,protective_device,device_type,reactance,fault_current,fault_time,earthing,"
        "circuit,curve,disconnection_current,disconnection_time,rcd,earth_electrode_resistance,earth_loop_impedance,"
        "voltage_factor,protective_conductor,let_through,parallel,max_parallel,max_section (and the result columns "
        "that wirecalc-cli --batch writes)"},
    {"name_twice", "name,length,voltage,current,section,Name\n", 1, "the column name is named twice"},
    {"result_twice", "length,voltage,current,section,drop,drop\n", 1, "the column drop is named twice"},
    {"neither_current_nor_power", "length,voltage,section\n", 1,
        "the header has no column current (nor power, to derive it)"},
    {"more_cells_than_columns", std::string(73, ',') + "\n", 1,
        "the header has 74 cells, more than the 73 columns a table can name"},
    {"header_not_csv", "length,\"voltage\n", 1,
        "the header is not valid CSV: a quoted cell is not closed before the end of the line"},
};

class ScheduleRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ScheduleRefusalTest, SaysWhyAndWhere)
{
    // Calls the reader directly, since the Read helper would count the refusal wanted here as a
    // failure.
    const std::variant<ScheduleTable, TableRefusal> read = ReadScheduleTable(GetParam().bytes);
    // Fatal, because std::get below throws when the variant holds a table instead.
    ASSERT_TRUE(std::holds_alternative<TableRefusal>(read));
    EXPECT_EQ(std::get<TableRefusal>(read).line, GetParam().line);
    EXPECT_EQ(std::get<TableRefusal>(read).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleRefusalTest, testing::ValuesIn(kRefusalCases), test::CaseName{});

// Tables as a spreadsheet or the batch writes them, whose write-back is
// compared with the batch's own output for the same bytes.
struct TableCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

// Used by two suites, so a table added here must also survive having its batch output read and
// written again; one with malformed rows belongs in the list below.
const TableCase kTableCases[] = {
    {"comma", "length,voltage,current,section\n50,230,16,2.5\n10,220,10,1\n"},
    {"references_power_and_faults",
        "name,from,length,voltage,power,power_factor,phases,installation,protective_device\r\n"
        "\"DB1/3, kitchen\",DB1,50,400,7.5,0.85,3,C,16\r\n"
        "pump,\"MCC \"\"2\"\"\",20,230,3,0.8,1,B2,32\r\n"
        "bad power factor,,20,230,3,,1,B2,\r\n"
        "overloaded,DB2,20,230,40,1,1,E,25\r\n"},
    {"semicolon_with_byte_order_mark_and_decimal_commas",
        kByteOrderMark + "length;voltage;current;max_drop;installation\r\n12,5;230;13,6;2,5;C\r\n100;230;63;1;B1\r\n"},
    {"tab_after_a_sep_line", "sep=\t\nlength\tvoltage\tcurrent\tsection\tphases\n50\t400\t16\t2.5\t3\n"},
    {"semicolon_after_a_sep_line", "sep=;\nname;length;voltage;current;section\nA;50;230;16;2,5\n"},
    {"columns_in_another_order", "current,section,voltage,length,material\n16,2.5,230,50,aluminium\n"},
    {"a_row_without_a_choice", "length,voltage,current,max_drop,section\n50,230,16,,\n"},
};
// Their echo read again is a row like any other, so these are not read back.
// (Their header is in the batch's order, in which the batch echoes the cells.)
const TableCase kMalformedCases[] = {
    {"malformed_rows", "length,voltage,current,section\n50,230,16\n50,230,16,2.5,1\n\"50,230,16,2.5\n"},
    {"malformed_rows_with_references", "name,from,length,voltage,current,section\nx,y,50,230\nx,\"y\"z,50,230,16,1\n"},
};

// Runs the command-line program on the bytes and returns what it printed, which the tests take as
// the reference. Statuses 0 and 1 both pass; another one fails the test and shows the program's
// error text, but the output is still returned.
std::string BatchOutput(const std::string& bytes)
{
    const test::ProgramRun run = test::RunProgram(WIRECALC_CLI_PROGRAM, {{"--batch"}, bytes, {}, ""});
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and so do not compile
    // in a function that returns a string.
    EXPECT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << run.exitStatus << ": " << run.err;
    return run.out;
}

class ScheduleWriteTest : public testing::TestWithParam<TableCase> {};

TEST_P(ScheduleWriteTest, WritesWhatTheBatchWrites)
{
    const std::string batch = BatchOutput(GetParam().bytes);
    // Keeps a run that printed nothing from passing as agreement with an empty write-back.
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(WriteScheduleTable(Read(GetParam().bytes)), batch);
}

// The suite is instantiated twice, here and with the well-formed tables below, so the two prefixes
// must differ.
INSTANTIATE_TEST_SUITE_P(Malformed, ScheduleWriteTest, testing::ValuesIn(kMalformedCases), test::CaseName{});

// Has the same parameter type as the write suite but is a suite of its own, so that it can be run
// on the well-formed tables alone.
class ScheduleReadBackTest : public testing::TestWithParam<TableCase> {};

// The batch's output read again is written as the batch writes it again: the
// same bytes, the results sized anew.
TEST_P(ScheduleReadBackTest, ReadsTheBatchOutputBack)
{
    const std::string batch = BatchOutput(GetParam().bytes);
    // The batch's output must be a fixed point of the batch: its result columns are read past and
    // come out the same.
    EXPECT_EQ(BatchOutput(batch), batch);
    EXPECT_EQ(WriteScheduleTable(Read(batch)), batch);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleWriteTest, testing::ValuesIn(kTableCases), test::CaseName{});
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleReadBackTest, testing::ValuesIn(kTableCases), test::CaseName{});

// By hand: 50 m of 2.5 mm2 copper in two conductors at the window's
// 0.0175 Ohm mm2/m is 0.7 Ohm; 16 A drop 11.2 V of 230 V, 4.870 %; loss
// 16^2 x 0.7 = 179.2 W. The name written first, quoted for its ";".
TEST(ScheduleTableWriteTest, WritesTheFiguresWithDecimalCommasInASemicolonTable)
{
    ScheduleTable table;
    // All three marks are set to show their order in the file: byte order mark, "sep=" line,
    // header. The semicolon also brings the decimal commas, 0.7 Ohm being written as 0,700.
    table.style = {';', true, true};
    // The name is not listed, yet its column is written because a row has one; no row has a from,
    // and that column stays out. The expected row ends in ";" for its empty error cell.
    table.columns = {C::Length, C::Voltage, C::Current, C::Section};
    table.rows = {Row("a;b", "", {{C::Length, "50"}, {C::Voltage, "230"}, {C::Current, "16"}, {C::Section, "2,5"}})};
    EXPECT_EQ(WriteScheduleTable(table),
        kByteOrderMark +
            "sep=;\r\n"
            "name;length;voltage;current;section;resistance;drop;load_voltage;drop_percent;power_loss;error\r\n"
            "\"a;b\";50;230;16;2,5;0,700;11,200;218,800;4,870;179,200;\r\n");
}

// A row's fault is its error until the row is edited; a column that only an
// edited row has a text in is written too, and its refusal names the row's
// line in the file written.
TEST(ScheduleTableWriteTest, WritesFaultsAndEditedRows)
{
    // The style is left at its default, which gives commas, decimal points and neither a mark nor
    // a "sep=" line.
    ScheduleTable table;
    table.columns = {C::Length, C::Voltage, C::Current, C::Section};
    // The first row has a fault, so it is written without figures. Only the third has a MaxDrop,
    // which is not among the columns above; it adds max_drop for the whole table, along with the
    // chosen_section, chosen_diameter, limited_by and not_checked columns.
    table.rows = {Row("", "", {{C::Length, "50"}, {C::Voltage, "230"}}, "line 2: expected 4 cells, found 2"),
        Row("", "", {{C::Length, "50"}, {C::Voltage, "230"}, {C::Current, "16"}, {C::Section, "2.5"}}),
        Row("", "",
            {{C::Length, "50"}, {C::Voltage, "230"}, {C::Current, "16"}, {C::Section, "2.5"}, {C::MaxDrop, "200"}})};
    EXPECT_EQ(WriteScheduleTable(table),
        "length,voltage,current,section,max_drop,chosen_section,chosen_diameter,limited_by,resistance,drop,"
        "load_voltage,drop_percent,power_loss,not_checked,error\r\n"
        "50,230,,,,,,,,,,,,,\"line 2: expected 4 cells, found 2\"\r\n"
        "50,230,16,2.5,,,,,0.700,11.200,218.800,4.870,179.200,,\r\n"
        "50,230,16,2.5,200,,,,,,,,,,line 4: max_drop: '200' is not a percent above 0 and below 100\r\n");
}

}  // namespace
}  // namespace wirecalc::schedule
