// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/criteria.h"

#include <algorithm>
#include <array>
#include <string>

#include "report/number_text.h"
#include "sizing/conductor_resistance.h"
#include "sizing/disconnection_check.h"
#include "sizing/protective_conductor.h"

namespace wirecalc::report {
namespace {

using sizing::CapacityCheck;
using sizing::DisconnectionCheck;
using sizing::LineResults;

// I2 ≤ 1.45 × Iz (IEC 60364-4-43, 433.1).
constexpr double kOverloadMargin = 1.45;

// VerdictCell pairs these words with the Verdict values, so a cell's text and its Verdict come
// from the same bool and cannot disagree.
constexpr std::string_view kMet = "met";
constexpr std::string_view kNotMet = "not met";

Cell VerdictCell(bool met)
{
    return {std::string(met ? kMet : kNotMet), met ? Verdict::Met : Verdict::NotMet};
}

// The plain shortest text of a value, without Figures. It serves values that name something fixed,
// such as a table row, a nominal section or a limit; computed results go through Figures.
std::string Shortest(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

// Just the count 1 takes the singular: Circuits(1) is "1 circuit", Circuits(0) is "0 circuits".
std::string Circuits(int count)
{
    return std::to_string(count) + (count == 1 ? " circuit" : " circuits");
}

// Whatever is not aluminium reads as copper, so a further material would need its own case here.
std::string_view MaterialName(Material material)
{
    return material == Material::Aluminium ? "aluminium" : "copper";
}

std::string_view InsulationName(sizing::Insulation insulation)
{
    return insulation == sizing::Insulation::Xlpe ? "XLPE" : "PVC";
}

// The enum value is the index into the name table, unchecked: the names must stay in the order of
// the enumerators.
std::string_view MethodName(sizing::Method method)
{
    return sizing::kMethodNames[std::size_t(method)];
}

// The cells of a criterion's two tables: what it is computed from, and its checks.
Table Quantities()
{
    // Three headings, matching the three cells AddQuantity appends; a change to one needs the
    // other changed too.
    return Table{{"quantity", "value", "from"}, {}};
}

void AddQuantity(Table& table, std::string_view quantity, std::string value, std::string source)
{
    table.rows.push_back({{std::string(quantity)}, {std::move(value)}, {std::move(source)}});
}

Table Checks()
{
    // Four headings, matching the rows of AddCheck and the one row that OverloadSection appends by
    // hand.
    return Table{{"check", "figure", "limit", "verdict"}, {}};
}

void AddCheck(Table& table, std::string_view check, std::string figure, std::string limit, bool met)
{
    table.rows.push_back({{std::string(check)}, {std::move(figure)}, {std::move(limit)}, VerdictCell(met)});
}

// Puts a criterion's parts in their fixed order: the formula as a paragraph, then the quantities,
// then the checks. The tables are moved in, so a caller must have finished filling them.
Section Made(std::string heading, std::string formula, Table quantities, Table checks)
{
    return Section{std::move(heading), {Paragraph{std::move(formula)}, std::move(quantities), std::move(checks)}};
}

// check.failed holds one bit for each broken rule. The result is true when at least one of the
// rules asked about is broken, and bits outside the mask are ignored.
bool Fails(const CapacityCheck& check, unsigned rules)
{
    return (check.failed & rules) != 0;
}

// The current-carrying capacity: Iz from the table and its factors, and
// the load within it.
constexpr unsigned kCapacityRules = sizing::kLoadWithinCapacity | sizing::kCapacityTabulated;

// No value means the check was not made, which differs from false, a check that failed. The other
// verdict functions follow the same convention.
std::optional<bool> CapacityVerdict(const LineResults& results)
{
    if (!results.capacity)
        return std::nullopt;
    // The overload device's bits are masked out here, so a device too large for the cable leaves
    // this verdict at met and shows in OverloadVerdict instead.
    return !Fails(*results.capacity, kCapacityRules);
}

// Call it just when CapacityVerdict gives a value: capacity is dereferenced unchecked, and
// installation must be set along with it. The figures were computed before; this function prints
// them and names the table each one came from.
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
    // Without a tabulated value there is no It to multiply, so the section ends here with one
    // failed check. The factors and the grouping row below are not read in this case.
    if (Fails(check, sizing::kCapacityTabulated)) {
        AddQuantity(quantities, "It, tabulated capacity", "none", "Table " + table + " has no value for " + cable);
        AddCheck(checks, "a capacity for the section", "none", "a value of Table " + table, false);
        return Made("Current-carrying capacity", "Iz = It × k1 × k2 (IEC 60364-5-52 Annex B)", std::move(quantities),
            std::move(checks));
    }
    AddQuantity(
        quantities, "It, tabulated capacity", figures.Figure(check.tabulated, "A"), "Table " + table + ": " + cable);
    // The source names both the table row used and the ambient temperature itself, since the two
    // need not be equal. The soil row below is shown in the same way.
    AddQuantity(quantities, "k1, ambient temperature", figures.Figure(installation.temperatureFactor),
        std::string(buried ? "Table B.52.15: ground, " : "Table B.52.14: air, ") +
            std::string(InsulationName(results.insulation)) + ", row " + Shortest(installation.temperatureRow) +
            " °C (ambient " + figures.Figure(installation.ambient, "°C") + ")");
    // The grouping row must be set once a tabulated capacity exists. Its own circuit count can
    // differ from the installation's, so the source text prints both.
    const sizing::GroupingRow& grouping = *installation.groupingRow;
    const int cables = results.parallel;
    std::string together = Circuits(installation.circuits) + " run together";
    if (cables > 1) {
        // Each cable in parallel counts as a circuit of the group.
        const int given = installation.circuits - (cables - 1);
        // Undoes the count to show the user's own number. With installation.circuits at 4 and 2
        // cables in parallel, given is 4 − (2 − 1) = 3, and the text ends in "3 − 1 + 2", which is
        // 4 again.
        together = Circuits(given) + " run together, each of its " + std::to_string(cables) +
            " cables a circuit: " + std::to_string(given) + " − 1 + " + std::to_string(cables);
    }
    AddQuantity(quantities, "k2, grouping", figures.Figure(installation.groupingFactor),
        "Table " + std::string(grouping.table) + "; the row of " + Circuits(grouping.circuits) + " (" + together + ")");
    // The soil factor applies to buried methods alone; the same flag adds k3 to the product text
    // below, so the listed factors and the formula agree.
    if (buried) {
        AddQuantity(quantities, "k3, soil thermal resistivity", figures.Figure(installation.soilFactor),
            "Table B.52.16: method " + std::string(MethodName(installation.method)) + ", row " +
                Shortest(installation.soilRow) + " K·m/W (soil " +
                figures.Figure(installation.soilResistivity, "K·m/W") + ")");
    }
    // Used for both the Iz row and the formula paragraph. Two buried cables give "N × It × k1 × k2
    // × k3". This is text only: the number is check.capacity, so a change to how that is computed
    // must be repeated here.
    const std::string product = std::string(cables > 1 ? "N × " : "") + (buried ? "It × k1 × k2 × k3" : "It × k1 × k2");
    if (cables > 1)
        AddQuantity(quantities, "N, cables in parallel", std::to_string(cables), results.chosen ? "chosen" : "given");
    const std::string iz = figures.Figure(check.capacity, "A");
    AddQuantity(quantities, "Iz, capacity", iz, product);
    AddQuantity(quantities, "I_B ÷ Iz, capacity use", figures.Figure(check.use, "%"), "100 × I_B ÷ Iz");
    // The verdict comes from the failed bit, not from comparing the two printed texts, so it does
    // not depend on how Figures writes them.
    AddCheck(
        checks, "I_B ≤ Iz", figures.Figure(results.loadCurrent, "A"), iz, !Fails(check, sizing::kLoadWithinCapacity));
    return Made("Current-carrying capacity",
        "Iz = " + product + " (IEC 60364-5-52 Annex B" + (cables > 1 ? "; N equal cables in parallel, 523.7" : "") +
            "); the load current must not exceed it: I_B ≤ Iz (IEC 60364-4-43, 433.1).",
        std::move(quantities), std::move(checks));
}

// The overload device: it carries the load and protects the cable.
constexpr unsigned kOverloadRules =
    sizing::kDeviceCarriesLoad | sizing::kDeviceWithinCapacity | sizing::kOverloadCovered;

// A missing conventional current means there is no overload device to judge, even though the
// capacity itself was checked.
std::optional<bool> OverloadVerdict(const LineResults& results)
{
    if (!results.capacity || !results.capacity->conventionalCurrent)
        return std::nullopt;
    return !Fails(*results.capacity, kOverloadRules);
}

// The text continues the factor that OverloadSection prints before it, so it starts with "× In".
std::string ConventionalSource(const sizing::OverloadDevice& device)
{
    if (device.type == sizing::DeviceType::Breaker)
        return "× In: the conventional tripping current of a circuit-breaker (IEC 60898-1)";
    // The edges matter: 16 A belongs to the upper band, 4 A to the lowest, and 10 A to the one
    // between. The bands must match those by which sizing::ConventionalFactor picks its factor, or
    // the text would explain another number.
    std::string band = device.rated >= 16.0 ? "In ≥ 16 A" : device.rated > 4.0 ? "4 A < In < 16 A" : "In ≤ 4 A";
    return "× In: the conventional fusing current of a gG fuse, " + band + " (IEC 60269-1)";
}

// Needs the state OverloadVerdict tests for, and also relies on check.rated being set whenever the
// conventional current is, as it is dereferenced unchecked.
Section OverloadSection(const LineResults& results, const Figures& figures)
{
    const CapacityCheck& check = *results.capacity;
    // A rated current given without a device type is taken as a circuit-breaker.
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
    // Both cable conditions need Iz. Without a tabulated capacity they share one failed row with
    // an empty limit, so no limit is worked out from a capacity that does not exist.
    if (Fails(check, sizing::kCapacityTabulated)) {
        checks.rows.push_back({{"In ≤ Iz, I2 ≤ 1.45 × Iz"}, {"no capacity"}, {""}, VerdictCell(false)});
    } else {
        const std::string iz = figures.Figure(check.capacity, "A");
        AddQuantity(quantities, "Iz, capacity", iz, "the current-carrying capacity above");
        // Worked out here for display, in this row and as the limit of the check below: an Iz of
        // 20 A gives 29 A. The verdict itself is the kOverloadCovered bit.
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

// Requires results.shortCircuit, which ShortCircuitVerdict tests. The section, k and minimum shown
// are those of the finished check; nothing is recalculated.
Section ShortCircuitSection(const LineResults& results, const Figures& figures)
{
    const sizing::ShortCircuitCheck& check = *results.shortCircuit;
    // Affects just the wording of k's source, and only for PVC, whose table value splits at this
    // size; exactly 300 mm² still counts as "up to". The k printed is the one the check used.
    const bool large = results.sectionArea > 300.0;
    Table quantities = Quantities();
    AddQuantity(quantities, "I, prospective fault current", figures.Figure(check.fault.kiloamperes, "kA"), "given");
    AddQuantity(quantities, "t, clearing time", figures.Figure(check.fault.seconds, "s"), "given");
    AddQuantity(quantities, "k", figures.Figure(check.k),
        "Table 43A (IEC 60364-4-43): " + std::string(MaterialName(results.material)) + ", " +
            std::string(InsulationName(results.insulation)) +
            (results.insulation == sizing::Insulation::Pvc ? (large ? ", above 300 mm²" : ", up to 300 mm²") : ""));
    const std::string minimum = figures.Figure(check.minimum, "mm²");
    // The fault current is listed in kA but enters the formula in A. For 10 kA cleared in 0.1 s
    // and a k of 115 that is 10000 × √0.1 ÷ 115, about 27.5 mm².
    AddQuantity(quantities, "minimum section", minimum, "I × √t ÷ k, I in A");
    Table checks = Checks();
    AddCheck(checks, "S ≥ I × √t ÷ k", figures.Figure(results.sectionArea, "mm²"), minimum, check.met);
    return Made("Short-circuit withstand",
        std::string("S ≥ I × √t ÷ k: the conductor withstands the fault until its device clears it (IEC 60364-4-43, "
                    "434.5.2, the adiabatic formula).") +
            (results.parallel > 1 ? " Each of the cables in parallel is checked with the whole fault current." : ""),
        std::move(quantities), std::move(checks));
}

// The drop in percent of the supply voltage within the maximum given.
std::optional<bool> DropVerdict(const LineResults& results)
{
    if (!results.dropCheck)
        return std::nullopt;
    return results.dropCheck->met;
}

// Requires results.dropCheck. The percentage is asked for separately, as it may have no value
// while the check still has a verdict.
Section DropSection(const LineResults& results, const Figures& figures)
{
    const std::optional<double> percent = sizing::DropPercent(results);
    Table quantities = Quantities();
    AddQuantity(quantities, "ΔU, drop", figures.Drop(results.drop, results), "the line above");
    AddQuantity(quantities, "U, supply voltage", figures.Figure(results.supplyVoltage, "V"), "given");
    // Shared by the quantity and the check, so a missing percentage reads the same in both. With a
    // value, 6.9 V on a 230 V supply is 3 %.
    const std::string figure = percent ? figures.Figure(*percent, "%") : "n/a (the supply voltage is 0)";
    AddQuantity(quantities, "ΔU %", figure, "100 × ΔU ÷ U");
    Table checks = Checks();
    AddCheck(
        checks, "ΔU % ≤ the maximum", figure, figures.Figure(results.dropCheck->limit, "%"), results.dropCheck->met);
    return Made("Voltage drop", "100 × ΔU ÷ U ≤ the maximum drop given.", std::move(quantities), std::move(checks));
}

// Protection against electric shock by automatic disconnection of supply.
std::optional<bool> DisconnectionVerdict(const LineResults& results)
{
    if (!results.disconnection)
        return std::nullopt;
    return results.disconnection->met;
}

std::string EarthingName(sizing::Earthing earthing)
{
    return std::string(sizing::kEarthingNames[std::size_t(earthing)]);
}

// The rated current of the overload device, when there is one.
std::optional<double> DeviceRating(const LineResults& results)
{
    // Empty in two cases: no capacity check was made, or it was made without a device.
    return results.capacity ? results.capacity->rated : std::nullopt;
}

// The clause for circuits outside Table 41.1: 5 s in TN, 1 s in TT.
std::string_view DistributionClause(sizing::Earthing earthing)
{
    // Whatever is not TN gets the TT clause.
    return earthing == sizing::Earthing::Tn ? "411.3.2.3" : "411.3.2.4";
}

// Explains where the required time came from, by the basis recorded with it. The time itself is
// not chosen here, so the texts must follow the rules that set time.basis.
std::string RequiredTimeSource(const LineResults& results, const DisconnectionCheck& check, const Figures& figures)
{
    const std::string system = EarthingName(check.earthing);
    const std::string limit = Shortest(sizing::kFinalCircuitLimit) + " A";
    const std::optional<double> rated = DeviceRating(results);
    // Leaves the rating out when no device is known, so the sentences below read correctly either
    // way.
    const std::string device = rated ? " (In " + figures.Figure(*rated, "A") + ")" : "";
    // Where the scope of Table 41.1 decided (sizing/data/README.md).
    const std::string scope = "; Table 41.1's scope of final circuits up to " + limit +
        " is the 2005 edition's, as national adoptions print it (the 2017 amendment reads 63 A for socket-outlet "
        "circuits)";
    const sizing::RequiredTime& time = check.time;
    switch (time.basis) {
    case sizing::TimeBasis::Given:
        return "given, instead of the standard's (a national edition's time)";
    case sizing::TimeBasis::FinalCircuit: {
        std::string band = "U0 above " + Shortest(time.bandAbove) + " V";
        // A band without an upper limit is the open top row, and its text then stops at "U0
        // above".
        if (time.bandUpTo) {
            band += " up to " + Shortest(*time.bandUpTo) + " V";
            // Explains a row that would otherwise look wrong. A 400 V three-phase supply has a U0
            // of 230.9 V, slightly over a band top of 230 V but within 1 % of it (232.3 V), so it
            // stays in that band.
            if (check.lineToEarth > *time.bandUpTo)
                band += " (a U0 at most 1 % above a band's top is in that band)";
        }
        return "IEC 60364-4-41 Table 41.1: " + system + ", a.c., a final circuit up to " + limit + device +
            ", the row of " + band + scope;
    }
    case sizing::TimeBasis::Distribution:
        return "IEC 60364-4-41, " + std::string(DistributionClause(check.earthing)) + ": " + system +
            ", a distribution circuit";
    case sizing::TimeBasis::AboveFinalLimit:
        return "IEC 60364-4-41, " + std::string(DistributionClause(check.earthing)) + ": " + system +
            ", a final circuit above " + limit + device + ", as a distribution circuit" + scope;
    // Leaves the switch for the closing return, which also serves as the end of the function for
    // the compiler's sake of a value on every path.
    case sizing::TimeBasis::NotRequired:
        break;
    }
    return "not required: U0 at most 50 V (IEC 60364-4-41 Table 41.1)";
}

// How well the Imax(5 s) gate of that rating is confirmed (sizing/data/README.md).
std::string FuseGateNote(double rated)
{
    // Matches the start of the confirmation text kept with the fuse data. Other wordings fall
    // through to the weaker note, so the prefix must change together with that data.
    if (sizing::FuseGateConfirmation(rated).starts_with("imax_5s confirmed-2"))
        return "this gate rests on one maker's document (the Kewtech KT64 manual) beside open-source transcriptions";
    return "this gate rests on open-source transcriptions only: the standard's table was not read";
}

// Names the origin of Ia for each basis. Only the breaker and fuse texts mention the rating.
std::string OperatingSource(const LineResults& results, const sizing::OperatingCurrent& current, const Figures& figures)
{
    // Built before the basis is known, so a missing rating must not stop it: a given Ia or a
    // residual current needs no overload device. The 0 is then formatted but not printed.
    const std::string rated = figures.Figure(DeviceRating(results).value_or(0.0), "A");
    switch (current.basis) {
    case sizing::OperatingBasis::Given:
        return "given: the maker's curve or the breaker's setting, with its tolerance";
    case sizing::OperatingBasis::ResidualCurrent:
        return "the RCD's rated residual current IΔn, given (in TN the RCD disconnects the fault)";
    case sizing::OperatingBasis::BreakerMultiple:
        return figures.Figure(current.multiple) + " × In (In " + rated +
            "): the upper instantaneous multiple of a type " +
            std::string(sizing::kCurveNames[std::size_t(current.curve)]) +
            " circuit-breaker, which trips within 0.1 s (IEC 60898-1)";
    // The rating is dereferenced directly here, so a fuse gate as basis requires an overload
    // device with a rated current.
    case sizing::OperatingBasis::FuseGate:
        return "the Imax(5 s) gate of a gG fuse-link of In " + rated + " (IEC 60269-1): it melts within 5 s; " +
            FuseGateNote(*DeviceRating(results));
    }
    return {};
}

// The TT branch with an RCD. It receives the table that DisconnectionSection has begun, with
// earthing system, U0 and required time, and appends to it. check.touchVoltage must be set.
Section TouchVoltageSection(const LineResults& results, const Figures& figures, Table quantities)
{
    const DisconnectionCheck& check = *results.disconnection;
    const std::string limit = figures.Figure(sizing::kTouchVoltageLimit, "V");
    AddQuantity(
        quantities, "RA, earth electrode's resistance", figures.Figure(check.electrodeResistance, "Ω"), "given");
    AddQuantity(
        quantities, "IΔn, the RCD's rated residual current", figures.Figure(check.residualCurrent, "mA"), "given");
    const std::string touch = figures.Figure(*check.touchVoltage, "V");
    // The division by 1000 turns mA into A: 100 Ω with a 30 mA RCD gives 100 × 30 ÷ 1000 = 3 V,
    // within the limit.
    AddQuantity(quantities, "RA × IΔn, touch voltage", touch, "RA × IΔn ÷ 1000, IΔn in mA");
    Table checks = Checks();
    AddCheck(checks, "RA × IΔn ≤ " + Shortest(sizing::kTouchVoltageLimit) + " V", touch, limit, check.met);
    return Made("Automatic disconnection",
        "RA × IΔn ≤ 50 V (IEC 60364-4-41, 411.5.3): in TT with an RCD the touch voltage of an earth fault stays "
        "within 50 V, and the RCD disconnects within the required time t.",
        std::move(quantities), std::move(checks));
}

// Has three endings, tried in this order: no disconnection required, the touch voltage check, and
// the fault loop check. The optional values are dereferenced as late as possible, since the
// earlier endings do not need the operating current or the protective conductor.
Section DisconnectionSection(const LineResults& results, const Figures& figures)
{
    const DisconnectionCheck& check = *results.disconnection;
    Table quantities = Quantities();
    AddQuantity(quantities, "earthing system", EarthingName(check.earthing), "given (IT systems are not covered)");
    // With three phases the supply voltage is between lines, so 400 V gives a U0 of 230.9 V;
    // otherwise the supply voltage already is U0.
    AddQuantity(quantities, "U0, line to earth", figures.Figure(check.lineToEarth, "V"),
        results.phases == 3 ? "U ÷ √3, U " + figures.Figure(results.supplyVoltage, "V") + " between lines"
                            : "U, one phase");
    const std::string timeSource = RequiredTimeSource(results, check, figures);
    // No required time means there is nothing to fail, so the check is written as met and the loop
    // is left out.
    if (!check.time.seconds) {
        AddQuantity(quantities, "t, required disconnection time", "none", timeSource);
        Table checks = Checks();
        AddCheck(checks, "a disconnection time required", "none", "U0 above 50 V", true);
        return Made("Automatic disconnection",
            "At a U0 of 50 V or less IEC 60364-4-41 requires no disconnection for protection against electric shock.",
            std::move(quantities), std::move(checks));
    }
    AddQuantity(quantities, "t, required disconnection time", figures.Figure(*check.time.seconds, "s"), timeSource);
    // Must stay ahead of the dereference of check.current below: this ending works without reading
    // it. The table is moved away, which is fine because the function returns here.
    if (check.touchVoltage)
        return TouchVoltageSection(results, figures, std::move(quantities));

    const sizing::OperatingCurrent& current = *check.current;
    // A missing Ze selects the conventional method. The flag steers the names, sources and formula
    // from here on, and FaultDrivingVoltage makes the same test, so texts and numbers stay in
    // step.
    const bool conventional = !check.externalLoop;
    const std::string ia = figures.Figure(current.amperes, "A");
    AddQuantity(quantities, "Ia, operating current", ia, OperatingSource(results, current, figures));
    AddQuantity(quantities, "c, voltage factor", figures.Figure(check.voltageFactor),
        "given, or 1 as IEC 60364-4-41 writes it");
    // The share is written out as 0.8 here and in the texts below, while the number uses
    // sizing::kOriginVoltageShare; changing that constant means changing these texts as well.
    const std::string drivingName = conventional ? "0.8 × c × U0" : "c × U0";
    const double driving = FaultDrivingVoltage(check);
    AddQuantity(quantities, drivingName, figures.Figure(driving, "V"),
        conventional ? "the voltage the conventional method leaves at the origin" : "");
    if (conventional) {
        AddQuantity(quantities, "Ze, the loop outside the line", "not given",
            "the conventional method: the supply's part of the loop takes 0.2 × U0");
    } else {
        AddQuantity(quantities, "Ze, the loop outside the line", figures.Figure(*check.externalLoop, "Ω"),
            "given: measured at the origin, or the supplier's");
    }
    // The loop includes the protective conductor, so its check must be present whenever this
    // ending is reached.
    const sizing::ProtectiveConductorCheck& pe = *results.protectiveConductor;
    const std::string peArea = Shortest(sizing::NominalArea(pe.index)) + " mm²";
    // The resistance is looked up by material and section index and dereferenced unchecked: the
    // table must have a value for that pair.
    AddQuantity(quantities, "R20, protective conductor",
        figures.Figure(*sizing::MaximumResistanceAt20(results.material, pe.index), "Ω/km"),
        "IEC 60228 Table 2 (class 2, stranded): " + std::string(MaterialName(results.material)) + ", " + peArea);
    const int cables = results.parallel;
    const std::string perCables = cables > 1 ? " ÷ N" : "";
    // The fault current flows out through the line conductor and back through the protective one,
    // hence the sum of two resistances and twice the reactance. Cables in parallel divide both
    // parts by N. The conductor temperature must be set.
    std::string loopSource = "line and protective conductor (" + peArea + ") at " +
        figures.Figure(*results.conductorTemperature, "°C") + ": √(R² + X²), R = (r_line + r_pe) × L" + perCables +
        ", X = 2 × x × L" + perCables;
    if (cables > 1)
        loopSource += ", N = " + std::to_string(cables) + " cables in parallel";
    AddQuantity(quantities, "Z_line, the line's loop", figures.Figure(check.lineLoop, "Ω"), loopSource);
    const std::string zs = figures.Figure(check.loopImpedance, "Ω");
    AddQuantity(
        quantities, "Zs, fault loop", zs, conventional ? "Z_line alone (the conventional method)" : "Ze + Z_line");
    // The same condition as the check below, multiplied by Ia: this voltage is within the driving
    // voltage exactly when Zs is within the largest Zs.
    AddQuantity(quantities, conventional ? "Z_line × Ia" : "Zs × Ia",
        figures.Figure(check.loopImpedance * current.amperes, "V"), "against " + drivingName);
    // For example, an Ia of 160 A and a U0 of 230 V with c = 1 allow 230 ÷ 160 = 1.44 Ω when Ze is
    // given, or 184 ÷ 160 = 1.15 Ω by the conventional method.
    const std::string largest = figures.Figure(check.maxLoopImpedance, "Ω");
    AddQuantity(quantities, "largest Zs allowed", largest, drivingName + " ÷ Ia");
    AddQuantity(
        quantities, "I, earth fault at the far end", figures.Figure(check.faultCurrent, "A"), drivingName + " ÷ Zs");
    // The impedance left for the line, divided by the line's impedance per metre: a largest Zs of
    // 1.44 Ω, a Ze of 0.44 Ω and 0.01 Ω/m give 100 m. There is no length when Ze leaves nothing
    // over.
    AddQuantity(quantities, "max. length", check.maxLength ? figures.Figure(*check.maxLength, "m") : "none",
        std::string("the longest line of this section that disconnects in time: ") +
            (conventional ? "largest Zs ÷ (Z_line ÷ L)" : "(largest Zs − Ze) ÷ (Z_line ÷ L)") +
            (check.maxLength ? "" : "; Ze alone is at or above the largest Zs"));
    Table checks = Checks();
    AddCheck(checks, (conventional ? "Z_line ≤ " : "Zs ≤ ") + drivingName + " ÷ Ia", zs, largest, check.met);
    const std::string clauses =
        check.earthing == sizing::Earthing::Tn ? "(IEC 60364-4-41, 411.4.4)" : "(IEC 60364-4-41, 411.5.4)";
    return Made("Automatic disconnection",
        conventional ? "Z_line × Ia ≤ 0.8 × c × U0 " + clauses +
                ", the conventional method: without Ze the origin is taken to keep 0.8 × U0. An earth fault at the "
                "far end then makes the device operate within the required time t."
                     : "Zs × Ia ≤ c × U0 " + clauses +
                ", Zs = Ze + Z_line: an earth fault at the far end makes the device operate within the required time "
                "t.",
        std::move(quantities), std::move(checks));
}

// The protective conductor: Table 54.2's, or a given one by the adiabatic formula.
std::optional<bool> ProtectiveConductorVerdict(const LineResults& results)
{
    if (!results.protectiveConductor)
        return std::nullopt;
    return results.protectiveConductor->met;
}

// Table 54.2's row for a line conductor of that section.
const sizing::ProtectiveMinimumRow& ProtectiveRow(double section)
{
    const auto& rows = sizing::Tables().protectiveMinimums;
    // The lower bound is exclusive and the upper one inclusive, so a section equal to a row's
    // upper limit belongs to that row and not to the next. A row without an upper limit is open.
    // If no row matches, the last one is used.
    const auto row = std::ranges::find_if(
        rows, [&](const auto& each) { return section > each.above && (!each.upTo || section <= *each.upTo); });
    return row == rows.end() ? rows.back() : *row;
}

std::string ProtectiveRowText(const sizing::ProtectiveMinimumRow& row)
{
    std::string text = "the row of S";
    if (row.above > 0.0)
        text += " above " + Shortest(row.above);
    text += (row.upTo ? " up to " + Shortest(*row.upTo) : "") + " mm²: ";
    // The exact comparisons hold because 1.0 and 0.5 have exact binary values. Any other fraction
    // is described by the row's fixed section, so a row with a new fraction needs a new text.
    if (row.lineFraction == 1.0)
        return text + "S";
    if (row.lineFraction == 0.5)
        return text + "S ÷ 2, rounded up to the next nominal section";
    return text + Shortest(row.fixedSection) + " mm²";
}

// Shows a protective conductor sized from the table. The row is found again from the line's
// section to explain the result; the size and verdict come from the check.
Section TableProtectiveSection(const LineResults& results, const Figures& figures)
{
    const sizing::ProtectiveConductorCheck& pe = *results.protectiveConductor;
    const sizing::ProtectiveMinimumRow& row = ProtectiveRow(results.sectionArea);
    const std::string area = figures.Figure(sizing::NominalArea(pe.index), "mm²");
    // One expression covers both kinds of row: a fraction of 0.5 with nothing fixed turns 70 mm²
    // into 35 mm², while a fraction of 0 with 16 mm² fixed gives 16 mm² whatever the line's
    // section.
    const std::string minimum = figures.Figure(row.lineFraction * results.sectionArea + row.fixedSection, "mm²");
    Table quantities = Quantities();
    AddQuantity(quantities, "S, line conductor", figures.Figure(results.sectionArea, "mm²"),
        results.chosen ? "chosen" : "given");
    AddQuantity(quantities, "Table 54.2's minimum", minimum, "IEC 60364-5-54 Table 54.2, " + ProtectiveRowText(row));
    std::string source = "the nominal section of " + std::string(MaterialName(results.material)) + " from it";
    // The comparison needs the line's own nominal index, so the remark is left out when the line
    // has none.
    if (results.nominal && pe.index > results.nominal->index)
        source += "; larger than the line conductor";
    AddQuantity(quantities, "S_pe, protective conductor", area, source);
    Table checks = Checks();
    AddCheck(checks, "S_pe ≥ Table 54.2's minimum", area, minimum, pe.met);
    return Made("Protective conductor",
        "A core of the line's cable of the same material, sized by IEC 60364-5-54 Table 54.2 (543.1) from the line "
        "conductor's section.",
        std::move(quantities), std::move(checks));
}

// A conductor that was not given goes to the table version; a given one is shown by the adiabatic
// formula. results.protectiveConductor must be set.
Section ProtectiveConductorSection(const LineResults& results, const Figures& figures)
{
    const sizing::ProtectiveConductorCheck& pe = *results.protectiveConductor;
    if (!pe.given)
        return TableProtectiveSection(results, figures);
    const double section = sizing::NominalArea(pe.index);
    const std::string area = figures.Figure(section, "mm²");
    Table quantities = Quantities();
    AddQuantity(quantities, "S_pe, protective conductor", area, "given: a core of the line's cable");
    // A positive duration means the energy was worked out from the fault current and time, so both
    // are listed. Otherwise the let-through energy was given directly.
    if (pe.seconds > 0.0) {
        // Without a capacity check or a device type this is false, and the duration is described
        // as the required disconnection time.
        const bool breaker = results.capacity && results.capacity->deviceType == sizing::DeviceType::Breaker;
        // Takes the current from the disconnection check, which must therefore be present whenever
        // pe.seconds is positive.
        AddQuantity(quantities, "I, earth fault at the far end",
            figures.Figure(results.disconnection->faultCurrent, "A"),
            "the automatic disconnection above" +
                std::string(results.parallel > 1 ? ", the whole fault current in one cable's core" : ""));
        AddQuantity(quantities, "t, duration", figures.Figure(pe.seconds, "s"),
            breaker ? "a circuit-breaker in its instantaneous range trips within 0.1 s (IEC 60898-1)"
                    : "the required disconnection time");
        AddQuantity(quantities, "I² t", figures.Figure(pe.letThrough, "A²s"), "I² × t");
    } else {
        AddQuantity(quantities, "I² t, let-through energy", figures.Figure(pe.letThrough, "A²s"),
            "given: the device's, from its maker");
    }
    const bool pvc = results.insulation == sizing::Insulation::Pvc;
    std::string kSource =
        "IEC 60364-5-54 Annex A, Table A.54.4 (A.54.3 in the older numbering): a protective core of a "
        "cable, " +
        std::string(MaterialName(results.material)) + ", " +
        (pvc ? std::string(section > 300.0 ? "PVC at 70 °C, above 300 mm²" : "PVC at 70 °C") : "XLPE or EPR at 90 °C");
    if (sizing::ProtectiveConductorFactorConfirmation(results.material, results.insulation, section) == "single")
        kSource += "; this k rests on one source (GOST R 50571.5.54-2011)";
    AddQuantity(quantities, "k", figures.Figure(pe.k), kSource);
    const std::string minimum = figures.Figure(pe.minimum, "mm²");
    // For example, 500 A for 0.1 s is 25000 A²s; the root, 158.1, divided by a k of 115 gives
    // about 1.37 mm².
    AddQuantity(quantities, "minimum section", minimum, "√(I² t) ÷ k");
    Table checks = Checks();
    AddCheck(checks, "S_pe ≥ √(I² t) ÷ k", area, minimum, pe.met);
    return Made("Protective conductor",
        "S_pe ≥ √(I² t) ÷ k (IEC 60364-5-54, 543.1.2, the adiabatic formula): the given protective conductor, smaller "
        "than Table 54.2's, withstands the earth fault until the device clears it.",
        std::move(quantities), std::move(checks));
}

// The order matters to the reader: the overload section refers to the capacity "above", and the
// protective conductor section to the automatic disconnection "above". Each entry holds a name,
// the verdict function, the section function and a hint on what to give for the check to be made;
// the last entry has no hint. A section function may be called only when its verdict function
// gives a value.
constexpr std::array<Criterion, 6> kCriteria = {{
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
    {"protection against electric shock (automatic disconnection)", &DisconnectionVerdict, &DisconnectionSection,
        "give the earthing system, TN or TT (column earthing, option --earthing); IT systems are not covered"},
    {"the protective conductor", &ProtectiveConductorVerdict, &ProtectiveConductorSection, ""},
}};

}  // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run.
std::span<const Criterion> Criteria()
{
    return kCriteria;
}

// Names one rule even when several bits are set, the first in the order tested: a mask with both
// kLoadWithinCapacity and kOverloadCovered gives "I_B ≤ Iz". A mask with none of the three bits, 0
// included, reads as a missing table value, so call it for a failed capacity check.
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

// The voltage that drives the earth fault current. With a U0 of 230 V and c = 1 it is 230 V when
// Ze is given, and 0.8 × 230 = 184 V without it, as the supply's part of the loop is then allowed
// for by the reduced share.
double FaultDrivingVoltage(const sizing::DisconnectionCheck& check)
{
    const double share = check.externalLoop ? 1.0 : sizing::kOriginVoltageShare;
    return share * check.voltageFactor * check.lineToEarth;
}

// Method E is decided first and ignores the other two arguments. For the rest, three loaded
// conductors with XLPE give B.52.5, and any count other than 3 is read from the tables for two.
// The views refer to string literals, so they may be kept.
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
