// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_sizing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/extended.h"
#include "calc/float_errors.h"

namespace wirecalc::sizing {
namespace {

// Temperature coefficients of resistance at 20 °C, per kelvin: annealed
// copper as IEC 60028 gives it, hard-drawn aluminium as IEC 60889 gives it.
constexpr double kCopperCoefficient = 0.00393;
constexpr double kAluminiumCoefficient = 0.00403;

// Overload protection holds while I2 ≤ 1.45 × Iz.
constexpr double kOverloadMargin = 1.45;

// Scales the 20 °C resistivity linearly in double and narrows once at the end. Copper at 70 °C
// gets 1 + 0.00393 × 50 = 1.1965 times its base value, aluminium at 90 °C 1 + 0.00403 × 70 =
// 1.2821 times.
float CorrectedResistivity(Material material, double temperature)
{
    const bool aluminium = material == Material::Aluminium;
    const float atTwenty = aluminium ? kAluminiumResistivity : kCopperResistivity;
    const double coefficient = aluminium ? kAluminiumCoefficient : kCopperCoefficient;
    return static_cast<float>(double(atTwenty) * (1.0 + coefficient * (temperature - 20.0)));
}

// An explicit temperature wins over the insulation's limit, which stands for a conductor at full
// load. With neither, the result is empty and RunForm leaves the resistivity alone.
std::optional<double> ConductorTemperature(const LineInputs& inputs)
{
    if (inputs.temperature)
        return inputs.temperature;
    if (inputs.installation)
        return InsulationLimit(inputs.installation->insulation);
    return std::nullopt;
}

int LoadedConductors(const LineInputs& inputs)
{
    return inputs.phases == 3 ? 3 : 2;
}

// Only a single-phase line with a power factor of 1 shows the window's own drop.
bool WindowDrop(const LineInputs& inputs)
{
    // The comparison is exact: a power factor of 0.999 already takes the path through
    // ReactiveDrop.
    return inputs.phases == 1 && inputs.powerFactor == 1.0;
}

// Runs the stores in the order in which a window user fills the form, then
// the window's calculation. The window runs no handler for a radio button
// that is already checked, nor for a field left at its start text, so
// neither does this.
void RunForm(CalcState& state, const LineInputs& inputs, const std::optional<double>& temperature)
{
    const auto& [length, voltage, current, section] = inputs.numbers;
    const StartChoices& choices = inputs.choices;
    const auto typed = [&](FormNumber number) { return inputs.typed[std::size_t(number)]; };
    if (choices.entry != kStartChoices.entry)
        choices.entry == SectionEntry::Diameter ? SelectDiameterEntry(state) : SelectAreaEntry(state);
    if (typed(FormNumber::Section))
        StoreSectionValue(state, section);
    if (typed(FormNumber::Length))
        StoreWireLength(state, length);
    if (typed(FormNumber::Voltage))
        StoreSupplyVoltage(state, voltage);
    if (typed(FormNumber::Current))
        StoreLoadCurrent(state, current);
    if (choices.material != kStartChoices.material)
        choices.material == Material::Aluminium ? SelectAluminium(state) : SelectCopper(state);
    // Must follow the material choice and precede the calculation, so that the corrected value is
    // the one in the state when the resistance is worked out. It applies to the start material
    // too, for which no handler runs.
    if (temperature)
        state.Resistivity = CorrectedResistivity(choices.material, *temperature);
    if (choices.conductors != kStartChoices.conductors)
        choices.conductors == Conductors::One ? SelectOneConductor(state) : SelectTwoConductors(state);
    if (WindowDrop(inputs)) {
        Calculate(state, section, voltage, length, current);
    } else {
        // Here the drop is left to ReactiveDrop, which needs the resistance and the stored values
        // from this state.
        CalculateResistance(state, section, voltage, length, current);
    }
}

// I × (R × cos φ + n × X × L × sin φ) on one phase, √3 × I × (R × cos φ +
// X × L × sin φ) on three, X in Ω/m.
double ReactiveDrop(const CalcState& state, const LineInputs& inputs)
{
    const double cosine = inputs.powerFactor;
    // Needs a power factor from -1 to 1; beyond that the root's argument is negative and the
    // result is NaN.
    const double sine = std::sqrt(1.0 - cosine * cosine);
    const double reactance = inputs.reactance / 1000.0;
    const double resistive = double(state.WireResistance) * cosine;
    // Three phases use one conductor's reactance and √3 in place of the conductor count. With 10
    // A, 0.5 Ω, cos φ 0.8, 0.08 mΩ/m and 50 m, the sum is 0.4 + 0.0024 Ω and the drop about 6.97
    // V.
    if (inputs.phases == 3) {
        const double reactive = reactance * double(state.WireLength) * sine;
        return std::numbers::sqrt3 * double(state.LoadCurrent) * (resistive + reactive);
    }
    // The resistance enters without the count, but the reactance is per metre of one conductor and
    // must be multiplied by it. The same figures with two conductors give 10 × (0.4 + 0.0048) =
    // 4.048 V.
    const double reactive = double(state.ConductorCount) * reactance * double(state.WireLength) * sine;
    return double(state.LoadCurrent) * (resistive + reactive);
}

// tabulated: the table's value for the section, when it is known already.
void CheckCapacity(const LineInputs& inputs, LineResults& results, std::optional<double> tabulated)
{
    const Installation& installation = *inputs.installation;
    if (!tabulated) {
        tabulated = TabulatedCapacity(inputs.choices.material, installation.insulation, LoadedConductors(inputs),
            installation.method, results.sectionArea);
    }
    // Without a table value there is no Iz to compare with, so the capacity stays empty and the
    // device goes unchecked.
    if (!tabulated) {
        results.fault = DesignFault::NoCapacity;
        return;
    }
    const double capacity = Capacity(*tabulated, installation);
    const double current = results.loadCurrent;
    // Stored before the comparison, so an overloaded line still reports its use: 30 A on an Iz of
    // 25 A gives 120 %.
    results.capacity = CapacityCheck{*tabulated, capacity, 100.0 * current / capacity};
    if (current > capacity) {
        results.fault = DesignFault::AboveCapacity;
        return;
    }
    if (!inputs.device)
        return;
    const double conventional = ConventionalOperatingCurrent(*inputs.device);
    results.conventionalCurrent = conventional;
    // One fault is kept, so the order ranks them: those a larger section can cure come first, and
    // a device rated below the load last. With an Iz of 20 A the second test allows an I2 up to 29
    // A, so a device rated 18 A with an I2 of 30 A passes the first test and fails the second.
    if (inputs.device->rated > capacity) {
        results.fault = DesignFault::DeviceAboveCapacity;
    } else if (conventional > kOverloadMargin * capacity) {
        results.fault = DesignFault::OverloadNotCovered;
    } else if (current > inputs.device->rated) {
        results.fault = DesignFault::DeviceBelowLoad;
    }
}

void CheckShortCircuit(const LineInputs& inputs, LineResults& results)
{
    const double area = results.sectionArea;
    // k comes from inputs.insulation, not from the installation, because this check also runs
    // without one.
    const double k = AdiabaticFactor(inputs.choices.material, inputs.insulation, area);
    results.shortCircuit = ShortCircuitCheck{ShortCircuitMinimum(*inputs.fault, k), k};
    // An earlier capacity fault is kept. The minimum is stored either way, which lets
    // CriteriaPassed judge the short circuit by itself.
    if (area < results.shortCircuit->minimum && results.fault == DesignFault::None)
        results.fault = DesignFault::ShortCircuitNotMet;
}

std::variant<LineResults, CalculationFailed> Evaluate(
    const LineInputs& inputs, std::optional<double> tabulated = std::nullopt)
{
    const std::optional<double> temperature = ConductorTemperature(inputs);
    CalcState state;  // fresh for every line, so lines never depend on each other
    // A FloatError from any store or from the calculation becomes a returned message, so
    // ChooseSection can go on to the next candidate.
    try {
        RunForm(state, inputs, temperature);
    } catch (const FloatError& error) {
        return CalculationFailed{error.what()};
    }
    LineResults results;
    results.resistance = state.WireResistance;
    results.supplyVoltage = state.SupplyVoltage;
    results.loadCurrent = state.LoadCurrent;
    results.phases = inputs.phases;
    results.sectionArea = state.SectionArea;
    results.conductorTemperature = temperature;
    results.reactance = inputs.reactance;
    results.powerFactor = inputs.powerFactor;
    results.installation = inputs.installation;
    results.windowValues = WindowDrop(inputs);
    if (results.windowValues) {
        results.drop = state.VoltageDrop;
        results.loadVoltage = state.LoadVoltage;
    } else {
        results.drop = ReactiveDrop(state, inputs);
        // Uses the stored 32-bit supply voltage, not the typed number, so that drop and load
        // voltage add up to the value reported.
        results.loadVoltage = double(state.SupplyVoltage) - results.drop;
    }
    // Must run before the short-circuit check, which sets its fault only where none is present.
    if (inputs.installation)
        CheckCapacity(inputs, results, tabulated);
    if (inputs.fault)
        CheckShortCircuit(inputs, results);
    return results;
}

// The overload device has no bit of its own: it is judged within the capacity criterion, and so
// needs an installation to count.
unsigned CriteriaAsked(const LineInputs& inputs)
{
    return (inputs.maxDrop ? kDropCriterion : 0u) | (inputs.installation ? kCapacityCriterion : 0u) |
        (inputs.fault ? kShortCircuitCriterion : 0u);
}

unsigned CriteriaPassed(const LineInputs& inputs, const LineResults& results)
{
    unsigned passed = 0;
    const std::optional<double> percent = DropPercent(results);
    // At zero supply voltage there is no percentage, and an asked drop limit counts as failed.
    if (inputs.maxDrop && percent && *percent <= *inputs.maxDrop)
        passed |= kDropCriterion;
    const DesignFault fault = results.fault;
    // DeviceBelowLoad is left out on purpose: it compares the load with the device's rating, which
    // no larger section changes. Counting it would make the section choice reject every candidate.
    const bool capacityFault = fault == DesignFault::NoCapacity || fault == DesignFault::AboveCapacity ||
        fault == DesignFault::DeviceAboveCapacity || fault == DesignFault::OverloadNotCovered;
    if (inputs.installation && !capacityFault)
        passed |= kCapacityCriterion;
    // Compares the areas instead of reading the fault, since a capacity fault would hide a failed
    // short circuit. Requires CheckShortCircuit to have run.
    if (inputs.fault && results.sectionArea >= results.shortCircuit->minimum)
        passed |= kShortCircuitCriterion;
    return passed;
}

// A candidate section: its index in kNominalAreas and, with an
// installation, the table's value for it.
struct Candidate {
    std::size_t index = 0;
    std::optional<double> tabulated;
};

// Every nominal area, or with an installation those its table holds; the
// nominal areas and the table's column both grow.
struct Candidates {
    std::array<Candidate, kNominalAreas.size()> list{};
    std::size_t count = 0;

    explicit Candidates(const LineInputs& inputs)
    {
        // Without an installation the tabulated values stay empty, as no capacity check will ask
        // for them.
        if (!inputs.installation) {
            for (std::size_t i = 0; i < kNominalAreas.size(); ++i)
                list[count++].index = i;
            return;
        }
        const std::vector<CapacityEntry>& column = CapacityColumn(inputs.choices.material,
            inputs.installation->insulation, LoadedConductors(inputs), inputs.installation->method);
        // Walks both growing lists once, and i never moves back. A column starting at 1.5 mm²
        // moves i past 0.5, 0.75 and 1.0 to index 3. Table sections that are not nominal areas are
        // dropped.
        std::size_t i = 0;
        for (const CapacityEntry& entry : column) {
            while (i < kNominalAreas.size() && NominalArea(i) < entry.section)
                ++i;
            if (i < kNominalAreas.size() && NominalArea(i) == entry.section)
                list[count++] = {i, entry.amperes};
        }
    }
};

// The criteria but the drop that a candidate passes, from the table and the
// stored current alone.
unsigned TablePassed(const LineInputs& inputs, float current, const Candidate& candidate)
{
    // Just the fields the two checks read are filled in. The supply voltage stays zero, so the
    // drop cannot be judged here and its bit is masked out below.
    LineResults results;
    results.loadCurrent = current;
    results.sectionArea = static_cast<float>(kNominalAreas[candidate.index]);
    if (inputs.installation)
        CheckCapacity(inputs, results, candidate.tabulated);
    if (inputs.fault)
        CheckShortCircuit(inputs, results);
    return CriteriaPassed(inputs, results) & ~unsigned(kDropCriterion);
}

// Where the full calculation starts: one candidate before the first that
// passes the table's criteria, which tells whether the drop needed more.
// The drop falls as the section grows, so a smaller candidate could not
// pass it where that one does not.
std::size_t FirstToCalculate(
    const LineInputs& inputs, const Candidates& candidates, unsigned asked, unsigned& passedBefore)
{
    const unsigned table = asked & ~unsigned(kDropCriterion);
    // With the drop alone asked for, the table can rule nothing out and the walk starts at the
    // smallest candidate.
    if (table == 0 || candidates.count == 0)
        return 0;
    float current = 0.0f;
    try {
        current = Narrow(inputs.numbers[std::size_t(FormNumber::Current)]);
    } catch (const FloatError&) {
        // A current that does not fit 32 bits is not reported here; starting at 0 leaves the
        // outcome to the full calculation.
        return 0;
    }
    std::array<unsigned, kNominalAreas.size()> passed{};
    std::size_t first = 0;
    // Stops at the last candidate without testing it. If none before it passes, the walk starts at
    // the last but one, and the full calculation settles both.
    while (first + 1 < candidates.count) {
        passed[first] = TablePassed(inputs, current, candidates.list[first]);
        if ((passed[first] & table) == table)
            break;
        ++first;
    }
    const std::size_t start = first == 0 ? 0 : first - 1;
    // Credits the skipped candidates with what they passed, so limitedBy comes out without
    // calculating them. If candidate 5 is the first to pass, the start is 4 and the bits of 0 to 3
    // are merged; candidate 4 adds its own when evaluated.
    for (std::size_t i = 0; i < start; ++i)
        passedBefore |= passed[i];
    return start;
}

SizingOutcome ChooseSection(LineInputs inputs)
{
    // Candidates are areas, so a diameter entry is overridden in this local copy. The section must
    // also be marked as typed, or RunForm would skip storing it.
    inputs.choices.entry = SectionEntry::Area;
    inputs.typed[std::size_t(FormNumber::Section)] = true;
    const unsigned asked = CriteriaAsked(inputs);
    unsigned passedBefore = 0;
    unsigned lastPassed = 0;
    std::optional<double> previousDrop;
    std::optional<CalculationFailed> lastFailure;
    bool computed = false;
    const Candidates candidates(inputs);
    const std::size_t start = FirstToCalculate(inputs, candidates, asked, passedBefore);
    for (std::size_t at = start; at < candidates.count; ++at) {
        const std::size_t index = candidates.list[at].index;
        inputs.numbers[std::size_t(FormNumber::Section)] = kNominalAreas[index];
        std::variant<LineResults, CalculationFailed> outcome = Evaluate(inputs, candidates.list[at].tabulated);
        if (auto* failed = std::get_if<CalculationFailed>(&outcome)) {
            lastFailure = std::move(*failed);
            // smallerDrop must belong to the candidate just below the chosen one, so a failure in
            // between clears it.
            previousDrop.reset();
            continue;
        }
        LineResults& results = std::get<LineResults>(outcome);
        computed = true;
        lastPassed = CriteriaPassed(inputs, results);
        // With nothing asked for, the first candidate that can be computed is chosen.
        if ((lastPassed & asked) == asked) {
            results.chosenSection = index;
            results.smallerDrop = previousDrop;
            // Names the asked criteria that no smaller candidate passed. If drop and capacity are
            // asked for (1 | 2 = 3) and a smaller one passed the capacity (2), 3 & ~2 = 1 leaves
            // the drop as the deciding one.
            results.limitedBy = at == 0 ? 0u : asked & ~passedBefore;
            return results;
        }
        passedBefore |= lastPassed;
        previousDrop = results.drop;
    }
    // A calculation error is the answer only when no candidate could be computed; otherwise the
    // criteria tell more.
    if (!computed && lastFailure)
        return *lastFailure;
    // With an empty candidate list lastPassed is still 0, so all asked criteria are reported as
    // failing, with index 0.
    return NoneEnough{asked & ~lastPassed, candidates.count == 0 ? 0 : candidates.list[candidates.count - 1].index};
}

}  // namespace

SizingOutcome SizeLine(const LineInputs& inputs)
{
    if (inputs.chooseSection)
        return ChooseSection(inputs);
    // A given section that breaks a check is still a completed line: the caller must read its
    // fault field, as only an arithmetic error returns CalculationFailed.
    std::variant<LineResults, CalculationFailed> outcome = Evaluate(inputs);
    if (auto* failed = std::get_if<CalculationFailed>(&outcome))
        return std::move(*failed);
    return std::get<LineResults>(std::move(outcome));
}

std::optional<double> DropPercent(const LineResults& results)
{
    if (results.supplyVoltage == 0.0f)
        return std::nullopt;
    return 100.0 * results.drop / double(results.supplyVoltage);
}

double PowerLoss(const LineResults& results)
{
    const double current = results.loadCurrent;
    // The resistance is that of one phase conductor, hence the factor: 10 A through 0.5 Ω loses 3
    // × 100 × 0.5 = 150 W.
    if (results.phases == 3)
        return 3.0 * current * current * double(results.resistance);
    if (results.windowValues)
        return results.drop * current;
    // Here the drop includes a reactive part, which dissipates nothing, so the loss is taken from
    // the resistance.
    return current * current * double(results.resistance);
}

double NominalArea(std::size_t index)
{
    // Loses nothing: all the nominal areas are multiples of 0.25 and exact in double, which the
    // equality test in Candidates relies on.
    return static_cast<double>(kNominalAreas[index]);
}

double RoundWireDiameter(double area)
{
    // For 2.5 mm² this gives √(10 ÷ π), about 1.784 mm.
    return std::sqrt(4.0 * area / std::numbers::pi);
}

}  // namespace wirecalc::sizing
