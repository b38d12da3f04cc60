// SPDX-License-Identifier: GPL-3.0-or-later
// The section chosen for a line, the nominal section a real cable takes, and
// IEC 60228's resistances, against values worked out by hand from the
// tables' cells (B.52.2, B.52.4, B.52.17 and IEC 60228 Table 2).
#include <gtest/gtest.h>

#include "sizing/conductor_resistance.h"
#include "sizing/line_sizing.h"
#include "support/case_name.h"

namespace wirecalc::sizing {
namespace {

struct NominalCase {
    const char* name;
    Material material;
    double area;
    std::optional<double> taken;
    SectionTaking taking;
};

void PrintTo(const NominalCase& c, std::ostream* os)
{
    *os << c.name;
}

const NominalCase kNominalCases[] = {
    {"nominal", Material::Copper, 2.5, 2.5, SectionTaking::Nominal},
    // A 1.784 mm wire: pi x 1.784^2 / 4 = 2.49968 mm2.
    {"diameter_of_2_5", Material::Copper, 2.49968, 2.5, SectionTaking::WithinTolerance},
    {"two_percent_above_16", Material::Copper, 16.32, 16.0, SectionTaking::WithinTolerance},
    {"beyond_two_percent_of_16", Material::Copper, 16.33, 16.0, SectionTaking::NextSmaller},
    {"between_two_sections", Material::Copper, 3.0, 2.5, SectionTaking::NextSmaller},
    {"above_the_largest", Material::Copper, 1000.0, 630.0, SectionTaking::NextSmaller},
    {"below_the_smallest", Material::Copper, 0.3, std::nullopt, SectionTaking::Nominal},
    {"aluminium_below_10", Material::Aluminium, 6.0, std::nullopt, SectionTaking::Nominal},
    {"aluminium_above_10", Material::Aluminium, 12.0, 10.0, SectionTaking::NextSmaller},
};

class NominalSectionTest : public testing::TestWithParam<NominalCase> {};

TEST_P(NominalSectionTest, TakesTheSafeSection)
{
    const NominalCase& c = GetParam();
    const std::optional<TakenSection> taken = TakeNominalSection(c.material, c.area);
    ASSERT_EQ(taken.has_value(), c.taken.has_value());
    if (!taken)
        return;
    EXPECT_EQ(NominalArea(taken->index), *c.taken);
    EXPECT_EQ(taken->taking, c.taking);
}

INSTANTIATE_TEST_SUITE_P(Cases, NominalSectionTest, testing::ValuesIn(kNominalCases), wirecalc::test::CaseName{});

std::size_t IndexOf(double area)
{
    std::size_t index = 0;
    while (NominalArea(index) != area)
        ++index;
    return index;
}

// IEC 60228 Table 2 as the conductor data's README prints it from several
// makers' tables: 2.5 mm2 copper 7.41, 95 mm2 aluminium 0.320, 185 mm2
// copper class 2 0.0991 (class 1: 0.101) Ohm/km.
TEST(ConductorResistanceTest, IsTheStrandedMaximumAtTwenty)
{
    EXPECT_EQ(MaximumResistanceAt20(Material::Copper, IndexOf(2.5)), 7.41);
    EXPECT_EQ(MaximumResistanceAt20(Material::Aluminium, IndexOf(95.0)), 0.320);
    EXPECT_EQ(MaximumResistanceAt20(Material::Copper, IndexOf(185.0)), 0.0991);
    EXPECT_EQ(MaximumResistanceAt20(Material::Aluminium, IndexOf(6.0)), std::nullopt);
    // 7.41 x (1 + 0.00393 x 50) = 8.866065 Ohm/km at 70 deg C.
    EXPECT_NEAR(ResistanceAt(7.41, Material::Copper, 70.0), 8.866065, 1e-12);
    // 0.320 x (1 + 0.00403 x 70) = 0.410272 Ohm/km at 90 deg C.
    EXPECT_NEAR(ResistanceAt(0.320, Material::Aluminium, 90.0), 0.410272, 1e-12);
}

LineInputs Load(const char* length, const char* voltage, const char* current)
{
    LineInputs inputs;
    inputs.numbers = {std::stold(length), std::stold(voltage), std::stold(current), 0.0L};
    inputs.typed = {true, true, true, false};
    inputs.chooseSection = true;
    return inputs;
}

struct ChoiceCase {
    const char* name;
    LineInputs inputs;
    double section;
    std::optional<double> smaller;
    unsigned limitedBy;
    unsigned limitingRules;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

LineInputs OnWall(LineInputs inputs, std::optional<OverloadDevice> device = std::nullopt, int circuits = 1)
{
    InstallationRequest request;
    request.method = Method::C;
    request.circuits = circuits;
    inputs.installation = request;
    inputs.device = device;
    return inputs;
}

LineInputs ThreePhase(LineInputs inputs)
{
    inputs.phases = 3;
    return inputs;
}

LineInputs WithDrop(LineInputs inputs, double percent)
{
    inputs.maxDrop = percent;
    return inputs;
}

const ChoiceCase kChoiceCases[] = {
    // C, copper PVC, two loaded (B.52.2): 1.5 mm2 19.5 A, 2.5 mm2 27 A, 4 mm2 36 A.
    {"load_decides", OnWall(Load("10", "230", "20")), 2.5, 1.5, kCapacityCriterion, kLoadWithinCapacity},
    {"device_decides", OnWall(Load("10", "230", "25"), OverloadDevice{32.0}), 4.0, 2.5, kCapacityCriterion,
        kDeviceWithinCapacity | kOverloadCovered},
    // A gG 25 A on 2.5 mm2: I2 = 40 > 1.45 x 27 = 39.15; on 4 mm2 40 <= 52.2.
    {"fuse_i2_decides", OnWall(Load("10", "230", "20"), OverloadDevice{25.0, DeviceType::Fuse}), 4.0, 2.5,
        kCapacityCriterion, kOverloadCovered},
    // Three loaded (B.52.4) 2.5 mm2 24 A x 0.65 (four bunched) = 15.6 A exactly.
    {"load_at_a_grouped_capacity", ThreePhase(OnWall(Load("10", "400", "15.6"), std::nullopt, 4)), 2.5, 1.5,
        kCapacityCriterion, kLoadWithinCapacity},
    {"smallest_is_enough", OnWall(Load("10", "230", "5")), 1.5, std::nullopt, 0, 0},
    // 40 m at 25 A, 5 %: 4 mm2 at 70 deg C: 4.61 x 1.1965 / 1000 x 80 m x 25 A = 11.03 V = 4.80 %;
    // 2.5 mm2: 7.41 x 1.1965 / 1000 x 80 x 25 = 17.73 V, and In 32 > 27 too.
    {"drop_and_device", WithDrop(OnWall(Load("40", "230", "25"), OverloadDevice{32.0}), 5.0), 4.0, 2.5,
        kDropCriterion | kCapacityCriterion, kDeviceWithinCapacity | kOverloadCovered},
};

class SectionChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SectionChoiceTest, ChoosesTheSmallestEnough)
{
    const ChoiceCase& c = GetParam();
    const SizingOutcome outcome = SizeLine(c.inputs);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    EXPECT_TRUE(results.chosen);
    EXPECT_TRUE(Sound(results));
    EXPECT_EQ(results.sectionArea, c.section);
    ASSERT_EQ(results.smallerSection.has_value(), c.smaller.has_value());
    if (c.smaller) {
        EXPECT_EQ(NominalArea(*results.smallerSection), *c.smaller);
    }
    EXPECT_EQ(results.limitedBy, c.limitedBy);
    EXPECT_EQ(results.limitingRules, c.limitingRules);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionChoiceTest, testing::ValuesIn(kChoiceCases), wirecalc::test::CaseName{});

// Aluminium buried directly (D2) is tabulated from 16 mm2 only: the smallest
// candidate is chosen, not a 10 mm2 that was never one.
TEST(SectionChoiceTest, NamesOnlyRealCandidates)
{
    LineInputs inputs = Load("10", "400", "5");
    inputs.phases = 3;
    inputs.choices.material = Material::Aluminium;
    InstallationRequest request;
    request.method = Method::D2;
    inputs.installation = request;
    const SizingOutcome outcome = SizeLine(inputs);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    EXPECT_EQ(results.sectionArea, 16.0);
    EXPECT_EQ(results.smallerSection, std::nullopt);
}

// Two cables given per phase are counted as two circuits in the group
// (B.52.17 row 1: 0.80) and share the load: copper XLPE three loaded in free
// air (E, B.52.13) carries 399 A at 150 mm2 and 456 A at 185 mm2, so 2 x 150
// gives 2 x 399 x 0.8 = 638.4 A < 700 A and 2 x 185 gives 729.6 A.
TEST(SectionChoiceTest, TakesTheGivenCablesInParallel)
{
    LineInputs inputs = ThreePhase(Load("80", "400", "700"));
    inputs.insulation = Insulation::Xlpe;
    InstallationRequest request;
    request.method = Method::E;
    inputs.installation = request;
    inputs.parallel = 2;
    const SizingOutcome outcome = SizeLine(inputs);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    const LineResults& results = std::get<LineResults>(outcome);
    EXPECT_EQ(results.sectionArea, 185.0);
    EXPECT_EQ(results.parallel, 2);
    ASSERT_TRUE(results.capacity.has_value());
    EXPECT_NEAR(results.capacity->capacity, 729.6, 1e-9);
}

TEST(SectionChoiceTest, RefusesAMissingOrImpossibleLoad)
{
    LineInputs blank = OnWall(Load("30", "230", "0.01"));
    blank.typed[std::size_t(FormNumber::Current)] = false;
    const SizingOutcome missing = SizeLine(blank);
    ASSERT_TRUE(std::holds_alternative<InputRefusal>(missing));
    EXPECT_EQ(std::get<InputRefusal>(missing).number, FormNumber::Current);
    EXPECT_EQ(std::get<InputRefusal>(missing).reason, InputRefusalReason::Missing);

    LineInputs negative = OnWall(Load("10", "230", "-100"));
    negative.chooseSection = false;
    negative.numbers[std::size_t(FormNumber::Section)] = 1.5L;
    negative.typed[std::size_t(FormNumber::Section)] = true;
    const SizingOutcome refused = SizeLine(negative);
    ASSERT_TRUE(std::holds_alternative<InputRefusal>(refused));
    EXPECT_EQ(std::get<InputRefusal>(refused).reason, InputRefusalReason::NotPositive);
}

TEST(SectionChoiceTest, ThreePhasesCountOneConductorWhateverTheWindowSays)
{
    LineInputs inputs = OnWall(Load("100", "400", "10"));
    inputs.phases = 3;
    inputs.choices.conductors = Conductors::Two;
    inputs.chooseSection = false;
    inputs.numbers[std::size_t(FormNumber::Section)] = 2.5L;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    const SizingOutcome outcome = SizeLine(inputs);
    ASSERT_TRUE(std::holds_alternative<LineResults>(outcome));
    // One conductor of 100 m: 7.41 x 1.1965 / 1000 x 100 = 0.88661 Ohm.
    EXPECT_NEAR(std::get<LineResults>(outcome).resistance, 0.8866065, 1e-9);
}

}  // namespace
}  // namespace wirecalc::sizing
