// SPDX-License-Identifier: GPL-3.0-or-later
// One line's calculation from its texts: the window's results for the same
// inputs, the start values for empty texts, the three errors, refused texts,
// and the two derived figures.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "schedule/line_calculation.h"
#include "support/case_name.h"

namespace wirecalc::schedule {
namespace {

// Results are compared by their 32 bits because == is too lenient for this: 0.0f == -0.0f holds,
// while their patterns differ in the sign bit, and a NaN would not even equal itself.
std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// One line's input texts with the three figures the calculation must give. An empty text means
// that the column takes its start value.
struct ResultCase {
    const char* name;
    LineTexts texts;  // length, voltage, current, section, entry, material, conductors
    // The expected figures are floats written out with enough digits to name one exact 32-bit
    // value, so 0.3499999940395355f is the float nearest to 0.35.
    float resistance;
    float drop;
    float loadVoltage;
};

void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

// The figures follow from the start values 1, 12, 0.01 and 0.001. Copper with two conductors gives
// 2 x 0.0175 x 1 / 0.001 = 35, the drop is 35 x 0.01 = 0.35, and the load voltage 12 - 0.35 =
// 11.65. A diameter is first turned into an area: 1 gives 0.7854, so 2 x 0.0175 x 10 / 0.7854 =
// 0.4456. Spaces alone count as a typed zero, while an empty text takes the start value. "1e" is
// read as 1.
const ResultCase kResultCases[] = {
    {"empty_texts_take_the_start_values", {}, 35.0f, 0.3499999940395355f, 11.649999618530273f},
    {"start_values_typed", {"1", "12", "0.01", "0.001", "area", "copper", "2"}, 35.0f, 0.3499999940395355f,
        11.649999618530273f},
    {"one_conductor", {"", "", "", "", "", "", "1"}, 17.5f, 0.17499999701976776f, 11.824999809265137f},
    {"aluminium", {"", "", "", "", "", "aluminium", ""}, 52.0f, 0.5199999809265137f, 11.479999542236328f},
    {"diameter_entry", {"10", "220", "10", "1", "diameter", "", ""}, 0.44563382863998413f, 4.456338405609131f,
        215.5436553955078f},
    {"start_values_as_diameter", {"", "", "", "", "diameter", "", ""}, 44563.37890625f, 445.6337890625f,
        -433.6337890625f},
    {"zero_length", {"0", "", "", "", "", "", ""}, 0.0f, 0.0f, 12.0f},
    {"negative_current", {"", "", "-1", "", "", "", ""}, 35.0f, -35.0f, 47.0f},
    {"negative_length", {"-1", "", "", "", "", "", ""}, -35.0f, -0.3499999940395355f, 12.350000381469727f},
    {"only_spaces_read_as_zero_not_as_the_start_value", {"   ", "", "", "", "", "", ""}, 0.0f, 0.0f, 12.0f},
    {"field_syntax_exponent_without_digits", {"1e", " 12 ", "", "", "", "", ""}, 35.0f, 0.3499999940395355f,
        11.649999618530273f},
};

class LineResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(LineResultTest, GivesTheWindowsResults)
{
    const ResultCase& expected = GetParam();
    const LineOutcome outcome = CalculateLine(expected.texts);
    // An assertion rather than an expectation, because std::get below throws when the outcome
    // holds another alternative.
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    // The decimal value is added to the message, as two unequal bit patterns alone say little
    // about how far apart the figures are.
    EXPECT_EQ(Bits(results.resistance), Bits(expected.resistance)) << results.resistance;
    EXPECT_EQ(Bits(results.drop), Bits(expected.drop)) << results.drop;
    EXPECT_EQ(Bits(results.loadVoltage), Bits(expected.loadVoltage)) << results.loadVoltage;
}

INSTANTIATE_TEST_SUITE_P(Cases, LineResultTest, testing::ValuesIn(kResultCases), wirecalc::test::CaseName{});

// Inputs that can be read as numbers but whose calculation fails. Texts that cannot be read end in
// a ValueError instead and stand in kBadValueCases.
struct FailureCase {
    const char* name;
    LineTexts texts;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each step is stored as a 32-bit float, whose largest value is about 3.403e38 and whose smallest
// above zero is about 1.4e-45. "1e-46" becomes 0 and gives a division by zero, while "1e-45" stays
// above 0 and makes the resistance overflow (0.035 / 1.4e-45 is about 2.5e43). A current of 1e37
// gives a drop of 35 x 1e37 = 3.5e38, just over the limit. Zero divided by zero is an error of its
// own, the invalid operation.
const FailureCase kFailureCases[] = {
    {"zero_area", {"", "", "", "0", "", "", ""}, "Floating point division by zero"},
    {"zero_area_and_length", {"0", "", "", "0", "", "", ""}, "Invalid floating point operation"},
    {"area_narrowing_to_zero", {"", "", "", "1e-46", "", "", ""}, "Floating point division by zero"},
    {"smallest_area_overflows_resistance", {"", "", "", "1e-45", "", "", ""}, "Floating point overflow"},
    {"diameter_narrowing_to_zero", {"", "", "", "1e-30", "diameter", "", ""}, "Floating point division by zero"},
    {"resistance_overflow", {"1e38", "", "", "", "", "", ""}, "Floating point overflow"},
    {"area_overflow", {"", "", "", "1e20", "diameter", "", ""}, "Floating point overflow"},
    {"drop_overflow", {"", "", "1e37", "", "", "", ""}, "Floating point overflow"},
    {"value_too_large_to_store", {"", "1e39", "", "", "", "", ""}, "Floating point overflow"},
};

class LineFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LineFailureTest, GivesTheErrorsMessage)
{
    const LineOutcome outcome = CalculateLine(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<CalculationFailed>(outcome));
    EXPECT_EQ(std::get<CalculationFailed>(outcome).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineFailureTest, testing::ValuesIn(kFailureCases), wirecalc::test::CaseName{});

// A row after a failed one gets what a fresh start gives.
TEST(LineCalculationTest, LinesDoNotDependOnEachOther)
{
    // The failing line also sets aluminium and one conductor, so that a setting carried over would
    // show. The fresh line must give 35; left-over aluminium would make it 52, one conductor 17.5,
    // and both together 26.
    ASSERT_TRUE(std::holds_alternative<CalculationFailed>(CalculateLine({"1e38", "", "", "", "", "aluminium", "1"})));
    const LineOutcome outcome = CalculateLine({});
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    EXPECT_EQ(std::get<LineResults>(outcome).resistance, 35.0f);
}

// A number text is normalised as a field normalises it before conversion, so
// it gives the same results as the plain text the field reads it as.
struct NormalisedCase {
    // The same value written in two ways: `text` as it might be typed, and `readAs` as the plain
    // number it stands for.
    const char* name;
    std::string_view text;
    std::string_view readAs;
};

void PrintTo(const NormalisedCase& c, std::ostream* os)
{
    *os << c.name;
}

// The lone minus needs the comparison by bits: a length of -0 gives a resistance of -0, which ==
// could not tell from 0. ",5e1" becomes ".5e1", which is 5.
const NormalisedCase kNormalisedCases[] = {
    {"comma_as_decimal_point", "1,5", "1.5"},
    {"lone_minus_is_negative_zero", "-", "-0"},
    {"only_spaces_are_zero", "   ", "0"},
    {"spaces_around", "  2.5 ", "2.5"},
    {"comma_before_exponent_digits", ",5e1", "5"},
};

class LineNormalisedTest : public testing::TestWithParam<NormalisedCase> {};

TEST_P(LineNormalisedTest, ReadsAsTheFieldDoes)
{
    // The first four columns, length, voltage, current and section, are the ones of LineTexts'
    // first seven that hold such numbers; entry and material are words, and conductors is a choice
    // of 1 or 2.
    for (std::size_t column = 0; column < 4; ++column) {
        LineTexts texts{};
        LineTexts plain{};
        // Only this one column differs from the start values, so a difference in the results
        // belongs to it.
        texts[column] = GetParam().text;
        plain[column] = GetParam().readAs;
        const LineOutcome outcome = CalculateLine(texts);
        const LineOutcome expected = CalculateLine(plain);
        // Compares which alternative each outcome holds. The spaces and the lone minus are a zero
        // section in the fourth round, where both lines must fail in the same way instead of
        // giving results.
        ASSERT_EQ(outcome.index(), expected.index()) << kInputColumnNames[column];
        if (const auto* results = std::get_if<LineResults>(&outcome)) {
            const LineResults& want = std::get<LineResults>(expected);
            EXPECT_EQ(Bits(results->resistance), Bits(want.resistance)) << kInputColumnNames[column];
            EXPECT_EQ(Bits(results->drop), Bits(want.drop)) << kInputColumnNames[column];
            EXPECT_EQ(Bits(results->loadVoltage), Bits(want.loadVoltage)) << kInputColumnNames[column];
        } else {
            // Reached only when neither outcome holds results. A refused text would make std::get
            // throw here and so fail the test, as the texts above are meant to be readable.
            EXPECT_EQ(std::get<CalculationFailed>(outcome).message, std::get<CalculationFailed>(expected).message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineNormalisedTest, testing::ValuesIn(kNormalisedCases), wirecalc::test::CaseName{});

// A text, or a combination of texts, that must be refused, with the column blamed and the full
// reason. Used by two tables: the window's own inputs and the tool's options.
struct BadValueCase {
    const char* name;
    LineTexts texts;
    // Where options do not go together this may be a column whose own text is fine, or one that is
    // empty, such as the length that sizing needs.
    InputColumn column;
    // The whole wording is compared, with the text in quotes exactly as it was given, spaces
    // included.
    std::string reason;
};

void PrintTo(const BadValueCase& c, std::ostream* os)
{
    *os << c.name;
}

// "1,5.5" becomes "1.5.5" and so has two decimal points. Spaces are refused for a word column,
// although they read as zero in a number column. The NUL is shown as \x00, so the digit after it
// makes the message read 1\x005. When two columns are bad, the one that comes first, here the
// length, is named.
const BadValueCase kBadValueCases[] = {
    {"word_as_number", {"", "abc", "", "", "", "", ""}, InputColumn::Voltage,
        "'abc' is not a valid floating point value"},
    {"outside_the_extended_range", {"1e5000", "", "", "", "", "", ""}, InputColumn::Length,
        "'1e5000' is not a valid floating point value"},
    {"two_decimal_points_once_a_comma_is_read_as_one", {"", "", "1,5.5", "", "", "", ""}, InputColumn::Current,
        "'1,5.5' is not a valid floating point value"},
    {"spaces_are_no_choice", {"", "", "", "", " ", "", ""}, InputColumn::Entry, "' ' is not area or diameter"},
    {"lone_plus", {"", "", "", "+", "", "", ""}, InputColumn::Section, "'+' is not a valid floating point value"},
    {"embedded_nul",
        {std::string_view("1\0"
                          "5",
             3),
            "", "", "", "", "", ""},
        InputColumn::Length, "'1\\x005' is not a valid floating point value"},
    {"first_bad_column_is_named", {"x", "y", "", "", "", "", ""}, InputColumn::Length,
        "'x' is not a valid floating point value"},
    {"entry_is_case_sensitive", {"", "", "", "", "Area", "", ""}, InputColumn::Entry, "'Area' is not area or diameter"},
    {"american_spelling", {"", "", "", "", "", "aluminum", ""}, InputColumn::Material,
        "'aluminum' is not copper or aluminium"},
    {"three_conductors", {"", "", "", "", "", "", "3"}, InputColumn::Conductors, "'3' is not 1 or 2"},
};

class LineBadValueTest : public testing::TestWithParam<BadValueCase> {};

TEST_P(LineBadValueTest, NamesTheColumnAndText)
{
    const LineOutcome outcome = CalculateLine(GetParam().texts);
    // An assertion, as std::get below would throw if the line gave results or a calculation error.
    ASSERT_TRUE(std::holds_alternative<ValueError>(outcome));
    EXPECT_EQ(std::get<ValueError>(outcome).column, GetParam().column);
    EXPECT_EQ(std::get<ValueError>(outcome).reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBadValueTest, testing::ValuesIn(kBadValueCases), wirecalc::test::CaseName{});

// The tool's options as texts: column and text pairs, the rest empty.
LineTexts With(std::initializer_list<std::pair<InputColumn, std::string_view>> cells)
{
    // The braces make every text an empty view, and empty is how a column is left out.
    LineTexts texts{};
    // The enum's value is the column's place in LineTexts, so the order of both must stay the
    // same. The views do not own their text; the callers pass literals, which last for the whole
    // run.
    for (const auto& [column, text] : cells)
        texts[static_cast<std::size_t>(column)] = text;
    return texts;
}

using C = InputColumn;

// The tool's own options: their ranges, blank and negative values, the
// combinations that do not go together, and values outside the tables.
const BadValueCase kOptionBadValueCases[] = {
    {"max_drop_zero", With({{C::MaxDrop, "0"}}), C::MaxDrop, "'0' is not a percent above 0 and below 100"},
    {"max_drop_negative", With({{C::MaxDrop, "-3"}}), C::MaxDrop, "'-3' is not a percent above 0 and below 100"},
    {"max_drop_at_100", With({{C::MaxDrop, "100"}}), C::MaxDrop, "'100' is not a percent above 0 and below 100"},
    {"max_drop_blank", With({{C::MaxDrop, "  "}}), C::MaxDrop, "'  ' is not a valid floating point value"},
    {"phases_two", With({{C::Phases, "2"}}), C::Phases, "'2' is not 1 or 3"},
    {"earthing_it", With({{C::Installation, "C"}, {C::ProtectiveDevice, "16"}, {C::Earthing, "IT"}}), C::Earthing,
        "'IT' is not TN or TT (IT systems are not covered)"},
    {"phases_negative", With({{C::Phases, "-3"}}), C::Phases, "'-3' is not 1 or 3"},
    {"phases_blank", With({{C::Phases, " "}}), C::Phases, "' ' is not 1 or 3"},
    {"three_phases_with_conductors", With({{C::Phases, "3"}, {C::Conductors, "2"}}), C::Conductors,
        "does not apply to a three-phase line"},
    {"power_factor_zero", With({{C::PowerFactor, "0"}}), C::PowerFactor,
        "'0' is not a power factor above 0 and at most 1"},
    {"power_factor_negative", With({{C::PowerFactor, "-0.8"}, {C::Phases, "3"}}), C::PowerFactor,
        "'-0.8' is not a power factor above 0 and at most 1"},
    {"power_factor_above_1", With({{C::PowerFactor, "1.001"}}), C::PowerFactor,
        "'1.001' is not a power factor above 0 and at most 1"},
    {"power_factor_blank", With({{C::PowerFactor, "   "}}), C::PowerFactor,
        "'   ' is not a valid floating point value"},
    {"temperature_below", With({{C::Temperature, "-60.5"}}), C::Temperature,
        "'-60.5' is not a temperature from -60 to 250 (deg C)"},
    {"temperature_above", With({{C::Temperature, "250.01"}}), C::Temperature,
        "'250.01' is not a temperature from -60 to 250 (deg C)"},
    {"temperature_blank", With({{C::Temperature, "   "}}), C::Temperature, "'   ' is not a valid floating point value"},
    {"reactance_negative", With({{C::Reactance, "-0.01"}}), C::Reactance,
        "'-0.01' is not a reactance from 0 to 10 (mOhm/m)"},
    {"installation_unknown", With({{C::Installation, "D"}}), C::Installation,
        "'D' is not A1, A2, B1, B2, C, D1, D2 or E"},
    {"insulation_unknown", With({{C::Installation, "C"}, {C::Insulation, "epr"}}), C::Insulation,
        "'epr' is not pvc or xlpe"},
    {"insulation_alone", With({{C::Insulation, "xlpe"}}), C::Insulation,
        "needs an installation method or a fault current too"},
    {"ambient_without_installation", With({{C::Ambient, "40"}}), C::Ambient, "needs an installation method too"},
    {"ambient_above_the_pvc_table", With({{C::Installation, "C"}, {C::Ambient, "65"}}), C::Ambient,
        "'65' is above the table: no temperature factor for PVC above 60 deg C"},
    {"ambient_blank", With({{C::Installation, "C"}, {C::Ambient, " "}}), C::Ambient,
        "' ' is not a valid floating point value"},
    {"circuits_not_whole", With({{C::Installation, "C"}, {C::Circuits, "2.5"}}), C::Circuits,
        "'2.5' is not a whole number of circuits from 1 to 1000000"},
    {"circuits_zero", With({{C::Installation, "C"}, {C::Circuits, "0"}}), C::Circuits,
        "'0' is not a whole number of circuits from 1 to 1000000"},
    {"circuits_beyond_bunched", With({{C::Installation, "C"}, {C::Circuits, "30"}}), C::Circuits,
        "'30' is beyond the table: no grouping factor for more than 20 circuits"},
    {"arrangement_not_for_the_method", With({{C::Installation, "B1"}, {C::Arrangement, "single-layer-wall"}}),
        C::Arrangement, "'single-layer-wall' does not fit method B1"},
    {"arrangement_in_the_ground", With({{C::Installation, "D1"}, {C::Arrangement, "bunched"}}), C::Arrangement,
        "does not apply to method D1, whose circuits lie touching in the ground (a table of its own)"},
    {"arrangement_of_the_ground_tables", With({{C::Installation, "D2"}, {C::Arrangement, "buried-direct-touching"}}),
        C::Arrangement, "'buried-direct-touching' is not bunched, single-layer-wall or single-layer-perforated-tray"},
    {"soil_in_air", With({{C::Installation, "C"}, {C::SoilResistivity, "1"}}), C::SoilResistivity,
        "applies to methods D1 and D2 only, in the ground"},
    {"soil_above_the_table", With({{C::Installation, "D2"}, {C::SoilResistivity, "3.5"}}), C::SoilResistivity,
        "'3.5' is above the table: no soil factor above 3 K.m/W"},
    {"device_type_alone", With({{C::Installation, "C"}, {C::DeviceType, "fuse"}}), C::DeviceType,
        "needs a protective device too"},
    {"fault_current_alone", With({{C::FaultCurrent, "6"}}), C::FaultCurrent, "needs a fault time too"},
    {"fault_time_too_short", With({{C::FaultCurrent, "6"}, {C::FaultTime, "0.05"}}), C::FaultTime,
        "'0.05' is not from 0.1 to 5 s, where the adiabatic formula holds"},
    {"sizing_a_negative_current",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "-16"}, {C::MaxDrop, "3"}}), C::Current,
        "'-16' is not above 0, which sizing or checking a line needs"},
    {"sizing_no_voltage", With({{C::Length, "10"}, {C::Voltage, "0"}, {C::Current, "16"}, {C::Installation, "C"}}),
        C::Voltage, "'0' is not above 0, which sizing or checking a line needs"},
    {"checking_a_negative_current",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "-100"}, {C::Section, "1.5"},
            {C::Installation, "C"}}),
        C::Current, "'-100' is not above 0, which sizing or checking a line needs"},
    {"sizing_a_blank_current",
        With({{C::Length, "30"}, {C::Voltage, "230"}, {C::Installation, "C"}, {C::MaxDrop, "3"}}), C::Current,
        "is needed to size or check a line: give the line's length, voltage and current"},
    {"sizing_with_nothing_but_a_method", With({{C::Installation, "C"}}), C::Length,
        "is needed to size or check a line: give the line's length, voltage and current"},
    {"fault_level_on_no_load", With({{C::FaultCurrent, "4"}, {C::FaultTime, "0.1"}}), C::Length,
        "is needed to size or check a line: give the line's length, voltage and current"},
    {"section_below_every_aluminium_cable",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Section, "6"}, {C::Material, "aluminium"},
            {C::Installation, "C"}}),
        C::Section, "'6' is below the smallest section of a real aluminium cable (IEC 60228: 10 mm2)"},
    // Beyond a double (about 1.8e308), where a real cable is computed.
    {"length_beyond_a_double",
        With({{C::Length, "1e400"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Installation, "C"}}), C::Length,
        "'1e400' is too large to size or check a line with"},
    // A power gives the current only with its power factor, at the line's voltage, instead of a current.
    {"power_without_its_power_factor", With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Power, "2"}}), C::Power,
        "needs a power factor too: assuming 1 would understate the current"},
    {"power_and_current", With({{C::Voltage, "230"}, {C::Current, "10"}, {C::Power, "2"}, {C::PowerFactor, "1"}}),
        C::Power, "cannot go with a current: the current follows from the power"},
    {"power_without_a_voltage", With({{C::Length, "10"}, {C::Power, "2"}, {C::PowerFactor, "0.9"}}), C::Power,
        "needs a voltage too: the current follows from it"},
    {"power_at_no_voltage", With({{C::Voltage, "0"}, {C::Power, "2"}, {C::PowerFactor, "0.9"}}), C::Voltage,
        "'0' is not above 0, which a current from a power needs"},
    {"power_at_a_negative_voltage", With({{C::Voltage, "-230"}, {C::Power, "2"}, {C::PowerFactor, "0.9"}}), C::Voltage,
        "'-230' is not above 0, which a current from a power needs"},
    {"power_at_a_voltage_beyond_a_double", With({{C::Voltage, "1e400"}, {C::Power, "2"}, {C::PowerFactor, "0.9"}}),
        C::Voltage, "'1e400' is too large to derive a current from a power with"},
    {"power_beyond_a_current",
        With({{C::Voltage, "1e-305"}, {C::Power, "1000"}, {C::PowerFactor, "0.9"}, {C::Installation, "C"}}), C::Power,
        "gives a current beyond what a line can be sized or checked with"},
    {"diameter_whose_area_is_beyond_a_double",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Entry, "diameter"}, {C::Section, "1e200"},
            {C::Installation, "C"}}),
        C::Section, "'1e200' is too large to size or check a line with"},
};

// A second set of parameters for LineBadValueTest: the same checks of column and reason run on the
// options, and the prefix keeps the names apart from those of the first set.
INSTANTIATE_TEST_SUITE_P(
    Options, LineBadValueTest, testing::ValuesIn(kOptionBadValueCases), wirecalc::test::CaseName{});

// Values at the ends of their ranges, and options that change nothing the
// window computes: the window's own 32-bit results stay, bit for bit.
struct AcceptedCase {
    // A line that must be accepted. It has no expected figures of its own, as the two tests using
    // it either share one set of results or check acceptance alone.
    const char* name;
    LineTexts texts;
};

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.name;
}

// The other columns are empty, so the results must be those of the start values. At power factor 1
// the reactive part, the square root of 1 - 1 x 1, is 0, so a reactance of 0.5 adds nothing to the
// drop.
const AcceptedCase kWindowResultCases[] = {
    {"one_phase_named", With({{C::Phases, "1"}})},
    {"power_factor_1", With({{C::PowerFactor, "1"}})},
    {"reactance_at_power_factor_1", With({{C::Reactance, "0.5"}})},
};

class LineWindowResultTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(LineWindowResultTest, KeepsTheWindowsResults)
{
    const LineOutcome outcome = CalculateLine(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    // Tells that the figures come from the window's own calculation and not from that of a real
    // cable, which the bits below could not show by themselves.
    EXPECT_TRUE(results.windowValues);
    EXPECT_EQ(Bits(results.resistance), Bits(35.0f));
    // Cast because Bits takes a float; a value that was stored in 32 bits survives being widened
    // and narrowed again unchanged.
    EXPECT_EQ(Bits(static_cast<float>(results.drop)), Bits(0.3499999940395355f));
    EXPECT_EQ(Bits(static_cast<float>(results.loadVoltage)), Bits(11.649999618530273f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineWindowResultTest, testing::ValuesIn(kWindowResultCases), wirecalc::test::CaseName{});

const AcceptedCase kRangeEndCases[] = {
    {"temperature_lowest", With({{C::Temperature, "-60"}})},
    {"temperature_highest", With({{C::Temperature, "250"}})},
    {"temperature_negative", With({{C::Temperature, "-5"}, {C::Phases, "3"}})},
    {"max_drop_small", With({{C::MaxDrop, "0.001"}, {C::Length, "1"}, {C::Voltage, "230"}, {C::Current, "0.001"}})},
    {"power_factor_small_on_three_phases", With({{C::PowerFactor, "0.001"}, {C::Phases, "3"}})},
    {"reactance_zero", With({{C::Reactance, "0"}, {C::PowerFactor, "0.5"}})},
    {"ambient_on_the_last_pvc_row",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Installation, "C"}, {C::Ambient, "60"},
            {C::Section, "2.5"}})},
    {"ambient_below_the_table",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Installation, "D1"}, {C::Ambient, "-20"},
            {C::Section, "2.5"}})},
    {"single_layer_past_its_last_row",
        With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::Installation, "E"},
            {C::Arrangement, "single-layer-perforated-tray"}, {C::Circuits, "50"}, {C::Section, "2.5"}})},
    {"fault_time_bounds",
        With(
            {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "10"}, {C::FaultCurrent, "1"}, {C::FaultTime, "5"}})},
};

class LineRangeEndTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(LineRangeEndTest, Accepts)
{
    const LineOutcome outcome = CalculateLine(GetParam().texts);
    // Checks only that the line gives results. The message after << must cope with both other
    // outcomes, so it looks for a ValueError before reading its reason.
    EXPECT_TRUE(std::holds_alternative<LineResults>(outcome))
        << (std::holds_alternative<ValueError>(outcome) ? std::get<ValueError>(outcome).reason : "failed");
}

INSTANTIATE_TEST_SUITE_P(Cases, LineRangeEndTest, testing::ValuesIn(kRangeEndCases), wirecalc::test::CaseName{});

// Every ranged column just outside and just inside both ends of its range.
// Outside, the message says the range with both its ends as they are;
// inside, the range lets the value through (a table may still refuse it, in
// words of its own: 250 deg C ambient, a million circuits).
struct RangeCase {
    const char* name;
    // Some columns are refused without a partner before their range is looked at: a fault current
    // needs a fault time, and a power needs a voltage and a power factor.
    LineTexts context;  // what the column needs beside it
    // The column under test; its text is put in by CalculateWith and replaces what `context` may
    // hold there.
    InputColumn column;
    std::array<std::string_view, 2> outside;  // below the low end, above the high end
    std::array<std::string_view, 2> inside;
    std::string range;  // the message's words after "is not"
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The least a column needs when it applies only with an installation method. Defined above
// kRangeCases, which copies it while being initialised. It gives no length, voltage or current, so
// a line built on it may still be refused, in other words than those of the range.
const LineTexts kInstalled = With({{C::Installation, "C"}, {C::Section, "2.5"}});

// Where an end is itself excluded, it serves as the outside value: a drop of 0 or 100 percent is
// refused, 0.001 and 99.999 pass. Where an end belongs to the range, it is the inside value and
// the outside one lies 0.001 beyond it, as with -60 and -60.001. Circuits are whole numbers and so
// step by 1. A changed limit therefore fails here on one side or the other.
const RangeCase kRangeCases[] = {
    {"max_drop", {}, C::MaxDrop, {"0", "100"}, {"0.001", "99.999"}, "a percent above 0 and below 100"},
    {"power_factor", {}, C::PowerFactor, {"0", "1.001"}, {"0.001", "1"}, "a power factor above 0 and at most 1"},
    {"reactance", {}, C::Reactance, {"-0.001", "10.001"}, {"0", "10"}, "a reactance from 0 to 10 (mOhm/m)"},
    {"temperature", {}, C::Temperature, {"-60.001", "250.001"}, {"-60", "250"},
        "a temperature from -60 to 250 (deg C)"},
    {"ambient", kInstalled, C::Ambient, {"-60.001", "250.001"}, {"-60", "250"},
        "a temperature from -60 to 250 (deg C)"},
    {"circuits", kInstalled, C::Circuits, {"0", "1000001"}, {"1", "1000000"},
        "a whole number of circuits from 1 to 1000000"},
    {"soil_resistivity", With({{C::Installation, "D2"}, {C::Section, "2.5"}}), C::SoilResistivity, {"0", "1000.001"},
        {"0.001", "1000"}, "a soil thermal resistivity above 0 and at most 1000 (K.m/W)"},
    {"protective_device", kInstalled, C::ProtectiveDevice, {"0", "1000000.001"}, {"0.001", "1000000"},
        "a rated current above 0 and at most 1000000 (A)"},
    {"fault_current", With({{C::FaultTime, "1"}}), C::FaultCurrent, {"0", "1000000.001"}, {"0.001", "1000000"},
        "a fault current above 0 and at most 1000000 (kA)"},
    {"fault_time", With({{C::FaultCurrent, "1"}}), C::FaultTime, {"0.099", "5.001"}, {"0.1", "5"},
        "from 0.1 to 5 s, where the adiabatic formula holds"},
    {"power", With({{C::Voltage, "230"}, {C::PowerFactor, "1"}}), C::Power, {"0", "1000000.001"}, {"0.001", "1000000"},
        "a power above 0 and at most 1000000 (kW)"},
};

class LineRangeTest : public testing::TestWithParam<RangeCase> {};

LineOutcome CalculateWith(const RangeCase& c, std::string_view text)
{
    // Copies the context, so that the values tried one after another start from the same texts.
    LineTexts texts = c.context;
    texts[static_cast<std::size_t>(c.column)] = text;
    return CalculateLine(texts);
}

TEST_P(LineRangeTest, RefusesOutsideWithBothEnds)
{
    for (const std::string_view text : GetParam().outside) {
        const LineOutcome outcome = CalculateWith(GetParam(), text);
        ASSERT_TRUE(std::holds_alternative<ValueError>(outcome)) << text;
        EXPECT_EQ(std::get<ValueError>(outcome).column, GetParam().column) << text;
        // Builds the full sentence from the text that was tried, for example "'0' is not a percent
        // above 0 and below 100", so a message that quoted another value or named one end wrongly
        // would not match.
        const std::string reason = std::string("'").append(text).append("' is not ").append(GetParam().range);
        EXPECT_EQ(std::get<ValueError>(outcome).reason, reason);
    }
}

TEST_P(LineRangeTest, LetsInsideThrough)
{
    for (const std::string_view text : GetParam().inside) {
        const LineOutcome outcome = CalculateWith(GetParam(), text);
        // A refusal of the value itself says what it "is not"; a table's says what it is above or beyond.
        if (const auto* bad = std::get_if<ValueError>(&outcome)) {
            // The outcome itself is left open: results pass, and so does a refusal in other words,
            // such as "is above the table" or "is needed to size or check a line". Only " is not
            // ", the wording of the range check, counts as a failure, so a table's message must
            // not be reworded to contain it.
            EXPECT_EQ(bad->reason.find(" is not "), std::string::npos) << text << ": " << bad->reason;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, LineRangeTest, testing::ValuesIn(kRangeCases), wirecalc::test::CaseName{});

// A three-phase line shows no single-phase drop or load voltage, so their
// 32-bit overflow cannot fail it.
TEST(LineCalculationTest, ThreePhasesFailOnlyOnWhatTheyShow)
{
    const LineTexts texts = With({{C::Current, "1e37"}, {C::Phases, "3"}});
    const LineOutcome outcome = CalculateLine(texts);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    // 17.5 is the resistance of one conductor at the start values, half of the 35 that two
    // conductors give.
    EXPECT_EQ(std::get<LineResults>(outcome).resistance, 17.5f);
    // The counterpart without phases: 35 x 1e37 = 3.5e38 is beyond the largest float, about
    // 3.403e38, so the same current must fail here.
    EXPECT_TRUE(std::holds_alternative<CalculationFailed>(CalculateLine(With({{C::Current, "1e37"}}))));
}

// A real cable's figures are doubles: one beyond a double fails the line as
// the window's overflow does, in a given section and in every candidate.
TEST(LineCalculationTest, RealCableFiguresBeyondADoubleFail)
{
    // A given section. The current of 1e300 fits in a double, whose limit is about 1.8e308, but
    // its square, 1e600, does not.
    const LineOutcome given = CalculateLine(With(
        {{C::Length, "10"}, {C::Voltage, "230"}, {C::Current, "1e300"}, {C::Section, "2.5"}, {C::Installation, "C"}}));
    ASSERT_TRUE(std::holds_alternative<CalculationFailed>(given));
    EXPECT_EQ(std::get<CalculationFailed>(given).message, "Floating point overflow");
    // No section is given, so the fault current and its time make the tool choose one. Length
    // times current is already 1e600, so no candidate section can bring the figures back into a
    // double.
    const LineOutcome chosen = CalculateLine(With(
        {{C::Length, "1e300"}, {C::Voltage, "1"}, {C::Current, "1e300"}, {C::FaultCurrent, "1"}, {C::FaultTime, "1"}}));
    ASSERT_TRUE(std::holds_alternative<CalculationFailed>(chosen));
    EXPECT_EQ(std::get<CalculationFailed>(chosen).message, "Floating point overflow");
}

// Expected figures computed apart with exact fractions: the correctly rounded
// double of 100·drop/voltage, and the exact product drop·current.
// The window's 32-bit stores of a line: resistance, drop, load voltage,
// supply voltage and current.
struct StoredValues {
    float resistance;
    float drop;
    float loadVoltage;
    float supplyVoltage;
    float loadCurrent;
};

// Five stored values and the two figures derived from them, without running a calculation from
// texts.
struct FigureCase {
    const char* name;
    StoredValues stored;
    // Empty where the supply voltage is zero, as there is no percentage of nothing.
    std::optional<double> dropPercent;
    // A product with its sign: a negative current also makes the drop negative, so -35 x -1 gives
    // a loss of +35.
    double powerLoss;
};

// Sets only the five values that the derived figures are tested on; the other members keep what
// LineResults starts with. This allows inputs that no text would give, such as the extremes in the
// table.
LineResults WindowResults(const StoredValues& stored)
{
    LineResults results;
    results.resistance = stored.resistance;
    results.drop = stored.drop;
    results.loadVoltage = stored.loadVoltage;
    results.supplyVoltage = stored.supplyVoltage;
    results.loadCurrent = stored.loadCurrent;
    return results;
}

void PrintTo(const FigureCase& c, std::ostream* os)
{
    *os << c.name;
}

// For the start values, 100 x 0.35 / 12 = 2.9167 and 0.35 x 0.01 = 0.0035. A supply voltage of
// -0.0 compares equal to 0 and must give no percentage either. The last row takes the largest
// float over the smallest one: about 2.4e85 percent and a loss of 1.2e77, both far beyond a float,
// so the figures have to be computed as doubles.
const FigureCase kFigureCases[] = {
    {"start_values", {35.0f, 0.3499999940395355f, 11.649999618530273f, 12.0f, 0.01f}, 2.9166666169961295,
        0.0034999998621642603},
    {"diameter_entry", {0.44563382863998413f, 4.456338405609131f, 215.5436553955078f, 220.0f, 10.0f},
        2.0256083661859687, 44.56338405609131},
    {"negative_current", {35.0f, -35.0f, 47.0f, 12.0f, -1.0f}, -291.6666666666667, 35.0},
    {"zero_supply_voltage", {35.0f, 0.35f, -0.35f, 0.0f, 0.01f}, std::nullopt, 0.0034999998621642603},
    {"negative_zero_supply_voltage", {35.0f, 0.35f, -0.35f, -0.0f, 0.01f}, std::nullopt, 0.0034999998621642603},
    {"extremes_stay_finite",
        {3.4028234663852886e38f, 3.4028234663852886e38f, 0.0f, 1.401298464324817e-45f, 3.4028234663852886e38f},
        2.4283359705420498e+85, 1.1579207543382391e+77},
};

class LineFigureTest : public testing::TestWithParam<FigureCase> {};

TEST_P(LineFigureTest, DerivesFromTheStoredValues)
{
    const FigureCase& expected = GetParam();
    const LineResults results = WindowResults(expected.stored);
    // Two optionals are equal when both are empty or both hold equal values, so this covers the
    // rows without a percentage too.
    EXPECT_EQ(DropPercent(results), expected.dropPercent);
    // Exact equality is fair here: each float has 24 significant bits, their product at most 48,
    // and a double holds 53, so nothing is rounded.
    EXPECT_EQ(PowerLoss(results), expected.powerLoss);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineFigureTest, testing::ValuesIn(kFigureCases), wirecalc::test::CaseName{});

// The load current a power gives, I = P / (U x PF) on one phase and
// P / (sqrt(3) x U x PF) on three, worked by hand to 40 digits.
struct PowerCase {
    const char* name;
    LineTexts texts;
    // In amperes, with more digits than a double can hold, so the compiler picks the nearest one.
    double current;
};

void PrintTo(const PowerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both rows name an installation method, which makes the line a real cable computed in doubles.
// Without one the current would be rounded to a float, and the test's tolerance is much finer than
// that.
const PowerCase kPowerCases[] = {
    // 2000 / (230 x 0.8) = 10.8695652173913043478...
    {"one_phase",
        With(
            {{C::Length, "10"}, {C::Voltage, "230"}, {C::Power, "2"}, {C::PowerFactor, "0.8"}, {C::Installation, "C"}}),
        10.869565217391304348},
    // 7500 / (sqrt(3) x 400 x 0.85) = 7500 / 588.8972745734183... = 12.7356677027123330406...
    {"three_phases",
        With({{C::Length, "50"}, {C::Voltage, "400"}, {C::Power, "7.5"}, {C::PowerFactor, "0.85"}, {C::Phases, "3"},
            {C::MaxDrop, "3"}, {C::Installation, "C"}}),
        12.735667702712333041},
};

class LinePowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(LinePowerTest, GivesTheLoadCurrent)
{
    const LineOutcome outcome = CalculateLine(GetParam().texts);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    // The tolerance is relative: at 10.87 A it is about 1.1e-13, some sixty steps of a double.
    // That leaves room for the rounding of a few operations and a square root, while a current
    // rounded to a float could be off by as much as 5e-7.
    EXPECT_NEAR(std::get<LineResults>(outcome).loadCurrent, GetParam().current, 1e-14 * GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinePowerTest, testing::ValuesIn(kPowerCases), wirecalc::test::CaseName{});

// A power whose current is a whole number sizes the line as that current typed
// does: 6.9 kW / (230 V x 1) = 30 A, 32 A at 7.36 kW.
TEST(LineCalculationTest, PowerSizesAsItsCurrentTyped)
{
    // Power in kilowatts beside the current it must equal: 6900 / 230 = 30 and 7360 / 230 = 32.
    const std::array<std::pair<std::string_view, std::string_view>, 2> pairs = {{{"6.9", "30"}, {"7.36", "32"}}};
    for (const auto& [power, current] : pairs) {
        // No section is given, so both lines have to choose one, which lets the test compare the
        // choice and not only the current.
        LineTexts byPower = With({{C::Length, "40"}, {C::Voltage, "230"}, {C::Power, power}, {C::PowerFactor, "1"},
            {C::Installation, "B2"}, {C::MaxDrop, "3"}});
        LineTexts byCurrent = byPower;
        // The power must be blanked before the current is set, because a line with both is
        // refused. The power factor of 1 stays in both, so the current's origin is the only
        // difference.
        byCurrent[std::size_t(C::Power)] = "";
        byCurrent[std::size_t(C::Current)] = current;
        const LineOutcome fromPower = CalculateLine(byPower);
        const LineOutcome typed = CalculateLine(byCurrent);
        ASSERT_TRUE(std::holds_alternative<LineResults>(fromPower)) << power;
        ASSERT_TRUE(std::holds_alternative<LineResults>(typed)) << current;
        const LineResults& a = std::get<LineResults>(fromPower);
        const LineResults& b = std::get<LineResults>(typed);
        // Compared without a tolerance: a current even slightly above 30 would show here, and
        // could tip a limit or the choice of a section that the typed current just meets.
        EXPECT_EQ(a.loadCurrent, b.loadCurrent) << power;
        EXPECT_EQ(a.sectionArea, b.sectionArea) << power;
        EXPECT_EQ(a.drop, b.drop) << power;
        EXPECT_EQ(a.capacity->use, b.capacity->use) << power;
    }
}

// Without a sizing or a check the window computes the line, from its 32-bit
// current: 2 kW / 230 V is 8.695652... A, stored as the float 8.69565201f.
TEST(LineCalculationTest, PowerGoesToTheWindowAsItsFloat)
{
    // No section to choose by a drop limit, no installation method and no fault current, so
    // nothing asks for a real cable.
    const LineOutcome outcome =
        CalculateLine(With({{C::Length, "10"}, {C::Voltage, "230"}, {C::Power, "2"}, {C::PowerFactor, "1"}}));
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    // The float is widened to a double without change, so this equality holds only if the current
    // was really rounded to 32 bits. The unrounded 8.695652173913... differs from it by about
    // 1.6e-7.
    EXPECT_EQ(results.loadCurrent, double(8.69565201f));
    EXPECT_TRUE(results.windowValues);
}

}  // namespace
}  // namespace wirecalc::schedule
