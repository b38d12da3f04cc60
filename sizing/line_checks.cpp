// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_checks.h"

#include "sizing/capacity_check.h"
#include "sizing/conductor_resistance.h"
#include "sizing/drop_check.h"
#include "sizing/protective_conductor.h"
#include "sizing/short_circuit_check.h"

namespace wirecalc::sizing {
namespace {

// The longest time a device is given to disconnect (TN distribution circuits).
constexpr double kLongestRequiredTime = 5.0;

// How long the fault current flows for the protective conductor's
// adiabatic check: a breaker in its instantaneous range, within 0.1 s (the
// formula's lower limit); any other device, the required time.
double FaultDuration(const LineInputs& inputs, const DisconnectionBasis& basis)
{
    if (inputs.device && inputs.device->type == DeviceType::Breaker)
        return kInstantaneousTime;
    // The longest time gives the largest I²t, hence the strictest check: 1000 A for 5 s is
    // 5,000,000 A²s, for 0.1 s only 100,000.
    return basis.time.seconds.value_or(kLongestRequiredTime);
}

// The protective conductor, the loop it closes, and the disconnection.
void CheckEarthFault(const LineInputs& inputs, const DisconnectionBasis& basis, LineResults& results)
{
    const Material material = results.material;
    const ShockProtection& protection = basis.protection;
    // The nominal section and, below, the conductor temperature must already be set. SizeLine
    // ensures the first by taking the CableLine path whenever shock protection is asked for.
    const std::size_t line = results.nominal->index;
    ProtectiveConductorCheck conductor;
    conductor.given = protection.protectiveConductor.has_value();
    if (const std::optional<TakenSection> given =
            conductor.given ? TakeNominalSection(material, *protection.protectiveConductor) : std::nullopt) {
        conductor.index = given->index;
    } else {
        // Without a given conductor the adiabatic block below is skipped, and met keeps its
        // initial true.
        conductor.index = TableProtectiveSection(material, line);
    }
    const double temperature = *results.conductorTemperature;
    // Ω per metre from the table's Ω per km. The line and protective conductors are both taken to
    // the line's conductor temperature.
    const auto perMetre = [&](std::size_t index) {
        return ResistanceAt(*MaximumResistanceAt20(material, index), material, temperature) / 1000.0;
    };
    const double length = ReadNumber(inputs, FormNumber::Length);
    const double loop =
        LineFaultLoop(perMetre(line), perMetre(conductor.index), inputs.reactance / 1000.0, length, inputs.parallel);
    // Must come before the adiabatic check, which takes its fault current from here.
    results.disconnection = CheckDisconnection(basis, loop, length);
    if (conductor.given) {
        const double current = results.disconnection->faultCurrent;
        const double section = NominalArea(conductor.index);
        if (protection.letThrough) {
            // The device's own I²t replaces current² × time; seconds then stays 0 to show that no
            // duration was used.
            conductor.letThrough = *protection.letThrough;
        } else {
            conductor.seconds = FaultDuration(inputs, basis);
            conductor.letThrough = current * current * conductor.seconds;
        }
        conductor.k = ProtectiveConductorFactor(material, inputs.insulation, section);
        conductor.minimum = AdiabaticMinimum(conductor.letThrough, conductor.k);
        // Compares S²k² with I²t instead of S with the minimum, so no root or division can round a
        // boundary case the wrong way. With S = 10 and k = 100, an I²t of exactly 1,000,000 is
        // still met.
        conductor.met = section * section * conductor.k * conductor.k >= conductor.letThrough;
    }
    results.protectiveConductor = conductor;
}

}  // namespace

// The line must be computed already: the checks read its area, load current and drop. An input
// that is absent leaves its result empty, which Sound and CriteriaMet tell apart from a failed
// check.
void CheckLine(const LineInputs& inputs, const std::optional<Installation>& installation,
    const std::optional<DisconnectionBasis>& disconnection, LineResults& results)
{
    const Material material = inputs.choices.material;
    results.checked = CriteriaAsked(inputs);
    results.insulation = inputs.insulation;
    results.installation = installation;
    if (installation) {
        const int loaded = LoadedConductors(inputs);
        // A section the table lacks is passed on as an empty value, so a capacity check is still
        // recorded for it.
        const std::optional<double> tabulated =
            TabulatedCapacity(material, inputs.insulation, loaded, installation->method, results.sectionArea);
        results.capacity = CheckCapacity(tabulated, *installation, results.loadCurrent, inputs.device, inputs.parallel);
        results.capacity->loadedConductors = loaded;
    }
    if (inputs.fault)
        results.shortCircuit = CheckShortCircuit(material, inputs.insulation, results.sectionArea, *inputs.fault);
    if (inputs.maxDrop)
        results.dropCheck = CheckDrop(results, *inputs.maxDrop);
    if (disconnection)
        CheckEarthFault(inputs, *disconnection, results);
}

// A check that was not made sets no bit, so the result is to be held against the criteria asked.
// With drop and capacity asked (1 + 2 = 3) and the drop too large, it is 2.
unsigned CriteriaMet(const LineResults& results)
{
    unsigned met = 0;
    if (results.dropCheck && results.dropCheck->met)
        met |= kDropCriterion;
    // kSectionRules leaves out kDeviceCarriesLoad: failed = 8 still counts as met here, while 9
    // does not, because the load exceeds the capacity too.
    if (results.capacity && (results.capacity->failed & kSectionRules) == 0)
        met |= kCapacityCriterion;
    if (results.shortCircuit && results.shortCircuit->met)
        met |= kShortCircuitCriterion;
    // The protective conductor's own check has no bit; Sound is where it counts.
    if (results.disconnection && results.disconnection->met)
        met |= kDisconnectionCriterion;
    return met;
}

}  // namespace wirecalc::sizing
