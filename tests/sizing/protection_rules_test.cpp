// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the protective devices against values worked out by hand from
// IEC 60364-4-43: overload (433.1: I_B <= In <= Iz, I2 <= 1.45 x Iz), the
// conventional operating currents of breakers (IEC 60898-1: 1.45 x In) and
// gG fuses (IEC 60269-1: 1.6, 1.9 and 2.1 x In), k of Table 43A, and the
// adiabatic limit of 434.5.2 (S >= I x sqrt(t) / k), each at its boundary.
#include <gtest/gtest.h>

#include "sizing/capacity_check.h"
#include "sizing/exact_comparison.h"
#include "sizing/short_circuit_check.h"
#include "support/case_name.h"

namespace wirecalc::sizing {
namespace {

struct ComparisonCase {
    const char* name;
    std::initializer_list<double> left;
    std::initializer_list<double> right;
    int sign;
};

void PrintTo(const ComparisonCase& c, std::ostream* os)
{
    *os << c.name;
}

// Products whose binary values land on the wrong side of, or exactly on, the
// decimal one: 24 x 0.65 is 15.600000000000001 in binary.
const ComparisonCase kComparisonCases[] = {
    {"load_at_a_grouped_capacity", {15.6}, {24.0, 0.65}, 0},
    {"a_hundredth_above_it", {15.61}, {24.0, 0.65}, 1},
    {"a_breaker_at_its_limit", {1.45, 36.0}, {1.45, 36.0, 1.0, 1.0, 1.0}, 0},
    {"point_one_plus_point_two", {0.3}, {0.1, 3.0}, 0},
    {"three_factors", {65.9808}, {96.0, 0.87, 0.79}, 0},
    {"just_below_three_factors", {65.9807}, {96.0, 0.87, 0.79}, -1},
    {"fault_at_the_adiabatic_limit", {10.0, 10.0, 115.0, 115.0}, {4.0, 4.0, 1000.0, 1000.0, 0.08265625}, 0},
    {"large_and_small", {1e-20}, {1e20}, -1},
};

class ExactComparisonTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(ExactComparisonTest, ComparesTheDecimals)
{
    EXPECT_EQ(CompareProducts(GetParam().left, GetParam().right), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactComparisonTest, testing::ValuesIn(kComparisonCases), wirecalc::test::CaseName{});

struct DeviceCase {
    const char* name;
    OverloadDevice device;
    double factor;
};

void PrintTo(const DeviceCase& c, std::ostream* os)
{
    *os << c.name;
}

const DeviceCase kDeviceCases[] = {
    {"breaker", {32.0, DeviceType::Breaker}, 1.45},
    {"small_breaker", {2.0, DeviceType::Breaker}, 1.45},
    {"fuse_of_4_a", {4.0, DeviceType::Fuse}, 2.1},
    {"fuse_above_4_a", {6.0, DeviceType::Fuse}, 1.9},
    {"fuse_of_13_a", {13.0, DeviceType::Fuse}, 1.9},
    {"fuse_of_16_a", {16.0, DeviceType::Fuse}, 1.6},
    {"fuse_of_160_a", {160.0, DeviceType::Fuse}, 1.6},
};

class ConventionalFactorTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(ConventionalFactorTest, IsTheStandardsFactor)
{
    EXPECT_EQ(ConventionalFactor(GetParam().device), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConventionalFactorTest, testing::ValuesIn(kDeviceCases), wirecalc::test::CaseName{});

struct CapacityCase {
    const char* name;
    double tabulated;
    double grouping;
    double load;
    std::optional<OverloadDevice> device;
    unsigned failed;
};

void PrintTo(const CapacityCase& c, std::ostream* os)
{
    *os << c.name;
}

// 4 mm2 copper PVC on a wall (C, two loaded) carries 36 A (B.52.2); 2.5 mm2
// of three loaded 24 A (B.52.4), four bunched circuits x 0.65 (B.52.17).
const CapacityCase kCapacityCases[] = {
    // gG 32 A: I2 = 1.6 x 32 = 51.2 <= 1.45 x 36 = 52.2.
    {"fuse_32_a_on_4_mm2", 36.0, 1.0, 30.0, OverloadDevice{32.0, DeviceType::Fuse}, 0},
    // gG 35 A: I2 = 56 > 52.2, though In 35 <= 36.
    {"fuse_35_a_on_4_mm2", 36.0, 1.0, 30.0, OverloadDevice{35.0, DeviceType::Fuse}, kOverloadCovered},
    // A breaker of 36 A: In = Iz and I2 = 52.2 = 1.45 x Iz.
    {"breaker_at_the_capacity", 36.0, 1.0, 36.0, OverloadDevice{36.0, DeviceType::Breaker}, 0},
    {"breaker_above_the_capacity", 36.0, 1.0, 30.0, OverloadDevice{40.0, DeviceType::Breaker},
        kDeviceWithinCapacity | kOverloadCovered},
    {"device_below_the_load", 36.0, 1.0, 30.0, OverloadDevice{25.0, DeviceType::Breaker}, kDeviceCarriesLoad},
    {"load_at_a_grouped_capacity", 24.0, 0.65, 15.6, std::nullopt, 0},
    {"load_above_a_grouped_capacity", 24.0, 0.65, 15.61, std::nullopt, kLoadWithinCapacity},
    {"device_at_a_grouped_capacity", 24.0, 0.65, 15.0, OverloadDevice{15.6, DeviceType::Breaker}, 0},
};

class CapacityRulesTest : public testing::TestWithParam<CapacityCase> {};

TEST_P(CapacityRulesTest, FailsExactlyTheRulesBroken)
{
    const CapacityCase& c = GetParam();
    Installation installation;
    installation.groupingFactor = c.grouping;
    const CapacityCheck check = CheckCapacity(c.tabulated, installation, c.load, c.device);
    EXPECT_EQ(check.failed, c.failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapacityRulesTest, testing::ValuesIn(kCapacityCases), wirecalc::test::CaseName{});

TEST(CapacityRulesTest, NoTableValueFailsOnItsOwn)
{
    const CapacityCheck check = CheckCapacity(std::nullopt, Installation{}, 10.0, OverloadDevice{16.0});
    EXPECT_EQ(check.failed, kCapacityTabulated);
}

struct KCase {
    const char* name;
    Material material;
    Insulation insulation;
    double section;
    double k;
};

void PrintTo(const KCase& c, std::ostream* os)
{
    *os << c.name;
}

// IEC 60364-4-43 Table 43A, as protection-data/line-conductor-k.csv has it
// confirmed by two sources.
const KCase kKCases[] = {
    {"copper_pvc", Material::Copper, Insulation::Pvc, 300.0, 115.0},
    {"copper_pvc_above_300", Material::Copper, Insulation::Pvc, 400.0, 103.0},
    {"copper_xlpe", Material::Copper, Insulation::Xlpe, 630.0, 143.0},
    {"aluminium_pvc", Material::Aluminium, Insulation::Pvc, 16.0, 76.0},
    {"aluminium_pvc_above_300", Material::Aluminium, Insulation::Pvc, 500.0, 68.0},
    {"aluminium_xlpe", Material::Aluminium, Insulation::Xlpe, 95.0, 94.0},
};

class AdiabaticFactorTest : public testing::TestWithParam<KCase> {};

TEST_P(AdiabaticFactorTest, IsTheTablesK)
{
    const KCase& c = GetParam();
    EXPECT_EQ(AdiabaticFactor(c.material, c.insulation, c.section), c.k);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdiabaticFactorTest, testing::ValuesIn(kKCases), wirecalc::test::CaseName{});

// 10 mm2 copper PVC withstands 4 kA for 115^2 x 10^2 / 4000^2 = 82.65625 ms.
TEST(ShortCircuitTest, HoldsUpToTheAdiabaticLimit)
{
    const ShortCircuitCheck atLimit =
        CheckShortCircuit(Material::Copper, Insulation::Pvc, 10.0, FaultLevel{4.0, 0.08265625});
    EXPECT_TRUE(atLimit.met);
    EXPECT_EQ(atLimit.k, 115.0);
    EXPECT_NEAR(atLimit.minimum, 10.0, 1e-12);
    EXPECT_FALSE(CheckShortCircuit(Material::Copper, Insulation::Pvc, 10.0, FaultLevel{4.0, 0.0826563}).met);
    // 6 kA for 0.4 s: 6000 x 0.6324555 / 115 = 32.99768 mm2.
    const ShortCircuitCheck large = CheckShortCircuit(Material::Copper, Insulation::Pvc, 35.0, FaultLevel{6.0, 0.4});
    EXPECT_TRUE(large.met);
    EXPECT_NEAR(large.minimum, 32.99768, 1e-5);
}

}  // namespace
}  // namespace wirecalc::sizing
