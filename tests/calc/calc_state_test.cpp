// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation state and the ten stores that the window's handlers make.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>

#include "calc/calc_state.h"
#include "calc/float_errors.h"
#include "support/case_name.h"
#include "support/expect_throw_msg.h"

namespace wirecalc {
namespace {

// Checks the state's initial zeros and its store functions by comparing whole records as bit
// patterns, so a store that touched a neighbouring field, or left a zero of the wrong sign, fails.
// A parameter row pairs a store function with a pointer to the member it should change, and the
// test sets that one member on a fresh state to get the expected record. Field values are narrowed
// and may overflow; the radio buttons store constants and are tested in pairs.
std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The eleven values as bit patterns, in the record's order.
using StateWords = std::array<std::uint32_t, 11>;
StateWords Words(const CalcState& state)
{
    // The cast compiles only if the state is trivially copyable and exactly as large as eleven
    // 32-bit words, so an added field stops the build here.
    return std::bit_cast<StateWords>(state);
}

TEST(CalcStateTest, StartsAsElevenPositiveZeros)
{
    const CalcState state;
    static_assert(sizeof(CalcState) == 11 * sizeof(float));
    EXPECT_EQ(Words(state), StateWords{});
}

struct FieldStoreCase {
    const char* name;
    void (*store)(CalcState&, Extended);
    float CalcState::*target;
};

void PrintTo(const FieldStoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldStores : public testing::TestWithParam<FieldStoreCase> {};

TEST_P(FieldStores, NarrowsTheFieldValueIntoItsTargetOnly)
{
    const FieldStoreCase& c = GetParam();
    CalcState state;
    c.store(state, 0.001L);
    CalcState expected;
    expected.*c.target = 0.0010000000474974513f;
    EXPECT_EQ(Words(state), Words(expected));

    c.store(state, -0x1p-150L);  // too small for a float: a zero of the same sign
    EXPECT_EQ(Bits(state.*c.target), 0x80000000u);
}

TEST_P(FieldStores, ValueTooLargeLeavesTheTargetUnchanged)
{
    const FieldStoreCase& c = GetParam();
    CalcState state;
    // A nonzero value goes in first, so a failed store that cleared the target would show up.
    c.store(state, 12.0L);
    // The last value is the midpoint between the largest float, 0x1.fffffep127, and 2^128; a tie
    // goes to the even side, which is already out of range.
    for (const Extended tooLarge : {1e39L, -1e39L, 0x1.ffffffp127L}) {
        SCOPED_TRACE(static_cast<double>(tooLarge));
        EXPECT_THROW_MSG(c.store(state, tooLarge), EOverflow, "Floating point overflow");
        EXPECT_EQ(state.*c.target, 12.0f);
    }
    c.store(state, 0x1.fffffefffffffffep127L);  // just below: the largest float
    EXPECT_EQ(Bits(state.*c.target), 0x7F7FFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldStores,
    testing::Values(FieldStoreCase{"length", StoreWireLength, &CalcState::WireLength},
        FieldStoreCase{"voltage", StoreSupplyVoltage, &CalcState::SupplyVoltage},
        FieldStoreCase{"current", StoreLoadCurrent, &CalcState::LoadCurrent},
        FieldStoreCase{"section", StoreSectionValue, &CalcState::SectionValue}),
    wirecalc::test::CaseName{});

struct RadioStoreCase {
    const char* name;
    void (*selectOther)(CalcState&);  // the other button of the same pair
    void (*select)(CalcState&);
    float CalcState::*target;
    // The exact float expected, as its bits: 0x3F800000 is 1 and 0x40000000 is 2.
    std::uint32_t bits;
};

void PrintTo(const RadioStoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class RadioStores : public testing::TestWithParam<RadioStoreCase> {};

TEST_P(RadioStores, StoreTheirConstantReplacingTheOtherButtonsValue)
{
    const RadioStoreCase& c = GetParam();
    CalcState state;
    // Selecting the other button first matters most for area entry: its constant is zero, which a
    // fresh state already holds, so without this line a select that did nothing would pass.
    c.selectOther(state);
    c.select(state);
    CalcState expected;
    expected.*c.target = std::bit_cast<float>(c.bits);
    EXPECT_EQ(Words(state), Words(expected));
}

INSTANTIATE_TEST_SUITE_P(Buttons, RadioStores,
    testing::Values(RadioStoreCase{"copper", SelectAluminium, SelectCopper, &CalcState::Resistivity, 0x3C8F5C29u},
        RadioStoreCase{"aluminium", SelectCopper, SelectAluminium, &CalcState::Resistivity, 0x3CD4FDF4u},
        RadioStoreCase{
            "one_conductor", SelectTwoConductors, SelectOneConductor, &CalcState::ConductorCount, 0x3F800000u},
        RadioStoreCase{
            "two_conductors", SelectOneConductor, SelectTwoConductors, &CalcState::ConductorCount, 0x40000000u},
        RadioStoreCase{"diameter_entry", SelectAreaEntry, SelectDiameterEntry, &CalcState::SectionMode, 0x3F800000u},
        RadioStoreCase{"area_entry", SelectDiameterEntry, SelectAreaEntry, &CalcState::SectionMode, 0x00000000u}),
    wirecalc::test::CaseName{});

}  // namespace
}  // namespace wirecalc
