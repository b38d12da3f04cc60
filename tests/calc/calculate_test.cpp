// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate: results, fallbacks, and what each failure leaves in the state.
// Expected values are exact floats; besides the documented examples they were
// worked out with exact rational arithmetic rounded by hand.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/float_errors.h"
#include "support/case_name.h"
#include "support/exact_decimal.h"
#include "support/expect_throw_msg.h"

namespace wirecalc {
namespace {

// The four field values in Calculate's order.
struct Inputs {
    // Taken as the area itself, or as a diameter after SelectDiameterEntry: 1 then gives an area
    // of π / 4, about 0.785.
    Extended section;
    Extended voltage;
    Extended length;
    Extended current;
};

// The state values the four inputs are narrowed into, in the same order.
constexpr std::array<float CalcState::*, 4> kInputTargets = {
    &CalcState::SectionValue, &CalcState::SupplyVoltage, &CalcState::WireLength, &CalcState::LoadCurrent};

// With the fallbacks of two copper conductors this gives 0.0175 × 1 × 2 / 0.001 = 35 for the
// resistance, 35 × 0.01 = 0.35 for the drop and 12 − 0.35 = 11.65 at the load.
constexpr Inputs kStartUp{0.001L, 12.0L, 1.0L, 0.01L};
// Differs from kStartUp in all four inputs, so a value left from the earlier calculation can be
// told from a newly stored one.
constexpr Inputs kOtherLine{0.0025L, 230.0L, 5.0L, 2.0L};

using Selection = void (*)(CalcState&);

// Applies the buttons in the given order to a fresh state, so of two buttons of one pair the later
// wins. An empty list leaves the zeros that make Calculate use its fallbacks.
CalcState SelectedState(const std::vector<Selection>& selections)
{
    CalcState state;
    for (const Selection select : selections) {
        select(state);
    }
    return state;
}

void Compute(CalcState& state, const Inputs& inputs)
{
    Calculate(state, inputs.section, inputs.voltage, inputs.length, inputs.current);
}

// Narrows with plain casts instead of calling Calculate, which keeps the expected state
// independent of the code under test. The values must lie within float's range; one too small for
// it becomes a zero of the same sign.
void StoreInputs(CalcState& state, const Inputs& inputs)
{
    const std::array<Extended, 4> values = {inputs.section, inputs.voltage, inputs.length, inputs.current};
    for (std::size_t i = 0; i < values.size(); ++i) {
        state.*kInputTargets[i] = static_cast<float>(values[i]);
    }
}

std::string Describe(float value)
{
    std::ostringstream text;
    text.precision(9);
    text << value << " (bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << ")";
    return text.str();
}

// Compares bit patterns, because == would take -0 for +0 and would never match a NaN with itself.
testing::AssertionResult SameFloat(float actual, float expected)
{
    if (std::bit_cast<std::uint32_t>(actual) == std::bit_cast<std::uint32_t>(expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Describe(actual) << " instead of " << Describe(expected);
}

struct NamedField {
    const char* name;
    float CalcState::*member;
};

// ExpectSameState sees only what is listed here, so a field added to CalcState needs a row, or its
// changes go unnoticed.
constexpr std::array<NamedField, 11> kFields = {{{"SectionValue", &CalcState::SectionValue},
    {"SectionMode", &CalcState::SectionMode}, {"WireLength", &CalcState::WireLength},
    {"SectionArea", &CalcState::SectionArea}, {"ConductorCount", &CalcState::ConductorCount},
    {"Resistivity", &CalcState::Resistivity}, {"LoadCurrent", &CalcState::LoadCurrent},
    {"SupplyVoltage", &CalcState::SupplyVoltage}, {"WireResistance", &CalcState::WireResistance},
    {"VoltageDrop", &CalcState::VoltageDrop}, {"LoadVoltage", &CalcState::LoadVoltage}}};

void ExpectSameState(const CalcState& actual, const CalcState& expected)
{
    for (const NamedField& field : kFields) {
        EXPECT_TRUE(SameFloat(actual.*field.member, expected.*field.member)) << field.name;
    }
}

// --- completed calculations

struct ResultCase {
    const char* name;
    std::vector<Selection> selections;
    Inputs inputs;
    float conductorCount;
    float resistivity;
    float area;
    float resistance;
    float drop;
    float loadVoltage;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalculateResults : public testing::TestWithParam<ResultCase> {};

TEST_P(CalculateResults, StoresFallbacksInputsAndResults)
{
    const ResultCase& c = GetParam();
    CalcState state = SelectedState(c.selections);
    Compute(state, c.inputs);

    // Starts the expected state from the same selections, so SectionMode must come through
    // unchanged, then overwrites the other ten fields.
    CalcState expected = SelectedState(c.selections);
    StoreInputs(expected, c.inputs);
    // When no button was pressed these two fields hold zero, which Calculate replaces in the state
    // itself by 2 and copper; a pressed button's constant must survive.
    expected.ConductorCount = c.conductorCount;
    expected.Resistivity = c.resistivity;
    expected.SectionArea = c.area;
    expected.WireResistance = c.resistance;
    expected.VoltageDrop = c.drop;
    expected.LoadVoltage = c.loadVoltage;
    ExpectSameState(state, expected);
}

const std::vector<Selection> kNone;
const std::vector<Selection> kDiameter = {SelectDiameterEntry};

// The extremes show which steps work on narrowed values. A diameter of 2.08e19 squares to 4.33e38,
// beyond a float, yet its area, 3.398e38, fits and must be accepted. For the subnormal area, 1e-40
// is stored as 9.99995e-41 and the resistance comes out as 3.50002 instead of 3.5, since it is
// worked out from the stored float.
INSTANTIATE_TEST_SUITE_P(Lines, CalculateResults,
    testing::Values(ResultCase{"start_up_values", kNone, kStartUp, 2.0f, kCopperResistivity, 0.0010000000474974513f,
                        35.0f, 0.3499999940395355f, 11.649999618530273f},
        ResultCase{"one_conductor", {SelectOneConductor}, kStartUp, 1.0f, kCopperResistivity, 0.0010000000474974513f,
            17.5f, 0.17499999701976776f, 11.824999809265137f},
        ResultCase{"aluminium", {SelectAluminium}, kStartUp, 2.0f, kAluminiumResistivity, 0.0010000000474974513f, 52.0f,
            0.5199999809265137f, 11.479999542236328f},
        ResultCase{"copper_after_aluminium", {SelectAluminium, SelectCopper}, kStartUp, 2.0f, kCopperResistivity,
            0.0010000000474974513f, 35.0f, 0.3499999940395355f, 11.649999618530273f},
        ResultCase{"two_after_one_conductor", {SelectOneConductor, SelectTwoConductors}, kStartUp, 2.0f,
            kCopperResistivity, 0.0010000000474974513f, 35.0f, 0.3499999940395355f, 11.649999618530273f},
        ResultCase{"area_after_diameter", {SelectDiameterEntry, SelectAreaEntry}, kStartUp, 2.0f, kCopperResistivity,
            0.0010000000474974513f, 35.0f, 0.3499999940395355f, 11.649999618530273f},
        ResultCase{"diameter_1mm", kDiameter, {1.0L, 220.0L, 10.0L, 10.0L}, 2.0f, kCopperResistivity,
            0.7853981852531433f, 0.44563382863998413f, 4.456338405609131f, 215.5436553955078f},
        ResultCase{"start_up_values_as_diameter", kDiameter, kStartUp, 2.0f, kCopperResistivity, 7.853982424421702e-7f,
            44563.37890625f, 445.6337890625f, -433.6337890625f},
        ResultCase{"largest_diameter_that_fits", kDiameter, {2.08e19L, 12.0L, 1.0L, 0.01L}, 2.0f, kCopperResistivity,
            3.3979467638201866e+38f, 1.0300384491866e-40f, 1.0299543712787405e-42f, 12.0f},
        ResultCase{"subnormal_area", kNone, {1e-40L, 12.0L, 1e-38L, 1.0L}, 2.0f, kCopperResistivity,
            9.99994610111476e-41f, 3.50001859664917f, 3.50001859664917f, 8.499980926513672f},
        ResultCase{"zero_length", kNone, {0.001L, 12.0L, 0.0L, 0.01L}, 2.0f, kCopperResistivity, 0.0010000000474974513f,
            0.0f, 0.0f, 12.0f},
        ResultCase{"negative_zero_length", kNone, {0.001L, 12.0L, -0.0L, 0.01L}, 2.0f, kCopperResistivity,
            0.0010000000474974513f, -0.0f, -0.0f, 12.0f},
        ResultCase{"negative_current", kNone, {0.001L, 12.0L, 1.0L, -1.0L}, 2.0f, kCopperResistivity,
            0.0010000000474974513f, 35.0f, -35.0f, 47.0f},
        ResultCase{"negative_length", kNone, {0.001L, 12.0L, -1.0L, 0.01L}, 2.0f, kCopperResistivity,
            0.0010000000474974513f, -35.0f, -0.3499999940395355f, 12.350000381469727f},
        ResultCase{"drop_lost_in_a_large_voltage", kNone, {0.001L, 1e30L, 1.0L, 0.01L}, 2.0f, kCopperResistivity,
            0.0010000000474974513f, 35.0f, 0.3499999940395355f, 1.0000000150474662e+30f}),
    wirecalc::test::CaseName{});

// --- failures in steps 6 to 9, after a completed calculation

struct FailureCase {
    const char* name;
    std::vector<Selection> selections;
    Inputs inputs;
    const char* message;
    std::optional<float> area;  // nothing: the previous calculation's area stays
    float resistance;
    float drop;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// Runs a calculation that must fail with `message`.
void ExpectFailure(CalcState& state, const Inputs& inputs, const char* message)
{
    EXPECT_THROW_MSG(Compute(state, inputs), FloatError, message);
}

// A corrected calculation after a failed one gives what a fresh start gives.
void ExpectRecovery(CalcState& state, const std::vector<Selection>& selections)
{
    // The failed calculation must leave the selections and fallbacks intact for this to match,
    // because only the four inputs are given anew.
    Compute(state, kStartUp);
    CalcState fresh = SelectedState(selections);
    Compute(fresh, kStartUp);
    ExpectSameState(state, fresh);
}

class CalculateFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(CalculateFailures, KeepEarlierStepsAndStoreNothingAfter)
{
    const FailureCase& c = GetParam();
    CalcState state = SelectedState(c.selections);
    // A complete calculation first fills every result with a nonzero value, so a cleared result, a
    // kept one and a new one can be distinguished.
    Compute(state, kOtherLine);
    const CalcState previous = state;

    ExpectFailure(state, c.inputs, c.message);

    // LoadVoltage is not overwritten below, so the previous calculation's value must stay even
    // though the resistance and the drop are cleared.
    CalcState expected = previous;
    StoreInputs(expected, c.inputs);
    // With a diameter of 1e20 the area, about 7.9e39, fails to narrow and the old one stays; the
    // zero resistance expected there shows that clearing comes before the area is made.
    expected.SectionArea = c.area.value_or(previous.SectionArea);
    expected.WireResistance = c.resistance;
    expected.VoltageDrop = c.drop;
    ExpectSameState(state, expected);

    ExpectRecovery(state, c.selections);
}

INSTANTIATE_TEST_SUITE_P(Lines, CalculateFailures,
    testing::Values(FailureCase{"zero_area", kNone, {0.0L, 12.0L, 1.0L, 0.01L}, kZeroDivide, 0.0f, 0.0f, 0.0f},
        FailureCase{"negative_zero_area", kNone, {-0.0L, 12.0L, 1.0L, 0.01L}, kZeroDivide, -0.0f, 0.0f, 0.0f},
        FailureCase{"zero_area_and_length", kNone, {0.0L, 12.0L, 0.0L, 0.01L}, kInvalidOp, 0.0f, 0.0f, 0.0f},
        FailureCase{"zero_area_negative_zero_length", kNone, {0.0L, 12.0L, -0.0L, 0.01L}, kInvalidOp, 0.0f, 0.0f, 0.0f},
        FailureCase{"area_narrowing_to_zero", kNone, {1e-46L, 12.0L, 1.0L, 0.01L}, kZeroDivide, 0.0f, 0.0f, 0.0f},
        FailureCase{"smallest_subnormal_area", kNone, {1e-45L, 12.0L, 1.0L, 0.01L}, kOverflow, 1.401298464324817e-45f,
            0.0f, 0.0f},
        FailureCase{"area_of_tiny_diameter_narrowing_to_zero", kDiameter, {1e-30L, 12.0L, 1.0L, 0.01L}, kZeroDivide,
            0.0f, 0.0f, 0.0f},
        FailureCase{"diameter_1e20", kDiameter, {1e20L, 12.0L, 1.0L, 0.01L}, kOverflow, std::nullopt, 0.0f, 0.0f},
        FailureCase{
            "diameter_just_too_large", kDiameter, {2.09e19L, 12.0L, 1.0L, 0.01L}, kOverflow, std::nullopt, 0.0f, 0.0f},
        FailureCase{"resistance_of_a_1e38m_line", kNone, {0.001L, 12.0L, 1e38L, 0.01L}, kOverflow,
            0.0010000000474974513f, 0.0f, 0.0f},
        FailureCase{
            "drop_of_1e37A", kNone, {0.001L, 12.0L, 1.0L, 1e37L}, kOverflow, 0.0010000000474974513f, 35.0f, 0.0f},
        FailureCase{"load_voltage_of_a_negative_drop", kNone, {0.001L, 3e38L, -1.0L, 4e36L}, kOverflow,
            0.0010000000474974513f, -35.0f, -1.3999999146751777e+38f},
        FailureCase{"load_voltage_of_a_negative_supply", kNone, {0.001L, -3e38L, 1.0L, 4e36L}, kOverflow,
            0.0010000000474974513f, 35.0f, 1.3999999146751777e+38f}),
    wirecalc::test::CaseName{});

// --- an input too large for 32 bits: step 4 stops at it

struct InputOverflowCase {
    const char* name;
    std::size_t index;  // which input, in Calculate's order
    Extended value;
};

void PrintTo(const InputOverflowCase& c, std::ostream* out)
{
    *out << c.name;
}

class CalculateInputOverflow : public testing::TestWithParam<InputOverflowCase> {};

TEST_P(CalculateInputOverflow, KeepsTheInputsBeforeItAndNothingAfter)
{
    const InputOverflowCase& c = GetParam();
    CalcState state;
    Compute(state, kOtherLine);
    const CalcState previous = state;

    std::array<Extended, 4> values = {kStartUp.section, kStartUp.voltage, kStartUp.length, kStartUp.current};
    values[c.index] = c.value;
    ExpectFailure(state, {values[0], values[1], values[2], values[3]}, kOverflow);

    CalcState expected = previous;
    // Both are expected to be zero even when the section, the first input, overflows, so Calculate
    // must clear them before it stores any input.
    expected.WireResistance = 0.0f;
    expected.VoltageDrop = 0.0f;
    // For index 2 the section and voltage become 0.001 and 12, while the length and current keep 5
    // and 2. Stopping before the index also keeps the oversized value out of the cast.
    for (std::size_t i = 0; i < c.index; ++i) {
        expected.*kInputTargets[i] = static_cast<float>(values[i]);
    }
    ExpectSameState(state, expected);

    ExpectRecovery(state, kNone);
}

// The length is the midpoint between the largest float and 2^128, the smallest magnitude that
// rounds out of range; the voltage covers the negative side.
INSTANTIATE_TEST_SUITE_P(Fields, CalculateInputOverflow,
    testing::Values(InputOverflowCase{"section", 0, 1e39L}, InputOverflowCase{"voltage", 1, -1e39L},
        InputOverflowCase{"length", 2, 0x1.ffffffp127L},
        InputOverflowCase{"current", 3, std::numeric_limits<Extended>::max()}),
    wirecalc::test::CaseName{});

// --- single behaviours

TEST(CalculateTest, FailedFirstCalculationLeavesFallbacksAndZeroResults)
{
    // There is no earlier calculation here, so the load voltage must still be the initial zero,
    // while the two fallbacks are already stored when the division fails.
    CalcState state;
    ExpectFailure(state, {0.0L, 12.0L, 1.0L, 0.01L}, kZeroDivide);
    CalcState expected;
    StoreInputs(expected, {0.0L, 12.0L, 1.0L, 0.01L});
    expected.ConductorCount = 2.0f;
    expected.Resistivity = kCopperResistivity;
    ExpectSameState(state, expected);
}

TEST(CalculateTest, ChoiceTestsCountAnUnorderedValueAsEqual)
{
    // NaN in the choices: both fallbacks apply, and the area is made both ways,
    // the diameter's last.
    CalcState state;
    state.SectionMode = std::numeric_limits<float>::quiet_NaN();
    state.ConductorCount = std::numeric_limits<float>::quiet_NaN();
    state.Resistivity = std::numeric_limits<float>::quiet_NaN();
    // A section of 1 gives different areas in the two ways, 1 as an area and 0.785 as a diameter,
    // so the result shows which was stored last.
    Compute(state, {1.0L, 220.0L, 10.0L, 10.0L});
    EXPECT_TRUE(SameFloat(state.ConductorCount, 2.0f));
    EXPECT_TRUE(SameFloat(state.Resistivity, kCopperResistivity));
    EXPECT_TRUE(SameFloat(state.SectionArea, 0.7853981852531433f));
    EXPECT_TRUE(SameFloat(state.LoadVoltage, 215.5436553955078f));
}

// kPi lies between the midpoints to its two neighbours, checked by exact
// decimal expansion against the digits of pi, not against a bit pattern.
TEST(CalculateTest, PiIsTheNearestExtendedValue)
{
    // Text comparison orders these numbers correctly because each has one digit before the point
    // and the midpoints are cut to the same length.
    const std::string piDigits = "3.1415926535897932384626433832795028841971";  // 40 places, truncated
    // π lies between 2 and 4, so scaling by 2^62 puts it between 2^63 and 2^64: an integer that
    // uses all 64 bits of the significand.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(kPi, 62));
    // Scaling back proves that the cast dropped no fraction; otherwise the midpoints would belong
    // to another value.
    ASSERT_EQ(std::ldexp(static_cast<Extended>(significand), -62), kPi);
    const auto truncated = [&](const std::string& text) { return text.substr(0, piDigits.size()); };
    EXPECT_LT(truncated(test::ExactMidpoint(significand - 1, -62)), piDigits);
    EXPECT_LT(piDigits, truncated(test::ExactMidpoint(significand, -62)));
}

}  // namespace
}  // namespace wirecalc
