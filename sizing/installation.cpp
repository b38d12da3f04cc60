// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/installation.h"

#include <algorithm>
#include <array>

namespace wirecalc::sizing {
namespace {

// Finds the three correction factors of an installation and the tabulated current they scale.
// ResolveInstallation runs the temperature, grouping and soil look-ups in turn on one Installation
// and stops at the first refusal. The look-ups take the first matching row at or above the
// requested value, so the rows of a group must stand in ascending order in the tables. Capacities
// go another way: CapacityColumn sorts them once into columns, TabulatedCapacity searches one
// column for a section, and Capacity multiplies the value by the factors.
constexpr double kAirReference = 30.0;
constexpr double kGroundReference = 20.0;
// K·m/W, for a buried request that names no value. Installation's initial soilResistivity and
// soilRow repeat this number.
constexpr double kReferenceSoilResistivity = 2.5;

// Two materials, two insulations and two conductor counts make 8 cables, each with a column per
// method. A third material would index past the end, and a third insulation would fall on another
// material's columns.
constexpr std::size_t kColumnCount = 2 * 2 * 2 * kMethodNames.size();

// A table column: a cable with its loaded conductors (2 or 3) and a method.
std::size_t ColumnIndex(Material material, Insulation insulation, int loadedConductors, Method method)
{
    // The material counts 4, the insulation 2 and a third conductor 1, so 1, 1 and 3 conductors
    // give cable 7. A count other than 3 lands in the two-conductor column.
    const std::size_t cable = std::size_t(material) * 4 + std::size_t(insulation) * 2 + (loadedConductors == 3);
    return cable * kMethodNames.size() + std::size_t(method);
}

bool SingleLayer(Arrangement arrangement)
{
    return arrangement == Arrangement::SingleLayerWall || arrangement == Arrangement::SingleLayerPerforatedTray;
}

// Ground and air rows share one table, so the method chooses both the rows and the reference
// temperature.
std::optional<InstallationRefusal> TemperatureFactor(
    const InstallationRequest& request, Insulation insulation, Installation& installation)
{
    const bool ground = BuriedMethod(request.method);
    installation.ambient = request.ambient.value_or(ground ? kGroundReference : kAirReference);
    double warmest = 0.0;
    for (const TemperatureRow& row : Tables().temperatureFactors) {
        if (row.ground != ground || row.insulation != insulation)
            continue;
        // With rows at 30 and 35, an ambient of 33 takes 35's factor, and exactly 30 keeps 30's. A
        // NaN matches no row and ends as AboveTable.
        if (row.temperature >= installation.ambient) {
            installation.temperatureFactor = row.factor;
            installation.temperatureRow = row.temperature;
            return std::nullopt;
        }
        warmest = row.temperature;
    }
    return InstallationRefusal{InstallationInput::Ambient, InstallationRefusalReason::AboveTable, warmest};
}

Arrangement DefaultArrangement(Method method)
{
    if (method == Method::D1)
        return Arrangement::BuriedDuctsTouching;
    if (method == Method::D2)
        return Arrangement::BuriedDirectTouching;
    return Arrangement::Bunched;
}

// The unused insulation keeps the signature the same as TemperatureFactor's, which lets
// ResolveInstallation loop over the three look-ups.
std::optional<InstallationRefusal> GroupingFactor(
    const InstallationRequest& request, Insulation, Installation& installation)
{
    // The method already fixes how buried cables lie, so naming an arrangement is refused even
    // when it equals the default.
    if (request.arrangement && BuriedMethod(request.method))
        return InstallationRefusal{InstallationInput::Arrangement, InstallationRefusalReason::ArrangementDoesNotFit};
    const Arrangement arrangement = request.arrangement.value_or(DefaultArrangement(request.method));
    installation.arrangement = arrangement;
    installation.circuits = request.circuits;
    const GroupingRow* last = nullptr;
    for (const GroupingRow& row : Tables().groupingFactors) {
        if (row.arrangement != arrangement)
            continue;
        // Tested before the count, so an unsuitable arrangement is reported as such even when
        // there are also too many circuits.
        if (std::find(row.methods.begin(), row.methods.end(), request.method) == row.methods.end()) {
            return InstallationRefusal{
                InstallationInput::Arrangement, InstallationRefusalReason::ArrangementDoesNotFit};
        }
        if (row.circuits >= request.circuits) {
            installation.groupingFactor = row.factor;
            // A pointer into the table, not a copy: the table must stay in place while the
            // Installation is read.
            installation.groupingRow = &row;
            return std::nullopt;
        }
        last = &row;
    }
    // Past the last row a single layer keeps that row's factor; other arrangements are refused
    // with the last count as the limit.
    if (last && SingleLayer(arrangement)) {
        installation.groupingFactor = last->factor;
        installation.groupingRow = last;
        return std::nullopt;
    }
    return InstallationRefusal{
        InstallationInput::Circuits, InstallationRefusalReason::AboveTable, last ? double(last->circuits) : 0.0};
}

std::optional<InstallationRefusal> SoilFactor(
    const InstallationRequest& request, Insulation, Installation& installation)
{
    if (!BuriedMethod(request.method)) {
        // A resistivity given for a method in air is refused rather than ignored. Without one,
        // soilFactor stays at its initial 1.0.
        if (request.soilResistivity)
            return InstallationRefusal{InstallationInput::SoilResistivity, InstallationRefusalReason::AirMethod};
        return std::nullopt;
    }
    const double resistivity = request.soilResistivity.value_or(kReferenceSoilResistivity);
    installation.soilResistivity = resistivity;
    double highest = 0.0;
    for (const SoilRow& row : Tables().soilFactors) {
        if (row.method != request.method)
            continue;
        if (row.resistivity >= resistivity) {
            installation.soilFactor = row.factor;
            installation.soilRow = row.resistivity;
            return std::nullopt;
        }
        highest = row.resistivity;
    }
    return InstallationRefusal{InstallationInput::SoilResistivity, InstallationRefusalReason::AboveTable, highest};
}

}  // namespace

bool BuriedMethod(Method method)
{
    return method == Method::D1 || method == Method::D2;
}

double InsulationLimit(Insulation insulation)
{
    return insulation == Insulation::Pvc ? 70.0 : 90.0;
}

std::variant<Installation, InstallationRefusal> ResolveInstallation(
    const InstallationRequest& request, Insulation insulation)
{
    Installation installation;
    installation.method = request.method;
    // The order decides which refusal is reported when several apply; the partly filled
    // installation is then dropped.
    for (auto* lookUp : {&TemperatureFactor, &GroupingFactor, &SoilFactor}) {
        if (std::optional<InstallationRefusal> refusal = lookUp(request, insulation, installation))
            return *refusal;
    }
    return installation;
}

std::optional<double> TabulatedCapacity(
    Material material, Insulation insulation, int loadedConductors, Method method, double section)
{
    for (const CapacityEntry& entry : CapacityColumn(material, insulation, loadedConductors, method)) {
        // An exact comparison: the section must be the very double the table holds, such as a
        // nominal area, not a computed near value.
        if (entry.section == section)
            return entry.amperes;
    }
    return std::nullopt;
}

const std::vector<CapacityEntry>& CapacityColumn(
    Material material, Insulation insulation, int loadedConductors, Method method)
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // The sort makes the order independent of the table's.
    static const auto columns = [] {
        std::array<std::vector<CapacityEntry>, kColumnCount> sorted;
        for (const CapacityRow& row : Tables().capacities)
            sorted[ColumnIndex(row.material, row.insulation, row.loadedConductors, row.method)].push_back(
                {row.section, row.amperes});
        for (auto& column : sorted)
            std::sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.section < b.section; });
        return sorted;
    }();
    return columns[ColumnIndex(material, insulation, loadedConductors, method)];
}

// Example: 24 A at 0.94 and 0.70, with a soil factor of 1, gives 15.792 A.
double Capacity(double tabulated, const Installation& installation)
{
    return tabulated * installation.temperatureFactor * installation.groupingFactor * installation.soilFactor;
}

}  // namespace wirecalc::sizing
