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
    EXPECT_NE(text.find("## Not checked"), std::string::npos);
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
    // The columns: the circuit, every input given in any row, then the results.
    EXPECT_NE(text.find("3 circuits, 2 fail; a page for each follows.\n"
                        "row 1 (line 2) | 10 | 20 |  | 4.000 mm² | the capacity, I2 ≤ 1.45 × Iz (at 2.500 mm²: "
                        "I2 40.000 A > 1.45 × Iz 39.150 A) | met | \n"
                        "row 2 (line 3) " +
                  kHostile + " |  | " + kHostile + " |  |  |  | not computed | line 3: current: " + kHostile +
                  " is not a number\n"
                  "row 3 (line 4) | 30 |  | 1.5 | 1.500 mm² | given | not met | not met: the current-carrying "
                  "capacity, the voltage drop\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("## Not computed\nline 3: current: " + kHostile), std::string::npos) << text;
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
