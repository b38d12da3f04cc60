// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/design_report.h"

#include <algorithm>
#include <array>

#include "calc/calc_state.h"
#include "report/criteria.h"
#include "report/figures.h"
#include "report/number_text.h"
#include "sizing/conductor_resistance.h"

namespace wirecalc::report {
namespace {

using sizing::LineResults;

// Turns circuits, computed or refused, into a Document of plain texts. CircuitReport gives one
// page, ScheduleReport a summary and then the same kind of page for each circuit, both through
// CircuitPage. The verdict, the names of what failed, the check sections and the list of checks
// not made all walk Criteria(), so a row added there reaches them all; the "limited by" words come
// from a table of their own here. The results are only read, and nothing is kept between calls.
constexpr std::string_view kCircuitTitle = "Cable design report";
constexpr std::string_view kScheduleTitle = "Cable schedule: design report";
constexpr std::string_view kNotComputed = "not computed";

struct Named {
    unsigned bit;
    std::string_view name;
};
// The order here is the order of the words in "limited by". A bit of `limitedBy` without a row
// here is left out of that text.
constexpr std::array<Named, 4> kCriterionNames = {
    {{sizing::kDropCriterion, "the drop"}, {sizing::kCapacityCriterion, "the capacity"},
        {sizing::kShortCircuitCriterion, "the short circuit"}, {sizing::kDisconnectionCriterion, "the disconnection"}}};

// Whether a separator is due is read from the text so far, so the first words must not be empty.
// {"a", "b"} with ", " gives "a, b"; no words give an empty text.
template<typename Word> std::string Joined(const std::vector<Word>& words, std::string_view separator)
{
    std::string text;
    for (const Word& word : words) {
        if (!text.empty())
            text.append(separator);
        text.append(word);
    }
    return text;
}

// No separators are passed here, unlike in Figures::Figure, so these numbers do not follow the
// user's locale.
std::string Shortest(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

std::vector<std::string_view> CriteriaNotMet(const LineResults& results)
{
    std::vector<std::string_view> failed;
    for (const Criterion& criterion : Criteria()) {
        // The comparison with false is deliberate: an empty optional is not equal to false, so a
        // check that was not made does not count as failed. Written as a plain negation, it would
        // name unmade checks and pass over the failed ones.
        if (criterion.verdict(results) == false)
            failed.push_back(criterion.name);
    }
    return failed;
}

std::string VerdictText(const LineResults& results)
{
    const std::vector<std::string_view> failed = CriteriaNotMet(results);
    if (!failed.empty())
        return "not met: " + Joined(failed, ", ");
    // An empty list of failures has two causes, every check met or none made, so a second walk
    // asks whether some verdict exists at all.
    const bool checked = std::ranges::any_of(
        Criteria(), [&](const Criterion& criterion) { return criterion.verdict(results).has_value(); });
    return checked ? "met: every check made is met" : "no check was made";
}

Cell VerdictCell(const LineResults& results)
{
    const bool met = CriteriaNotMet(results).empty();
    return {VerdictText(results), met ? Verdict::Met : Verdict::NotMet};
}

// "2 × 185 mm²": cables in parallel, each of that nominal section, as
// wirecalc-cli writes them.
std::string ParallelAreaText(int cables, std::size_t index)
{
    return std::to_string(cables) + " × " + std::string(sizing::kNominalSections[index].text) + " mm²";
}

std::string LineAreaText(const LineResults& results, const Figures& figures)
{
    // The parallel form needs the index of a nominal section, because its words are taken from
    // kNominalSections; without one the plain area is written.
    if (results.parallel > 1 && results.nominal)
        return ParallelAreaText(results.parallel, results.nominal->index);
    return figures.Figure(results.sectionArea, "mm²");
}

// The candidate tried before the chosen one.
std::string SmallerAreaText(const LineResults& results, const Figures& figures)
{
    // Read without a test: callers must first see that smallerSection has a value.
    const std::size_t index = *results.smallerSection;
    // The count is written as soon as either candidate has cables in parallel. If two cables were
    // chosen and one was tried before, the text starts with "1 × ", so that the two can be
    // compared.
    if (results.parallel > 1 || results.smallerParallel > 1)
        return ParallelAreaText(results.smallerParallel, index);
    return figures.Figure(sizing::NominalArea(index), "mm²");
}

std::string SectionText(const LineResults& results, const Figures& figures)
{
    std::string text = LineAreaText(results, figures);
    // Tested first, because the notes below speak of the area the user gave, and a chosen section
    // has none to mention.
    if (results.chosen)
        return text + " (chosen)";
    // Only a section that was moved to a nominal one gets the longer note. With 148 given and
    // taken within the tolerance, the ending is "(the nominal section within 2 % of the 148 mm²
    // given)".
    if (results.nominal && results.nominal->taking != sizing::SectionTaking::Nominal) {
        text += results.nominal->taking == sizing::SectionTaking::WithinTolerance
            ? " (the nominal section within 2 % of the "
            : " (the nominal section below the ";
        return text + Shortest(results.nominal->given) + " mm² given)";
    }
    return text + " (given)";
}

// Which rule of the capacity the smaller candidate failed, with its figures.
std::string CapacityLimit(const LineResults& results, const Figures& figures)
{
    // Several rule bits may be set, but one rule is explained. The tests below go in the order
    // load, device, overload, which must stay that of CapacityRuleText, or the rule named and the
    // figures beside it would differ. The caller makes sure that smallerCapacity has a value and
    // that some bit is set.
    const unsigned rules = results.limitingRules;
    const sizing::CapacityCheck& smaller = *results.smallerCapacity;
    std::string text(CapacityRuleText(rules));
    text += " (at " + SmallerAreaText(results, figures) + ": ";
    if (rules & sizing::kLoadWithinCapacity) {
        text += "I_B " + figures.Figure(results.loadCurrent, "A") + " > Iz " + figures.Figure(smaller.capacity, "A");
    } else if (rules & sizing::kDeviceWithinCapacity) {
        // `rated` here, and the conventional current below, are read without a test: a set bit has
        // to come with its value.
        text += "In " + figures.Figure(*smaller.rated, "A") + " > Iz " + figures.Figure(smaller.capacity, "A");
    } else if (rules & sizing::kOverloadCovered) {
        // The limit shown is 1.45 × Iz, multiplied before it is formatted: for a capacity of 20 A
        // it is 29 A.
        text += "I2 " + figures.Figure(*smaller.conventionalCurrent, "A") + " > 1.45 × Iz " +
            figures.Figure(1.45 * smaller.capacity, "A");
    } else {
        text += "no value in the table";
    }
    return text + ")";
}

// The smaller candidate's fault loop against what its device allows.
std::string DisconnectionLimit(const LineResults& results, const Figures& figures)
{
    const sizing::DisconnectionCheck& smaller = *results.smallerDisconnection;
    // Without an external loop the conventional method applies, which changes both the name of the
    // impedance and the limit. With c = 1 and U0 = 230 V the limit is 0.8 × 230 = 184 V, against
    // 230 V with the external loop counted; a loop of 1.5 Ω at 160 A gives 240 V and exceeds
    // either.
    const bool conventional = !smaller.externalLoop;
    return "(at " + SmallerAreaText(results, figures) + ": " + (conventional ? "Z_line " : "Zs ") +
        figures.Figure(smaller.loopImpedance, "Ω") + " × Ia " + figures.Figure(smaller.current->amperes, "A") + " = " +
        figures.Figure(smaller.loopImpedance * smaller.current->amperes, "V") + " > " +
        (conventional ? "0.8 × c × U0 " : "c × U0 ") + figures.Figure(FaultDrivingVoltage(smaller), "V") + ")";
}

// The criteria the next smaller candidate failed, with the capacity's rule
// and the disconnection's figures there, as wirecalc-cli's "limited by"
// says it.
// What decided the section; with `figures`, the smaller candidate's figures
// that failed beside each criterion (the circuit's page), else the criteria
// alone (the schedule's summary, a line a circuit on paper).
std::string LimitedByText(const LineResults& results, const Figures* figures)
{
    // This return also guards the code below, where SmallerAreaText reads smallerSection
    // unchecked.
    if (!results.smallerSection)
        return "minimum: the smallest candidate passes every criterion";
    std::vector<std::string> names;
    // Each criterion that failed adds one entry, so drop and disconnection together read "the drop
    // and the disconnection" when no figures are asked for.
    for (const auto& [bit, name] : kCriterionNames) {
        if ((results.limitedBy & bit) == 0)
            continue;
        std::string text(name);
        // All three conditions are needed: with no rule bit set, CapacityLimit would report a
        // missing table value, and without smallerCapacity it would read an empty optional.
        if (figures && bit == sizing::kCapacityCriterion && results.limitingRules != 0 && results.smallerCapacity)
            text += ", " + CapacityLimit(results, *figures);
        // DisconnectionLimit reads both the check and its current without a test, so both are
        // tested here.
        if (figures && bit == sizing::kDisconnectionCriterion && results.smallerDisconnection &&
            results.smallerDisconnection->current)
            text += " " + DisconnectionLimit(results, *figures);
        names.push_back(std::move(text));
    }
    return Joined(names, " and ");
}

Section InputsSection(const Circuit& circuit)
{
    Section section{"Inputs", {}};
    // Without inputs a sentence replaces the table, which would be a bare header.
    if (circuit.inputs.empty()) {
        section.blocks.push_back(Paragraph{"none given: every value is the start value"});
        return section;
    }
    Table table{{"input", "given"}, {}};
    // The user's own text goes in as it stands, not passed through Figures, so the page shows what
    // was given.
    for (const InputText& input : circuit.inputs)
        table.rows.push_back({{input.label}, {input.text}});
    section.blocks.push_back(std::move(table));
    return section;
}

Section ResultSection(const LineResults& results, const Figures& figures)
{
    Table table;
    table.rows.push_back({{"section"}, {SectionText(results, figures)}});
    // Only a chosen section was arrived at by trying candidates, so a given one has neither a
    // limit nor a smaller section to show.
    if (results.chosen) {
        table.rows.push_back({{"limited by"}, {LimitedByText(results, &figures)}});
        if (results.smallerSection) {
            std::string smaller = SmallerAreaText(results, figures) + ", drop ";
            // The smaller candidate may have no drop; the row then still names its area.
            smaller += results.smallerDrop ? figures.Drop(*results.smallerDrop, results) : "not computable";
            table.rows.push_back({{"smaller section"}, {smaller}});
        }
    }
    table.rows.push_back({{"verdict"}, VerdictCell(results)});
    return Section{"Result", {std::move(table)}};
}

std::string DropFormula(const LineResults& results)
{
    if (results.windowValues)
        return "ΔU = I × R, as the window computes it.";
    // N equal cables share the current, so the reactance of the line is that of one divided by N.
    const std::string reactance = results.parallel > 1 ? "x × L ÷ N" : "x × L";
    // In three phases R is that of one conductor. Otherwise R already covers the n conductors, so
    // n multiplies only the reactance; put before R as well, it would count the conductors twice.
    if (results.phases == 3)
        return "ΔU = √3 × I × (R × cos φ + " + reactance +
            " × sin φ), R of one line conductor, U between lines (IEC 60364-5-52 Annex G).";
    return "ΔU = I × (R × cos φ + n × " + reactance +
        " × sin φ), R of the line's n conductors (IEC 60364-5-52 Annex G).";
}

Section LineSection(const LineResults& results, const Figures& figures)
{
    const Material material = results.material;
    const std::string materialName = material == Material::Aluminium ? "aluminium" : "copper";
    const std::string alpha = Shortest(sizing::TemperatureCoefficient(material)) + " /K";
    Table table{{"quantity", "value", "from"}, {}};
    // Holds the table by reference, so every row must be added before the table is moved into the
    // section at the end.
    auto add = [&](std::string_view quantity, std::string value, std::string source) {
        table.rows.push_back({{std::string(quantity)}, {std::move(value)}, {std::move(source)}});
    };
    std::string resistanceFormula;
    // R20 is per kilometre and L in metres, hence the 1000. At 20 °C the bracket is 1: 5 Ω/km over
    // 40 m with n = 2 gives 5 × 40 × 2 ÷ 1000 = 0.4 Ω, and 0.2 Ω with two cables in parallel. This
    // basis must come with resistanceAt20 and conductorTemperature, both read unchecked.
    if (results.basis == sizing::ResistanceBasis::Cable) {
        resistanceFormula = results.parallel > 1
            ? "R = R20 × (1 + α × (t − 20)) × L × n ÷ (1000 × N), a real cable's conductor, N cables in parallel "
              "(IEC 60364-5-52, 523.7)."
            : "R = R20 × (1 + α × (t − 20)) × L × n ÷ 1000, a real cable's conductor.";
        add("R20", figures.Figure(*results.resistanceAt20, "Ω/km"),
            "IEC 60228 Table 2 (class 2, stranded): " + materialName + ", " + Shortest(results.sectionArea) + " mm²");
        add("α", alpha, "IEC 60228 Annex B");
        add("t, conductor temperature", figures.Figure(*results.conductorTemperature, "°C"),
            "given, or the insulation's limit");
    } else {
        const float rho = material == Material::Aluminium ? kAluminiumResistivity : kCopperResistivity;
        // The float goes straight to AppendShortest, since Shortest takes a double and would widen
        // it first: 0.1f widened is 0.10000000149011612.
        std::string rhoText;
        AppendShortest(rhoText, rho);
        resistanceFormula = "R = ρ × L × n ÷ S, on the window's resistivity, not a real cable's (IEC 60228).";
        std::string source = "the window's constant for " + materialName + " (about 20 °C)";
        // On this basis the temperature is optional; when there is one, the source also tells how
        // ρ was corrected for it.
        if (results.conductorTemperature) {
            source += ", taken to " + figures.Figure(*results.conductorTemperature, "°C") +
                " as ρ × (1 + α × (t − 20)), α = " + alpha;
        }
        add("ρ", rhoText + " Ω·mm²/m", source);
    }
    add("S, section", figures.Figure(results.sectionArea, "mm²"), results.chosen ? "chosen" : "given");
    if (results.parallel > 1)
        add("N, cables in parallel", std::to_string(results.parallel), results.chosen ? "chosen" : "given");
    add("R, resistance", figures.Resistance(results), "");
    add("I, load current", figures.Figure(results.loadCurrent, "A"), "given");
    // Left out for window values, whose drop is I × R and uses neither of the two.
    if (!results.windowValues) {
        add("cos φ, power factor", figures.Figure(results.powerFactor), "given");
        add("x, reactance", figures.Figure(results.reactance, "mΩ/m"), "given, or IEC 60364-5-52 Annex G's 0.08");
    }
    add("ΔU, drop", figures.Drop(results.drop, results), "");
    add("load voltage", figures.LoadVoltage(results), "U − ΔU");
    // The percentage divides by the supply voltage, so it may be absent. A drop of 6.9 V on 230 V
    // gives 3 %.
    if (const std::optional<double> percent = sizing::DropPercent(results)) {
        add("ΔU %, drop percent", figures.Figure(*percent, "%"), "100 × ΔU ÷ U");
    } else {
        add("ΔU %, drop percent", "n/a", "the supply voltage is 0");
    }
    // The factor 3 is there because R is that of one conductor: 10 A through 0.1 Ω loses 3 × 100 ×
    // 0.1 = 30 W. Otherwise R covers all the conductors and no factor is needed.
    add("power loss", figures.Figure(sizing::PowerLoss(results), "W"),
        results.phases == 3 ? "3 × I² × R" : (results.windowValues ? "ΔU × I" : "I² × R"));
    return Section{"The line", {Paragraph{resistanceFormula + " " + DropFormula(results)}, std::move(table)}};
}

Section NotCheckedSection(const LineResults& results)
{
    Table table{{"check", "to make it"}, {}};
    for (const Criterion& criterion : Criteria()) {
        // Tests whether a verdict exists, not whether it is good: a failed check was made and does
        // not belong here.
        if (!criterion.verdict(results) && !criterion.toCheck.empty())
            table.rows.push_back({{std::string(criterion.name)}, {std::string(criterion.toCheck)}});
    }
    Section section{"Not checked", {}};
    if (table.rows.empty()) {
        section.blocks.push_back(Paragraph{"every check of the program was made"});
    } else {
        section.blocks.push_back(std::move(table));
    }
    return section;
}

Page CircuitPage(const Circuit& circuit, const Figures& figures)
{
    Page page{circuit.name, {InputsSection(circuit)}};
    // A refused circuit holds a string, and std::get for LineResults would throw on it, so its
    // page ends here with the inputs and the reason.
    if (const auto* refusal = std::get_if<std::string>(&circuit.outcome)) {
        page.sections.push_back(Section{"Not computed", {Paragraph{*refusal}}});
        return page;
    }
    const LineResults& results = std::get<LineResults>(circuit.outcome);
    page.sections.push_back(ResultSection(results, figures));
    page.sections.push_back(LineSection(results, figures));
    for (const Criterion& criterion : Criteria()) {
        // Again only the presence of a verdict counts, so a check that failed gets its section
        // too.
        if (criterion.verdict(results))
            page.sections.push_back(criterion.section(results, figures));
    }
    page.sections.push_back(NotCheckedSection(results));
    return page;
}

Document Start(std::string_view title, const ReportFacts& facts)
{
    return Document{std::string(title), {facts.program, "date: " + facts.date}, {}};
}

// The inputs the summary shows: what feeds a circuit, its load and its
// route. The rest stand on each circuit's page, so that the table keeps its
// words whole on a printed page.
constexpr std::array<std::string_view, 10> kSummaryInputs = {"from", "length", "voltage", "phases", "current", "power",
    "section", "installation", "protective_device", "max_drop"};

// The summary's input labels that some circuit gives, in the order first given.
std::vector<std::string> InputLabels(std::span<const Circuit> circuits)
{
    std::vector<std::string> labels;
    for (const Circuit& circuit : circuits) {
        for (const InputText& input : circuit.inputs) {
            // If the first circuit gives length and current and the second voltage and length, the
            // columns are length, current, voltage.
            if (std::ranges::find(kSummaryInputs, input.label) != kSummaryInputs.end() &&
                std::ranges::find(labels, input.label) == labels.end())
                labels.push_back(input.label);
        }
    }
    return labels;
}

Page SummaryPage(std::span<const Circuit> circuits, const Figures& figures)
{
    const std::vector<std::string> labels = InputLabels(circuits);
    Table table{{"circuit"}, {}};
    // Each row below must fill these columns in the same order: the name, one cell per label, then
    // the four last ones, whether or not the circuit was computed.
    table.header.insert(table.header.end(), labels.begin(), labels.end());
    for (const std::string_view heading : {"section", "limited by", "verdict", "error"})
        table.header.emplace_back(heading);
    std::size_t failed = 0;
    for (const Circuit& circuit : circuits) {
        std::vector<Cell> row{{circuit.name}};
        for (const std::string& label : labels) {
            // An input this circuit lacks still gets an empty cell, or the later cells would slide
            // under the wrong headings. If a label comes twice, the first one is shown.
            const auto input = std::ranges::find(circuit.inputs, label, &InputText::label);
            row.push_back({input == circuit.inputs.end() ? std::string() : input->text});
        }
        if (const auto* refusal = std::get_if<std::string>(&circuit.outcome)) {
            ++failed;
            row.insert(row.end(), {{""}, {""}, {std::string(kNotComputed), Verdict::NotMet}, {*refusal}});
        } else {
            const LineResults& results = std::get<LineResults>(circuit.outcome);
            const std::vector<std::string_view> notMet = CriteriaNotMet(results);
            // Counts circuits, not criteria: one that fails three checks adds 1, as does a refused
            // one above.
            failed += notMet.empty() ? 0 : 1;
            row.push_back({LineAreaText(results, figures)});
            // The null figures keep this cell to the names of the criteria.
            row.push_back({results.chosen ? LimitedByText(results, nullptr) : "given"});
            row.push_back(
                {std::string(notMet.empty() ? "met" : "not met"), notMet.empty() ? Verdict::Met : Verdict::NotMet});
            row.push_back({notMet.empty() ? std::string() : "not met: " + Joined(notMet, ", ")});
        }
        table.rows.push_back(std::move(row));
    }
    const bool one = circuits.size() == 1;
    // Written after the loop, which counts the failures. Three circuits with one failure read "3
    // circuits, 1 fails; a page for each follows."
    const std::string count = std::to_string(circuits.size()) + (one ? " circuit, " : " circuits, ") +
        std::to_string(failed) + (failed == 1 ? " fails" : " fail") +
        (one ? "; a page follows." : "; a page for each follows.");
    return Page{"Summary", {Section{"The schedule", {Paragraph{count}, std::move(table)}}}};
}

}  // namespace

Document CircuitReport(const Circuit& circuit, const ReportFacts& facts)
{
    Document document = Start(kCircuitTitle, facts);
    document.pages.push_back(CircuitPage(circuit, Figures(facts.separators)));
    return document;
}

Document ScheduleReport(std::span<const Circuit> circuits, const ReportFacts& facts)
{
    // One Figures serves the summary and the pages, so the same separators are used throughout.
    const Figures figures(facts.separators);
    Document document = Start(kScheduleTitle, facts);
    document.pages.push_back(SummaryPage(circuits, figures));
    for (const Circuit& circuit : circuits)
        document.pages.push_back(CircuitPage(circuit, figures));
    return document;
}

}  // namespace wirecalc::report
