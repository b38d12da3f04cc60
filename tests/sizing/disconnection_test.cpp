// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic disconnection, the protective conductor and parallel cables,
// against values worked out by hand from the tables' cells: IEC 60364-4-41
// Table 41.1, IEC 60898-1's multiples (B 5, C 10, D 20 x In), IEC 60269-1's
// gG gates (32 A: Imax(5 s) 150 A), Table 54.2, IEC 60228 Table 2 (copper
// class 2: 1.5 mm2 12.1, 2.5 mm2 7.41, 6 mm2 3.08, 10 mm2 1.83 Ohm/km) and
// B.52.17 row 1 (bunched: 2 circuits 0.80, 4 circuits 0.65). A copper
// conductor at 70 degC has 1 + 0.00393 x 50 = 1.1965 times its 20 degC
// resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sizing/capacity_check.h"
#include "sizing/disconnection_check.h"
#include "sizing/line_sizing.h"
#include "sizing/protective_conductor.h"
#include "support/case_name.h"

namespace wirecalc::sizing {
namespace {

struct TimeCase {
    const char* name;
    Earthing earthing;
    CircuitKind circuit;
    double u0;
    std::optional<double> rated;
    std::optional<double> seconds;  // none: not required
};

void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.name;
}

const TimeCase kTimeCases[] = {
    {"tn_230", Earthing::Tn, CircuitKind::Final, 230.0, 16.0, 0.4},
    {"tt_230", Earthing::Tt, CircuitKind::Final, 230.0, 16.0, 0.2},
    {"tn_110", Earthing::Tn, CircuitKind::Final, 110.0, 16.0, 0.8},
    {"tt_110", Earthing::Tt, CircuitKind::Final, 110.0, 16.0, 0.3},
    // 400 V / sqrt(3) = 230.94 V is within 1 % of 230 V (232.3 V): the 230 V band.
    {"tn_three_phase_400", Earthing::Tn, CircuitKind::Final, 400.0 / std::numbers::sqrt3, 16.0, 0.4},
    {"tn_one_percent_above_230", Earthing::Tn, CircuitKind::Final, 232.3, 16.0, 0.4},
    {"tn_beyond_one_percent", Earthing::Tn, CircuitKind::Final, 232.31, 16.0, 0.2},
    {"tt_400", Earthing::Tt, CircuitKind::Final, 400.0, 16.0, 0.07},
    {"tn_above_404", Earthing::Tn, CircuitKind::Final, 404.01, 16.0, 0.1},
    {"tt_above_404", Earthing::Tt, CircuitKind::Final, 480.0, 16.0, 0.04},
    {"at_50_volts_none", Earthing::Tn, CircuitKind::Final, 50.0, 16.0, std::nullopt},
    {"tn_distribution", Earthing::Tn, CircuitKind::Distribution, 230.0, 16.0, 5.0},
    {"tt_distribution", Earthing::Tt, CircuitKind::Distribution, 230.0, 16.0, 1.0},
    {"tn_final_32_amperes", Earthing::Tn, CircuitKind::Final, 230.0, 32.0, 0.4},
    {"tn_final_above_32_amperes", Earthing::Tn, CircuitKind::Final, 230.0, 40.0, 5.0},
    {"tt_final_above_32_amperes", Earthing::Tt, CircuitKind::Final, 230.0, 63.0, 1.0},
};

class RequiredTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(RequiredTimeTest, FollowsTable41_1)
{
    const TimeCase& c = GetParam();
    ShockProtection protection;
    protection.earthing = c.earthing;
    protection.circuit = c.circuit;
    EXPECT_EQ(RequiredDisconnectionTime(protection, c.u0, c.rated).seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredTimeTest, testing::ValuesIn(kTimeCases), wirecalc::test::CaseName{});

TEST(RequiredTimeTest, GivenTimeOverridesTheTable)
{
    ShockProtection protection;
    protection.requiredTime = 0.4;
    protection.circuit = CircuitKind::Distribution;
    EXPECT_EQ(RequiredDisconnectionTime(protection, 230.0, 63.0).seconds, 0.4);
}

struct CurrentCase {
    const char* name;
    ShockProtection protection;
    std::optional<OverloadDevice> device;
    double seconds;
    std::optional<double> amperes;  // none: refused
    OperatingRefusal refusal = OperatingRefusal::NoDevice;
};

void PrintTo(const CurrentCase& c, std::ostream* os)
{
    *os << c.name;
}

ShockProtection Curve(BreakerCurve curve)
{
    ShockProtection protection;
    protection.curve = curve;
    return protection;
}

ShockProtection WithIa(double amperes)
{
    ShockProtection protection;
    protection.operatingCurrent = amperes;
    return protection;
}

ShockProtection WithRcd(double milliamperes)
{
    ShockProtection protection;
    protection.residualCurrent = milliamperes;
    return protection;
}

const OverloadDevice kBreaker16{16.0, DeviceType::Breaker};
const OverloadDevice kFuse32{32.0, DeviceType::Fuse};

const CurrentCase kCurrentCases[] = {
    {"breaker_b", Curve(BreakerCurve::B), kBreaker16, 0.4, 80.0},                                  // 5 x 16
    {"breaker_c", Curve(BreakerCurve::C), kBreaker16, 0.4, 160.0},                                 // 10 x 16
    {"breaker_d", Curve(BreakerCurve::D), OverloadDevice{32.0, DeviceType::Breaker}, 0.4, 640.0},  // 20 x 32
    {"breaker_at_5_s", Curve(BreakerCurve::C), kBreaker16, 5.0, 160.0},
    {"breaker_below_0_1_s", Curve(BreakerCurve::C), kBreaker16, 0.07, std::nullopt,
        OperatingRefusal::BreakerBelowInstant},
    {"fuse_at_5_s", {}, kFuse32, 5.0, 150.0},
    {"fuse_not_in_the_table", {}, OverloadDevice{35.0, DeviceType::Fuse}, 5.0, std::nullopt,
        OperatingRefusal::FuseRatingUntabled},
    {"fuse_at_0_4_s", {}, kFuse32, 0.4, std::nullopt, OperatingRefusal::FuseShortTime},
    {"users_ia_for_a_fuse_at_0_4_s", WithIa(320.0), kFuse32, 0.4, 320.0},
    {"users_ia_below_0_1_s", WithIa(250.0), kBreaker16, 0.07, 250.0},
    {"rcd_in_tn", WithRcd(30.0), kBreaker16, 0.4, 0.03},
    {"rcd_without_a_device", WithRcd(300.0), std::nullopt, 0.4, 0.3},
    {"nothing_to_operate", {}, std::nullopt, 0.4, std::nullopt, OperatingRefusal::NoDevice},
};

class OperatingCurrentTest : public testing::TestWithParam<CurrentCase> {};

TEST_P(OperatingCurrentTest, FollowsTheDevicesRule)
{
    const CurrentCase& c = GetParam();
    RequiredTime time;
    time.seconds = c.seconds;
    const auto current = OperatingCurrentFor(c.protection, c.device, time);
    if (!c.amperes) {
        ASSERT_TRUE(std::holds_alternative<OperatingRefusal>(current));
        EXPECT_EQ(std::get<OperatingRefusal>(current), c.refusal);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<OperatingCurrent>(current));
    EXPECT_DOUBLE_EQ(std::get<OperatingCurrent>(current).amperes, *c.amperes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OperatingCurrentTest, testing::ValuesIn(kCurrentCases), wirecalc::test::CaseName{});

LineInputs Line(const char* length, const char* voltage, const char* current)
{
    LineInputs inputs;
    inputs.numbers = {std::stold(length), std::stold(voltage), std::stold(current), 0.0L};
    inputs.typed = {true, true, true, false};
    return inputs;
}

LineInputs WithSection(LineInputs inputs, long double section)
{
    inputs.numbers[std::size_t(FormNumber::Section)] = section;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    return inputs;
}

const LineResults& Results(const SizingOutcome& outcome)
{
    EXPECT_TRUE(std::holds_alternative<LineResults>(outcome));
    return std::get<LineResults>(outcome);
}

TEST(DisconnectionCheckTest, LargestLoopOfAB32WithTheVoltageFactor)
{
    // 0.95 x 230 / (5 x 32) = 218.5 / 160 = 1.365625 Ohm.
    DisconnectionBasis basis;
    basis.protection.externalLoop = 0.2;
    basis.protection.voltageFactor = 0.95;
    basis.lineToEarth = 230.0;
    basis.time.seconds = 0.4;
    basis.current = OperatingCurrent{5.0 * 32.0, OperatingBasis::BreakerMultiple, 5.0};
    const DisconnectionCheck check = CheckDisconnection(basis, 1.0, 10.0);
    EXPECT_NEAR(check.maxLoopImpedance, 1.365625, 1e-12);
    // Zs = 0.2 + 1.0 = 1.2 Ohm <= 1.365625: met; the longest line whose
    // 0.1 Ohm/m loop still fits, (1.365625 - 0.2) / 0.1 = 11.65625 m.
    EXPECT_TRUE(check.met);
    EXPECT_NEAR(*check.maxLength, 11.65625, 1e-9);
    EXPECT_FALSE(CheckDisconnection(basis, 1.17, 10.0).met);  // 1.37 Ohm
}

// A flat twin-and-earth cable, 2.5 mm2 line and 1.5 mm2 protective
// conductor, copper PVC at 70 degC, 30 m, on a B16 breaker, Ze 0.35 Ohm:
// R = (7.41 + 12.1) x 1.1965 / 1000 x 30 = 0.700311 Ohm, X = 2 x 0.00008 x
// 30 = 0.0048 Ohm, line loop sqrt(R^2 + X^2) = 0.700328 Ohm, Zs = 1.050328
// Ohm. Ia = 5 x 16 = 80 A, largest Zs 230 / 80 = 2.875 Ohm: met; max.
// length (2.875 - 0.35) / (0.700328 / 30) = 108.164 m. The fault current
// 230 / 1.050328 = 218.979 A for 0.1 s needs sqrt(218.979^2 x 0.1) / 115 =
// 0.602 mm2 (k of a PVC core, 115).
TEST(DisconnectionCheckTest, TwinAndEarthCableOnAB16)
{
    LineInputs inputs = WithSection(Line("30", "230", "10"), 2.5L);
    inputs.installation = InstallationRequest{};
    inputs.device = OverloadDevice{16.0, DeviceType::Breaker};
    ShockProtection shock;
    shock.curve = BreakerCurve::B;
    shock.externalLoop = 0.35;
    shock.protectiveConductor = 1.5;
    inputs.shock = shock;
    const SizingOutcome outcome = SizeLine(inputs);
    const LineResults& results = Results(outcome);
    ASSERT_TRUE(results.disconnection);
    const DisconnectionCheck& check = *results.disconnection;
    EXPECT_NEAR(check.lineLoop, 0.700328, 5e-7);
    EXPECT_NEAR(check.loopImpedance, 1.050328, 5e-7);
    EXPECT_DOUBLE_EQ(check.maxLoopImpedance, 2.875);
    EXPECT_TRUE(check.met);
    EXPECT_NEAR(*check.maxLength, 108.164, 5e-4);
    ASSERT_TRUE(results.protectiveConductor);
    EXPECT_EQ(NominalArea(results.protectiveConductor->index), 1.5);
    EXPECT_NEAR(results.protectiveConductor->minimum, 0.602, 5e-4);
    EXPECT_TRUE(results.protectiveConductor->met);
    EXPECT_TRUE(Sound(results));
}

// 40 m at 230 V, 25 A, max. drop 5 %, method C, a type D 32 A breaker,
// TN: drop and capacity take 4 mm2, but Ia = 20 x 32 = 640 A and the
// conventional method allows 0.8 x 230 = 184 V. 6 mm2 with its 6 mm2
// protective conductor: R = 2 x 3.08 x 1.1965 / 1000 x 40 = 0.294818 Ohm,
// X = 0.0064 Ohm, loop 0.294887 Ohm, x 640 A = 188.7 V > 184 V. 10 mm2:
// 2 x 1.83 x 1.1965 / 1000 x 40 = 0.1751676 Ohm, loop sqrt(0.1751676^2 + 0.0064^2) = 0.1752845 Ohm, x 640 = 112.2 V.
LineInputs FirstExample()
{
    LineInputs inputs = Line("40", "230", "25");
    inputs.chooseSection = true;
    inputs.maxDrop = 5.0;
    inputs.installation = InstallationRequest{};
    inputs.device = OverloadDevice{32.0, DeviceType::Breaker};
    ShockProtection shock;
    shock.curve = BreakerCurve::D;
    inputs.shock = shock;
    return inputs;
}

TEST(DisconnectionChoiceTest, DisconnectionDecidesTheSection)
{
    const SizingOutcome outcome = SizeLine(FirstExample());
    const LineResults& results = Results(outcome);
    EXPECT_EQ(results.sectionArea, 10.0);
    EXPECT_EQ(results.limitedBy, kDisconnectionCriterion);
    EXPECT_EQ(NominalArea(*results.smallerSection), 6.0);
    EXPECT_NEAR(results.disconnection->lineLoop, 0.1752845, 5e-7);
}

TEST(DisconnectionChoiceTest, NoSectionWhenZeAloneIsAboveTheLargest)
{
    // 230 / 640 = 0.359 Ohm < Ze 0.4 Ohm.
    LineInputs inputs = FirstExample();
    inputs.shock->externalLoop = 0.4;
    const SizingOutcome outcome = SizeLine(inputs);
    ASSERT_TRUE(std::holds_alternative<NoneEnough>(outcome));
    const NoneEnough& none = std::get<NoneEnough>(outcome);
    EXPECT_EQ(none.failing, kDisconnectionCriterion);
    ASSERT_TRUE(none.disconnection);
    EXPECT_NEAR(none.disconnection->maxLoopImpedance, 0.359375, 1e-12);
}

TEST(DisconnectionCheckTest, RcdInTtChecksTheTouchVoltage)
{
    LineInputs inputs = WithSection(Line("30", "230", "10"), 2.5L);
    inputs.installation = InstallationRequest{};
    ShockProtection shock;
    shock.earthing = Earthing::Tt;
    shock.residualCurrent = 30.0;
    shock.electrodeResistance = 1666.0;  // x 0.03 A = 49.98 V
    inputs.shock = shock;
    const SizingOutcome met = SizeLine(inputs);
    EXPECT_TRUE(Results(met).disconnection->met);
    inputs.shock->electrodeResistance = 1700.0;  // 51 V
    const SizingOutcome outcome = SizeLine(inputs);
    EXPECT_FALSE(Results(outcome).disconnection->met);
    EXPECT_NEAR(*Results(outcome).disconnection->touchVoltage, 51.0, 1e-12);
    inputs.shock->electrodeResistance.reset();
    EXPECT_TRUE(std::holds_alternative<DisconnectionRefusal>(SizeLine(inputs)));
}

TEST(DisconnectionCheckTest, RcdInTtAtExactly50Volts)
{
    // 500 Ohm x 100 mA = 50 V exactly: met.
    DisconnectionBasis basis;
    basis.protection.earthing = Earthing::Tt;
    basis.protection.residualCurrent = 100.0;
    basis.protection.electrodeResistance = 500.0;
    basis.lineToEarth = 230.0;
    basis.time.seconds = 0.2;
    EXPECT_TRUE(CheckDisconnection(basis, 0.5, 20.0).met);
}

struct ProtectiveCase {
    double line;
    double protective;
};

TEST(ProtectiveConductorTest, Table54_2RoundsHalfUpToANominalSection)
{
    // S <= 16: S; 16 < S <= 35: 16; S > 35: S / 2 up to the next nominal section.
    const ProtectiveCase cases[] = {{1.5, 1.5}, {16, 16}, {25, 16}, {35, 16}, {50, 25}, {70, 35}, {95, 50}, {120, 70},
        {150, 95}, {185, 95}, {240, 120}, {300, 150}};
    for (const auto& [line, protective] : cases) {
        std::size_t index = 0;
        while (NominalArea(index) != line)
            ++index;
        EXPECT_EQ(NominalArea(TableProtectiveSection(Material::Copper, index)), protective) << line;
    }
}

TEST(ProtectiveConductorTest, KOfACableCore)
{
    EXPECT_EQ(ProtectiveConductorFactor(Material::Copper, Insulation::Pvc, 1.5), 115.0);
    EXPECT_EQ(ProtectiveConductorFactor(Material::Copper, Insulation::Pvc, 400.0), 103.0);
    EXPECT_EQ(ProtectiveConductorFactor(Material::Copper, Insulation::Xlpe, 16.0), 143.0);
    EXPECT_EQ(ProtectiveConductorFactor(Material::Aluminium, Insulation::Pvc, 16.0), 76.0);
    EXPECT_EQ(ProtectiveConductorFactor(Material::Aluminium, Insulation::Xlpe, 16.0), 94.0);
}

TEST(ParallelCablesTest, EachCableCountsAsACircuitOfTheGroup)
{
    // Two circuits given, this one of three cables: 2 - 1 + 3 = 4 circuits, 0.65.
    LineInputs inputs = Line("10", "400", "100");
    InstallationRequest request;
    request.circuits = 2;
    inputs.installation = request;
    const auto installation = std::get<std::optional<Installation>>(LineInstallation(inputs, 3));
    EXPECT_EQ(installation->groupingFactor, 0.65);
    // One cable of the same group: 2 circuits, 0.80.
    EXPECT_EQ(std::get<std::optional<Installation>>(LineInstallation(inputs, 1))->groupingFactor, 0.80);
}

TEST(ParallelCablesTest, CapacityResistanceAndLoopShare)
{
    // 2 x 10 mm2 copper PVC on a wall, one phase, 40 m, alone: 2 circuits,
    // 0.80; Iz = 2 x 63 x 0.80 = 100.8 A. R = 2 x 1.83 x 1.1965 / 1000 x 40 / 2
    // = 0.087584 Ohm.
    LineInputs inputs = WithSection(Line("40", "230", "100"), 10.0L);
    inputs.installation = InstallationRequest{};
    inputs.parallel = 2;
    const SizingOutcome outcome = SizeLine(inputs);
    const LineResults& results = Results(outcome);
    EXPECT_NEAR(results.capacity->capacity, 100.8, 1e-9);
    EXPECT_EQ(results.capacity->failed, 0u);
    EXPECT_NEAR(results.resistance, 0.087584, 5e-7);
}

TEST(ParallelCablesTest, ChoiceTakesTheFewestCablesFirst)
{
    // 200 A on a wall (B.52.2, C): one cable of 70 mm2 carries 213 A, 50 mm2
    // only 168 A.
    LineInputs inputs = Line("10", "230", "200");
    inputs.chooseSection = true;
    inputs.installation = InstallationRequest{};
    inputs.maxParallel = 3;
    const SizingOutcome one = SizeLine(inputs);
    EXPECT_EQ(Results(one).parallel, 1);
    EXPECT_EQ(Results(one).sectionArea, 70.0);
    // Up to 50 mm2 a cable: two of 35 mm2 carry 2 x 138 x 0.80 = 220.8 A,
    // two of 25 mm2 2 x 112 x 0.80 = 179.2 A.
    inputs.maxSection = 50.0;
    const SizingOutcome two = SizeLine(inputs);
    EXPECT_EQ(Results(two).parallel, 2);
    EXPECT_EQ(Results(two).sectionArea, 35.0);
    EXPECT_EQ(NominalArea(*Results(two).smallerSection), 25.0);
    EXPECT_EQ(Results(two).smallerParallel, 2);
}

}  // namespace
}  // namespace wirecalc::sizing
