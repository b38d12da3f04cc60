// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/criteria.h"

#include <array>
#include <string>

#include "report/number_text.h"
#include "sizing/conductor_resistance.h"

namespace wirecalc::report {
namespace {

using sizing::CapacityCheck;
using sizing::LineResults;

// I2 ≤ 1.45 × Iz (IEC 60364-4-43, 433.1).
constexpr double kOverloadMargin = 1.45;

constexpr std::string_view kMet = "met";
constexpr std::string_view kNotMet = "not met";

Cell VerdictCell(bool met)
{
    return {std::string(met ? kMet : kNotMet), met ? Verdict::Met : Verdict::NotMet};
}

std::string Shortest(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

std::string Circuits(int count)
{
    return std::to_string(count) + (count == 1 ? " circuit" : " circuits");
}

std::string_view MaterialName(Material material)
{
    return material == Material::Aluminium ? "aluminium" : "copper";
}

std::string_view InsulationName(sizing::Insulation insulation)
{
    return insulation == sizing::Insulation::Xlpe ? "XLPE" : "PVC";
}

std::string_view MethodName(sizing::Method method)
{
    return sizing::kMethodNames[std::size_t(method)];
}

// The cells of a criterion's two tables: what it is computed from, and its checks.
Table Quantities()
{
    return Table{{"quantity", "value", "from"}, {}};
}

void AddQuantity(Table& table, std::string_view quantity, std::string value, std::string source)
{
    table.rows.push_back({{std::string(quantity)}, {std::move(value)}, {std::move(source)}});
}

Table Checks()
{
    return Table{{"check", "figure", "limit", "verdict"}, {}};
}

void AddCheck(Table& table, std::string_view check, std::string figure, std::string limit, bool met)
{
    table.rows.push_back({{std::string(check)}, {std::move(figure)}, {std::move(limit)}, VerdictCell(met)});
}

Section Made(std::string heading, std::string formula, Table quantities, Table checks)
{
    return Section{std::move(heading), {Paragraph{std::move(formula)}, std::move(quantities), std::move(checks)}};
}

bool Fails(const CapacityCheck& check, unsigned rules)
{
    return (check.failed & rules) != 0;
}

// The current-carrying capacity: Iz from the table and its factors, and
// the load within it.
constexpr unsigned kCapacityRules = sizing::kLoadWithinCapacity | sizing::kCapacityTabulated;

std::optional<bool> CapacityVerdict(const LineResults& results)
{
    if (!results.capacity)
        return std::nullopt;
    return !Fails(*results.capacity, kCapacityRules);
}

Section CapacitySection(const LineResults& results, const Figures& figures)
{
    const CapacityCheck& check = *results.capacity;
    const sizing::Installation& installation = *results.installation;
    const bool buried = sizing::BuriedMethod(installation.method);
    const std::string table(CapacityTableName(results.insulation, check.loadedConductors, installation.method));
    const std::string cable = std::string(MaterialName(results.material)) + ", " +
        std::string(InsulationName(results.insulation)) + ", " + std::to_string(check.loadedConductors) +
        " loaded conductors, method " + std::string(MethodName(installation.method)) + ", " +
        Shortest(results.sectionArea) + " mm²";
    Table quantities = Quantities();
    Table checks = Checks();
    if (Fails(check, sizing::kCapacityTabulated)) {
        AddQuantity(quantities, "It, tabulated capacity", "none", "Table " + table + " has no value for " + cable);
        AddCheck(checks, "a capacity for the section", "none", "a value of Table " + table, false);
        return Made("Current-carrying capacity", "Iz = It × k1 × k2 (IEC 60364-5-52 Annex B)", std::move(quantities),
            std::move(checks));
    }
    AddQuantity(
        quantities, "It, tabulated capacity", figures.Figure(check.tabulated, "A"), "Table " + table + ": " + cable);
    AddQuantity(quantities, "k1, ambient temperature", figures.Figure(installation.temperatureFactor),
        std::string(buried ? "Table B.52.15: ground, " : "Table B.52.14: air, ") +
            std::string(InsulationName(results.insulation)) + ", row " + Shortest(installation.temperatureRow) +
            " °C (ambient " + figures.Figure(installation.ambient, "°C") + ")");
    const sizing::GroupingRow& grouping = *installation.groupingRow;
    AddQuantity(quantities, "k2, grouping", figures.Figure(installation.groupingFactor),
        "Table " + std::string(grouping.table) + "; the row of " + Circuits(grouping.circuits) + " (" +
            Circuits(installation.circuits) + " run together)");
    if (buried) {
        AddQuantity(quantities, "k3, soil thermal resistivity", figures.Figure(installation.soilFactor),
            "Table B.52.16: method " + std::string(MethodName(installation.method)) + ", row " +
                Shortest(installation.soilRow) + " K·m/W (soil " +
                figures.Figure(installation.soilResistivity, "K·m/W") + ")");
    }
    const std::string iz = figures.Figure(check.capacity, "A");
    AddQuantity(quantities, "Iz, capacity", iz, buried ? "It × k1 × k2 × k3" : "It × k1 × k2");
    AddQuantity(quantities, "I_B ÷ Iz, capacity use", figures.Figure(check.use, "%"), "100 × I_B ÷ Iz");
    AddCheck(
        checks, "I_B ≤ Iz", figures.Figure(results.loadCurrent, "A"), iz, !Fails(check, sizing::kLoadWithinCapacity));
    return Made("Current-carrying capacity",
        std::string(buried ? "Iz = It × k1 × k2 × k3" : "Iz = It × k1 × k2") +
            " (IEC 60364-5-52 Annex B); the load current must not exceed it: I_B ≤ Iz (IEC 60364-4-43, 433.1).",
        std::move(quantities), std::move(checks));
}

// The overload device: it carries the load and protects the cable.
constexpr unsigned kOverloadRules =
    sizing::kDeviceCarriesLoad | sizing::kDeviceWithinCapacity | sizing::kOverloadCovered;

std::optional<bool> OverloadVerdict(const LineResults& results)
{
    if (!results.capacity || !results.capacity->conventionalCurrent)
        return std::nullopt;
    return !Fails(*results.capacity, kOverloadRules);
}

std::string ConventionalSource(const sizing::OverloadDevice& device)
{
    if (device.type == sizing::DeviceType::Breaker)
        return "× In: the conventional tripping current of a circuit-breaker (IEC 60898-1)";
    std::string band = device.rated >= 16.0 ? "In ≥ 16 A" : device.rated > 4.0 ? "4 A < In < 16 A" : "In ≤ 4 A";
    return "× In: the conventional fusing current of a gG fuse, " + band + " (IEC 60269-1)";
}

Section OverloadSection(const LineResults& results, const Figures& figures)
{
    const CapacityCheck& check = *results.capacity;
    const sizing::OverloadDevice device{*check.rated, check.deviceType.value_or(sizing::DeviceType::Breaker)};
    const std::string rated = figures.Figure(device.rated, "A");
    const std::string i2 = figures.Figure(*check.conventionalCurrent, "A");
    Table quantities = Quantities();
    AddQuantity(quantities, "In, rated current", rated,
        device.type == sizing::DeviceType::Breaker ? "the circuit-breaker" : "the gG fuse");
    AddQuantity(quantities, "I2, conventional operating current", i2,
        figures.Figure(sizing::ConventionalFactor(device)) + " " + ConventionalSource(device));
    Table checks = Checks();
    AddCheck(
        checks, "I_B ≤ In", figures.Figure(results.loadCurrent, "A"), rated, !Fails(check, sizing::kDeviceCarriesLoad));
    if (Fails(check, sizing::kCapacityTabulated)) {
        checks.rows.push_back({{"In ≤ Iz, I2 ≤ 1.45 × Iz"}, {"no capacity"}, {""}, VerdictCell(false)});
    } else {
        const std::string iz = figures.Figure(check.capacity, "A");
        AddQuantity(quantities, "Iz, capacity", iz, "the current-carrying capacity above");
        AddQuantity(quantities, "1.45 × Iz", figures.Figure(kOverloadMargin * check.capacity, "A"), "");
        AddCheck(checks, "In ≤ Iz", rated, iz, !Fails(check, sizing::kDeviceWithinCapacity));
        AddCheck(checks, "I2 ≤ 1.45 × Iz", i2, figures.Figure(kOverloadMargin * check.capacity, "A"),
            !Fails(check, sizing::kOverloadCovered));
    }
    return Made("Overload protection",
        "I_B ≤ In ≤ Iz and I2 ≤ 1.45 × Iz (IEC 60364-4-43, 433.1); I2 is the current that surely operates the "
        "device within its conventional time.",
        std::move(quantities), std::move(checks));
}

// The adiabatic withstand of the fault until the device clears it.
std::optional<bool> ShortCircuitVerdict(const LineResults& results)
{
    if (!results.shortCircuit)
        return std::nullopt;
    return results.shortCircuit->met;
}

Section ShortCircuitSection(const LineResults& results, const Figures& figures)
{
    const sizing::ShortCircuitCheck& check = *results.shortCircuit;
    const bool large = results.sectionArea > 300.0;
    Table quantities = Quantities();
    AddQuantity(quantities, "I, prospective fault current", figures.Figure(check.fault.kiloamperes, "kA"), "given");
    AddQuantity(quantities, "t, clearing time", figures.Figure(check.fault.seconds, "s"), "given");
    AddQuantity(quantities, "k", figures.Figure(check.k),
        "Table 43A (IEC 60364-4-43): " + std::string(MaterialName(results.material)) + ", " +
            std::string(InsulationName(results.insulation)) +
            (results.insulation == sizing::Insulation::Pvc ? (large ? ", above 300 mm²" : ", up to 300 mm²") : ""));
    const std::string minimum = figures.Figure(check.minimum, "mm²");
    AddQuantity(quantities, "minimum section", minimum, "I × √t ÷ k, I in A");
    Table checks = Checks();
    AddCheck(checks, "S ≥ I × √t ÷ k", figures.Figure(results.sectionArea, "mm²"), minimum, check.met);
    return Made("Short-circuit withstand",
        "S ≥ I × √t ÷ k: the conductor withstands the fault until its device clears it (IEC 60364-4-43, 434.5.2, "
        "the adiabatic formula).",
        std::move(quantities), std::move(checks));
}

// The drop in percent of the supply voltage within the maximum given.
std::optional<bool> DropVerdict(const LineResults& results)
{
    if (!results.dropCheck)
        return std::nullopt;
    return results.dropCheck->met;
}

Section DropSection(const LineResults& results, const Figures& figures)
{
    const std::optional<double> percent = sizing::DropPercent(results);
    Table quantities = Quantities();
    AddQuantity(quantities, "ΔU, drop", figures.Drop(results.drop, results), "the line above");
    AddQuantity(quantities, "U, supply voltage", figures.Figure(results.supplyVoltage, "V"), "given");
    const std::string figure = percent ? figures.Figure(*percent, "%") : "n/a (the supply voltage is 0)";
    AddQuantity(quantities, "ΔU %", figure, "100 × ΔU ÷ U");
    Table checks = Checks();
    AddCheck(
        checks, "ΔU % ≤ the maximum", figure, figures.Figure(results.dropCheck->limit, "%"), results.dropCheck->met);
    return Made("Voltage drop", "100 × ΔU ÷ U ≤ the maximum drop given.", std::move(quantities), std::move(checks));
}

constexpr std::array<Criterion, 4> kCriteria = {{
    {"the current-carrying capacity", &CapacityVerdict, &CapacitySection,
        "give the installation method (column installation, option --installation)"},
    {"the overload protection", &OverloadVerdict, &OverloadSection,
        "give the overload device's rated current with an installation method (column protective_device, option "
        "--protective-device)"},
    {"the short circuit", &ShortCircuitVerdict, &ShortCircuitSection,
        "give the prospective fault current and its clearing time (columns fault_current and fault_time, options "
        "--fault-current and --fault-time)"},
    {"the voltage drop", &DropVerdict, &DropSection,
        "give the maximum drop in percent (column max_drop, option --max-drop)"},
}};

}  // namespace

std::span<const Criterion> Criteria()
{
    return kCriteria;
}

std::string_view CapacityRuleText(unsigned rules)
{
    if (rules & sizing::kLoadWithinCapacity)
        return "I_B ≤ Iz";
    if (rules & sizing::kDeviceWithinCapacity)
        return "In ≤ Iz";
    if (rules & sizing::kOverloadCovered)
        return "I2 ≤ 1.45 × Iz";
    return "the table has no capacity";
}

std::string_view CapacityTableName(sizing::Insulation insulation, int loadedConductors, sizing::Method method)
{
    if (method == sizing::Method::E)
        return "B.52.10 … B.52.13 (multi-core column)";
    const bool xlpe = insulation == sizing::Insulation::Xlpe;
    if (loadedConductors == 3)
        return xlpe ? "B.52.5" : "B.52.4";
    return xlpe ? "B.52.3" : "B.52.2";
}

}  // namespace wirecalc::report
