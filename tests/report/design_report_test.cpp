// SPDX-License-Identifier: GPL-3.0-or-later
// The design report of lines sized by the sizing layer: the figures, the
// table cells with their tables' numbers, the verdicts and what was not
// checked, against values worked by hand from sizing/data; a schedule's
// summary first; and every text escaped in the HTML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/design_report.h"
#include "report/html_writer.h"
#include "sizing/line_sizing.h"
#include "support/case_name.h"

namespace wirecalc::report {
namespace {

using sizing::Insulation;
using sizing::LineInputs;
using sizing::LineResults;

const ReportFacts kFacts{"wirecalc-cli 9.8.7", "2024-05-01", {}};

LineInputs Load(long double length, long double voltage, long double current)
{
    LineInputs inputs;
    inputs.numbers = {length, voltage, current, 0.0L};
    inputs.typed = {true, true, true, false};
    inputs.chooseSection = true;
    return inputs;
}

LineInputs OnWall(LineInputs inputs)
{
    inputs.installation = sizing::InstallationRequest{};  // method C, 30 °C, alone
    return inputs;
}

LineInputs Given(LineInputs inputs, long double section)
{
    inputs.numbers[std::size_t(sizing::FormNumber::Section)] = section;
    inputs.typed[std::size_t(sizing::FormNumber::Section)] = true;
    inputs.chooseSection = false;
    return inputs;
}

LineResults Sized(const LineInputs& inputs)
{
    const sizing::SizingOutcome outcome = sizing::SizeLine(inputs);
    const auto* results = std::get_if<LineResults>(&outcome);
    EXPECT_NE(results, nullptr) << "the line was not sized";
    return results ? *results : LineResults{};
}

// The document's texts, a table row as its cells joined by " | ".
std::string TextOf(const Document& document)
{
    std::string text = document.title + "\n";
    for (const std::string& note : document.notes)
        text += note + "\n";
    for (const Page& page : document.pages) {
        text += "# " + page.heading + "\n";
        for (const Section& section : page.sections) {
            text += "## " + section.heading + "\n";
            for (const Block& block : section.blocks) {
                if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
                    text += paragraph->text + "\n";
                    continue;
                }
                const Table& table = std::get<Table>(block);
                for (const std::vector<Cell>& row : table.rows) {
                    std::string line;
                    for (const Cell& cell : row)
                        line += (line.empty() ? "" : " | ") + cell.text;
                    text += line + "\n";
                }
            }
        }
    }
    return text;
}

struct ReportCase {
    const char* name;
    LineInputs inputs;
    std::vector<std::string> lines;  // each found in the report's text
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

LineInputs FuseOnWall()
{
    LineInputs inputs = OnWall(Load(10, 230, 20));
    inputs.device = sizing::OverloadDevice{25.0, sizing::DeviceType::Fuse};
    return inputs;
}

LineInputs FaultOnly()
{
    LineInputs inputs = Load(20, 400, 10);
    inputs.fault = sizing::FaultLevel{3.0, 0.1};
    return inputs;
}

LineInputs DropOnly()
{
    LineInputs inputs = Load(100, 230, 16);
    inputs.maxDrop = 3.0;
    return inputs;
}

LineInputs GivenFailingTwo()
{
    LineInputs inputs = Given(OnWall(Load(30, 230, 25)), 1.5L);
    inputs.maxDrop = 1.0;
    return inputs;
}

LineInputs Breaker(LineInputs inputs, double rated)
{
    inputs.device = sizing::OverloadDevice{rated, sizing::DeviceType::Breaker};
    return inputs;
}

// A 32 A type D breaker on 40 m of copper PVC, TN without Ze.
LineInputs DisconnectionDecides()
{
    LineInputs inputs = Breaker(OnWall(Load(40, 230, 25)), 32.0);
    inputs.maxDrop = 5.0;
    inputs.shock = sizing::ShockProtection{};
    inputs.shock->curve = sizing::BreakerCurve::D;
    return inputs;
}

// TT with a 30 mA RCD and an earth electrode of 1800 Ω.
LineInputs RcdInTt()
{
    LineInputs inputs = Breaker(Given(OnWall(Load(30, 230, 20)), 2.5L), 20.0);
    inputs.shock = sizing::ShockProtection{};
    inputs.shock->earthing = sizing::Earthing::Tt;
    inputs.shock->residualCurrent = 30.0;
    inputs.shock->electrodeResistance = 1800.0;
    return inputs;
}

// A flat twin-and-earth cable, 2.5/1.5 mm², behind a 20 A type C breaker, Ze 0.35 Ω.
LineInputs TwinAndEarth()
{
    LineInputs inputs = Breaker(Given(OnWall(Load(30, 230, 20)), 2.5L), 20.0);
    inputs.shock = sizing::ShockProtection{};
    inputs.shock->externalLoop = 0.35;
    inputs.shock->protectiveConductor = 1.5;
    return inputs;
}

// A distribution circuit of 35 mm² behind a 125 A gG fuse, TN.
LineInputs FuseFeedingABoard()
{
    LineInputs inputs = Given(OnWall(Load(20, 230, 100)), 35.0L);
    inputs.device = sizing::OverloadDevice{125.0, sizing::DeviceType::Fuse};
    inputs.shock = sizing::ShockProtection{};
    inputs.shock->circuit = sizing::CircuitKind::Distribution;
    return inputs;
}

// 600 A on three phases of copper XLPE on a wall, up to 3 cables per phase.
LineInputs InParallel()
{
    LineInputs inputs = OnWall(Load(100, 400, 600));
    inputs.phases = 3;
    inputs.insulation = Insulation::Xlpe;
    inputs.maxParallel = 3;
    return inputs;
}

const ReportCase kReportCases[] = {
    // Copper PVC on a wall (method C), one phase: Table B.52.2's column C
    // holds 2.5 mm² 27 A and 4 mm² 36 A; at 30 °C alone both factors are 1.
    // A 25 A gG fuse has I2 = 1.6 × 25 = 40 A: at 2.5 mm² 1.45 × 27 =
    // 39.15 A < 40 A, at 4 mm² 1.45 × 36 = 52.2 A. The 4 mm² conductor:
    // IEC 60228 4.61 Ω/km at 20 °C, × (1 + 0.00393 × 50) = 5.515865 at 70 °C,
    // × 2 × 10 m = 0.110317 Ω; drop 20 A × that = 2.206 V.
    {"capacity_limited_by_the_fuses_i2", FuseOnWall(),
        {"section | 4.000 mm² (chosen)",
            "limited by | the capacity, I2 ≤ 1.45 × Iz (at 2.500 mm²: I2 40.000 A > 1.45 × Iz 39.150 A)",
            "It, tabulated capacity | 36.000 A | Table B.52.2: copper, PVC, 2 loaded conductors, method C, 4 mm²",
            "k1, ambient temperature | 1.000 | Table B.52.14: air, PVC, row 30 °C (ambient 30.000 °C)",
            "k2, grouping | 1.000 | Table B.52.17 row 1: bunched in air, on a surface, embedded or enclosed; the row "
            "of 1 circuit (1 circuit run together)",
            "Iz, capacity | 36.000 A | It × k1 × k2", "I_B ≤ Iz | 20.000 A | 36.000 A | met",
            "I2, conventional operating current | 40.000 A | 1.600 × In: the conventional fusing current of a gG fuse, "
            "In ≥ 16 A (IEC 60269-1)",
            "I2 ≤ 1.45 × Iz | 40.000 A | 52.200 A | met", "In ≤ Iz | 25.000 A | 36.000 A | met",
            "R20 | 4.610 Ω/km | IEC 60228 Table 2 (class 2, stranded): copper, 4 mm²", "R, resistance | 0.110 Ω | ",
            "ΔU, drop | 2.206 V | ", "verdict | met: every check made is met",
            "the short circuit | give the prospective fault current", "the voltage drop | give the maximum drop"}},
    // 3 kA for 0.1 s on copper PVC (k = 115, Table 43A): 3000 × √0.1 ÷ 115
    // = 948.683 ÷ 115 = 8.249 mm², so 6 mm² is too small and 10 mm² is chosen.
    {"short_circuit", FaultOnly(),
        {"section | 10.000 mm² (chosen)", "limited by | the short circuit",
            "I, prospective fault current | 3.000 kA | given", "t, clearing time | 0.100 s | given",
            "k | 115.000 | Table 43A (IEC 60364-4-43): copper, PVC, up to 300 mm²",
            "minimum section | 8.249 mm² | I × √t ÷ k", "S ≥ I × √t ÷ k | 10.000 mm² | 8.249 mm² | met",
            "the current-carrying capacity | give the installation method",
            "the overload protection | give the overload device"}},
    // The window's 0.0175 Ω·mm²/m over two conductors of 100 m: 3.5 ÷ S Ω.
    // 3 % of 230 V is 6.9 V; 16 A over 6 mm² (0.583 Ω) drops 9.333 V, over
    // 10 mm² (0.35 Ω) 5.6 V = 2.435 %.
    {"drop_alone_on_the_windows_constants", DropOnly(),
        {"section | 10.000 mm² (chosen)", "limited by | the drop", "smaller section | 6.000 mm², drop 9.333 V",
            "ρ | 0.0175 Ω·mm²/m | the window's constant for copper (about 20 °C)", "R, resistance | 0.350 Ω | ",
            "ΔU, drop | 5.600 V | ", "ΔU %, drop percent | 2.435 % | 100 × ΔU ÷ U",
            "ΔU % ≤ the maximum | 2.435 % | 3.000 % | met", "ΔU = I × R, as the window computes it.",
            "the current-carrying capacity | give the installation method"}},
    // 1.5 mm² copper PVC on a wall carries 19.5 A (Table B.52.2), less than
    // 25 A: 128.205 % of it. Its 12.1 Ω/km × 1.1965 × 60 m = 0.869 Ω drop
    // 25 A × 0.868659 = 21.716 V, 9.442 % of 230 V, above the 1 % given.
    {"given_section_failing_two_checks", GivenFailingTwo(),
        {"section | 1.500 mm² (given)",
            "It, tabulated capacity | 19.500 A | Table B.52.2: copper, PVC, 2 loaded conductors, method C, 1.5 mm²",
            "I_B ÷ Iz, capacity use | 128.205 % |", "I_B ≤ Iz | 25.000 A | 19.500 A | not met",
            "R, resistance | 0.869 Ω | ", "ΔU, drop | 21.716 V | ", "ΔU % ≤ the maximum | 9.442 % | 1.000 % | not met",
            "verdict | not met: the current-carrying capacity, the voltage drop"}},
    // Table 41.1, TN, 120 < U0 ≤ 230 V: 0.4 s. Ia = 20 × 32 A = 640 A (type
    // D, breaker-instantaneous.csv); conventionally 0.8 × 230 V = 184 V,
    // so at most 184 ÷ 640 = 0.2875 Ω (just below in binary: 0.287).
    // The loop at 70 °C (× (1 + 0.00393 × 50) = 1.1965), protective
    // conductor = line (Table 54.2, S ≤ 16 mm²), X = 2 × 0.08 mΩ × 40 m =
    // 0.0064 Ω. 6 mm²: 3.08 × 1.1965 = 3.68522 Ω/km, R = 2 × 3.68522 × 0.04 =
    // 0.294818 Ω, Z = √(0.294818² + 0.0064²) = 0.294887 Ω, × 640 A =
    // 188.728 V > 184 V. 10 mm²: 1.83 × 1.1965 = 2.189595 Ω/km, R = 0.175168 Ω,
    // Z = 0.175284 Ω ≤ 0.287 Ω; the longest line 0.2875 × 40 ÷ 0.175284 =
    // 65.608 m. The drop (3.2 % at 6 mm²) and the capacity (46 A) pass at 6 mm².
    {"limited_by_disconnection", DisconnectionDecides(),
        {"section | 10.000 mm² (chosen)",
            "limited by | the disconnection (at 6.000 mm²: Z_line 0.295 Ω × Ia 640.000 A = 188.728 V > 0.8 × c × U0 "
            "184.000 V)",
            "Z_line × Ia ≤ 0.8 × c × U0 (IEC 60364-4-41, 411.4.4), the conventional method",
            "earthing system | TN | given (IT systems are not covered)", "U0, line to earth | 230.000 V | U, one phase",
            "t, required disconnection time | 0.400 s | IEC 60364-4-41 Table 41.1: TN, a.c., a final circuit up to 32 "
            "A (In 32.000 A), the row of U0 above 120 V up to 230 V; Table 41.1's scope of final circuits up to 32 A "
            "is "
            "the 2005 edition's, as national adoptions print it",
            "Ia, operating current | 640.000 A | 20.000 × In (In 32.000 A): the upper instantaneous multiple of a type "
            "D circuit-breaker, which trips within 0.1 s (IEC 60898-1)",
            "0.8 × c × U0 | 184.000 V |", "Ze, the loop outside the line | not given | the conventional method",
            "Z_line, the line's loop | 0.175 Ω | line and protective conductor (10 mm²) at 70.000 °C: √(R² + X²), R = "
            "(r_line + r_pe) × L, X = 2 × x × L",
            "Z_line × Ia | 112.182 V |", "largest Zs allowed | 0.287 Ω | 0.8 × c × U0 ÷ Ia", "max. length | 65.608 m |",
            "Z_line ≤ 0.8 × c × U0 ÷ Ia | 0.175 Ω | 0.287 Ω | met",
            "Table 54.2's minimum | 10.000 mm² | IEC 60364-5-54 Table 54.2, the row of S up to 16 mm²: S",
            "S_pe ≥ Table 54.2's minimum | 10.000 mm² | 10.000 mm² | met", "verdict | met: every check made is met",
            "the short circuit | give the prospective fault current"}},
    // TT, 120 < U0 ≤ 230 V: Table 41.1's 0.2 s. 1800 Ω × 30 mA = 54 V > 50 V.
    {"rcd_in_tt", RcdInTt(),
        {"RA × IΔn ≤ 50 V (IEC 60364-4-41, 411.5.3)",
            "t, required disconnection time | 0.200 s | IEC 60364-4-41 Table 41.1: TT, a.c., a final circuit up to 32 "
            "A (In 20.000 A), the row of U0 above 120 V up to 230 V",
            "RA, earth electrode's resistance | 1,800.000 Ω | given",
            "IΔn, the RCD's rated residual current | 30.000 mA | given", "RA × IΔn, touch voltage | 54.000 V |",
            "RA × IΔn ≤ 50 V | 54.000 V | 50.000 V | not met", "S_pe, protective conductor | 2.500 mm² |",
            "verdict | not met: protection against electric shock (automatic disconnection)"}},
    // At 70 °C: 2.5 mm² 7.41 × 1.1965 = 8.866065 Ω/km, 1.5 mm² 12.1 × 1.1965 =
    // 14.47765 Ω/km; R = 23.343715 × 0.03 = 0.700311 Ω, X = 2 × 0.08 mΩ × 30 m
    // = 0.0048 Ω, Z_line = 0.700328 Ω; Zs = 0.35 + that = 1.050328 Ω. Ia =
    // 10 × 20 A = 200 A: at most 230 ÷ 200 = 1.15 Ω, Zs × Ia = 210.066 V; the
    // longest line (1.15 − 0.35) × 30 ÷ 0.700328 = 34.270 m. The fault current
    // 230 ÷ 1.050328 = 218.979 A for 0.1 s: I² t = 4,795.191 A²s; k of a
    // copper PVC core 115 (pe-k-factors.csv): √4795.191 ÷ 115 = 0.602 mm².
    {"given_protective_conductor_with_ze", TwinAndEarth(),
        {"Zs × Ia ≤ c × U0 (IEC 60364-4-41, 411.4.4), Zs = Ze + Z_line",
            "Ze, the loop outside the line | 0.350 Ω | given", "c × U0 | 230.000 V |",
            "R20, protective conductor | 12.100 Ω/km | IEC 60228 Table 2 (class 2, stranded): copper, 1.5 mm²",
            "Z_line, the line's loop | 0.700 Ω | line and protective conductor (1.5 mm²) at 70.000 °C",
            "Zs, fault loop | 1.050 Ω | Ze + Z_line", "Zs × Ia | 210.066 V |",
            "largest Zs allowed | 1.150 Ω | c × U0 ÷ Ia", "Zs ≤ c × U0 ÷ Ia | 1.050 Ω | 1.150 Ω | met",
            "max. length | 34.270 m |", "S_pe ≥ √(I² t) ÷ k (IEC 60364-5-54, 543.1.2, the adiabatic formula)",
            "I, earth fault at the far end | 218.979 A | the automatic disconnection above",
            "t, duration | 0.100 s | a circuit-breaker in its instantaneous range trips within 0.1 s",
            "I² t | 4,795.191 A²s | I² × t",
            "k | 115.000 | IEC 60364-5-54 Annex A, Table A.54.4 (A.54.3 in the older numbering): a protective core of "
            "a "
            "cable, copper, PVC at 70 °C",
            "minimum section | 0.602 mm² | √(I² t) ÷ k", "S_pe ≥ √(I² t) ÷ k | 1.500 mm² | 0.602 mm² | met"}},
    // A TN distribution circuit: 5 s, where fuse-gG-gates.csv gives a 125 A
    // fuse-link's Imax(5 s), 715 A, from transcriptions only. Table 54.2:
    // 16 mm² for a line above 16 up to 35 mm².
    {"fuse_gate_from_transcriptions", FuseFeedingABoard(),
        {"t, required disconnection time | 5.000 s | IEC 60364-4-41, 411.3.2.3: TN, a distribution circuit",
            "Ia, operating current | 715.000 A | the Imax(5 s) gate of a gG fuse-link of In 125.000 A (IEC 60269-1): "
            "it melts within 5 s; this gate rests on open-source transcriptions only: the standard's table was not "
            "read",
            "Table 54.2's minimum | 16.000 mm² | IEC 60364-5-54 Table 54.2, the row of S above 16 up to 35 mm²: 16 mm²",
            "S_pe, protective conductor | 16.000 mm² |"}},
    // Table B.52.5, copper XLPE, 3 loaded, method C: 150 mm² 371 A, 185 mm²
    // 424 A, 300 mm² 576 A (< 600 A alone). Two cables make 2 circuits:
    // B.52.17 row 1 gives 0.80, so 2 × 371 × 0.8 = 593.6 A < 600 A and
    // 2 × 424 × 0.8 = 678.4 A. R = 0.0991 × (1 + 0.00393 × 70) = 0.126362 Ω/km
    // × 100 m ÷ 1000 ÷ 2 = 0.006318 Ω; ΔU = √3 × 600 × 0.006318 = 6.566 V.
    {"two_cables_in_parallel", InParallel(),
        {"section | 2 × 185 mm² (chosen)",
            "limited by | the capacity, I_B ≤ Iz (at 2 × 150 mm²: I_B 600.000 A > Iz 593.600 A)",
            "smaller section | 2 × 150 mm², drop", "N, cables in parallel | 2 | chosen",
            "k2, grouping | 0.800 | Table B.52.17 row 1: bunched in air, on a surface, embedded or enclosed; the row "
            "of "
            "2 circuits (1 circuit run together, each of its 2 cables a circuit: 1 − 1 + 2)",
            "It, tabulated capacity | 424.000 A | Table B.52.5: copper, XLPE, 3 loaded conductors, method C, 185 mm²",
            "Iz, capacity | 678.400 A | N × It × k1 × k2", "I_B ≤ Iz | 600.000 A | 678.400 A | met",
            "R = R20 × (1 + α × (t − 20)) × L × n ÷ (1000 × N)", "R, resistance | 0.006 Ω |", "ΔU, drop | 6.566 V |",
            "protection against electric shock (automatic disconnection) | give the earthing system, TN or TT (column "
            "earthing, option --earthing); IT systems are not covered"}},
};

class DesignReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(DesignReportTest, ShowsEveryFigureWithItsTable)
{
    const ReportCase& c = GetParam();
    const std::string text = TextOf(CircuitReport({"Circuit", {}, Sized(c.inputs)}, kFacts));
    for (const std::string& line : c.lines)
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "\nin:\n" << text;
    EXPECT_NE(text.find("wirecalc-cli 9.8.7\ndate: 2024-05-01\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignReportTest, testing::ValuesIn(kReportCases), wirecalc::test::CaseName{});

// A criterion made has its section; one not made is listed with what makes it.
TEST(DesignReportTest, ChecksNotMadeAreListedAndNotShown)
{
    const std::string text = TextOf(CircuitReport({"Circuit", {}, Sized(FaultOnly())}, kFacts));
    EXPECT_NE(text.find("## Short-circuit withstand"), std::string::npos);
    EXPECT_EQ(text.find("## Current-carrying capacity"), std::string::npos);
    EXPECT_EQ(text.find("## Voltage drop"), std::string::npos);
    EXPECT_EQ(text.find("## Automatic disconnection"), std::string::npos);
    EXPECT_EQ(text.find("## Protective conductor"), std::string::npos);
    EXPECT_NE(text.find("## Not checked"), std::string::npos);
    // The protective conductor comes with the earthing system: one row for both.
    EXPECT_NE(text.find("protection against electric shock (automatic disconnection) | give the earthing system"),
        std::string::npos);
    EXPECT_EQ(text.find("the protective conductor |"), std::string::npos);
}

const std::string kHostile = "<script>alert('x')</script> & \"co\"";

std::vector<Circuit> ThreeRows()
{
    return {
        {"row 1 (line 2)", {{"length", "10"}, {"current", "20"}}, Sized(FuseOnWall())},
        {"row 2 (line 3) " + kHostile, {{"current", kHostile}}, "line 3: current: " + kHostile + " is not a number"},
        {"row 3 (line 4)", {{"length", "30"}, {"section", "1.5"}}, Sized(GivenFailingTwo())},
    };
}

TEST(ScheduleReportTest, SummaryFirstThenAPagePerRow)
{
    const std::vector<Circuit> rows = ThreeRows();
    const Document document = ScheduleReport(rows, kFacts);
    ASSERT_EQ(document.pages.size(), 4u);
    EXPECT_EQ(document.pages[0].heading, "Summary");
    EXPECT_EQ(document.pages[1].heading, "row 1 (line 2)");
    EXPECT_EQ(document.pages[3].heading, "row 3 (line 4)");
    const std::string text = TextOf(document);
    // The columns: the circuit, the summary's inputs given in any row, then
    // the results; what limited a section in words alone, its figures on the
    // circuit's page.
    EXPECT_NE(text.find("3 circuits, 2 fail; a page for each follows.\n"
                        "row 1 (line 2) | 10 | 20 |  | 4.000 mm² | the capacity | met | \n"
                        "row 2 (line 3) " +
                  kHostile + " |  | " + kHostile + " |  |  |  | not computed | line 3: current: " + kHostile +
                  " is not a number\n"
                  "row 3 (line 4) | 30 |  | 1.5 | 1.500 mm² | given | not met | not met: the current-carrying "
                  "capacity, the voltage drop\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("## Not computed\nline 3: current: " + kHostile), std::string::npos) << text;
    EXPECT_NE(text.find("limited by | the capacity, I2 ≤ 1.45 × Iz (at 2.500 mm²: I2 40.000 A > 1.45 × Iz 39.150 A)"),
        std::string::npos)
        << text;
}

// The summary names a circuit's feed, load and route; the device's details
// and the earthing stand on the circuit's own page only.
TEST(ScheduleReportTest, SummaryKeepsToTheLoadAndTheRoute)
{
    const std::vector<Circuit> rows = {{"K1",
        {{"from", "DB1"}, {"length", "10"}, {"current", "20"}, {"curve", "B"}, {"earthing", "TN"}, {"max_drop", "3"}},
        Sized(FuseOnWall())}};
    const Document document = ScheduleReport(rows, kFacts);
    const std::string summary = TextOf({document.title, {}, {document.pages[0]}});
    EXPECT_NE(summary.find("1 circuit, 0 fail; a page follows.\nK1 | DB1 | 10 | 20 | 3 | 4.000 mm² | the capacity"),
        std::string::npos)
        << summary;
    EXPECT_EQ(summary.find("TN"), std::string::npos) << summary;
    const std::string page = TextOf({document.title, {}, {document.pages[1]}});
    EXPECT_NE(page.find("curve | B"), std::string::npos) << page;
    EXPECT_NE(page.find("earthing | TN"), std::string::npos) << page;
}

TEST(ScheduleReportTest, HtmlEscapesEveryTextAndBreaksPages)
{
    const std::string html = WriteHtml(ScheduleReport(ThreeRows(), kFacts));
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find(kHostile), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;co&quot;"), std::string::npos);
    // Four pages, each after the first on a new printed page.
    std::size_t pages = 0;
    for (std::size_t at = html.find("<section class=\"page\">"); at != std::string::npos;
         at = html.find("<section class=\"page\">", at + 1))
        ++pages;
    EXPECT_EQ(pages, 4u);
    EXPECT_NE(
        html.find("section.page + section.page { break-before: page; page-break-before: always;"), std::string::npos);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"));
    EXPECT_LT(html.find("<h2>Summary</h2>"), html.find("<h2>row 1 (line 2)</h2>"));
    EXPECT_EQ(html.find("<link"), std::string::npos) << "the file holds all it needs";
}

TEST(HtmlEscapeTest, WritesEachSpecialCharacterAsAReference)
{
    EXPECT_EQ(EscapeHtml("a<b>&\"c'd"), "a&lt;b&gt;&amp;&quot;c&#39;d");
    EXPECT_EQ(EscapeHtml("2,5 mm² – ΔU"), "2,5 mm² – ΔU");
}

}  // namespace
}  // namespace wirecalc::report
