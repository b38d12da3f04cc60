// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_calculation.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/float_errors.h"
#include "calc/form_start.h"
#include "cli/message_text.h"
#include "numeric_field/field_number.h"

namespace wirecalc::cli {
namespace {

// Numbers are read with "." as the decimal point and no digit grouping,
// whatever the user's locale.
const LocaleSeparators kCSeparators{".", ""};

// Temperature coefficients of resistance at 20 °C, per kelvin: annealed
// copper as IEC 60028 gives it, hard-drawn aluminium as IEC 60889 gives it.
constexpr double kCopperCoefficient = 0.00393;
constexpr double kAluminiumCoefficient = 0.00403;

// A radio pair as a column: its alternatives' names in the order of the
// choice's enumerators, and the message's list of them.
struct ChoiceColumn {
    InputColumn column;
    std::array<std::string_view, 2> names;
    std::string_view allowed;
};
constexpr std::array<ChoiceColumn, 3> kChoiceColumns = {{
    {InputColumn::Entry, {"area", "diameter"}, "area or diameter"},
    {InputColumn::Material, {"copper", "aluminium"}, "copper or aluminium"},
    {InputColumn::Conductors, {"1", "2"}, "1 or 2"},
}};
constexpr std::array<std::size_t, 3> kStartAlternatives = {
    std::size_t(kStartChoices.entry), std::size_t(kStartChoices.material), std::size_t(kStartChoices.conductors)};

constexpr std::size_t kNumberColumns = 4;  // length, voltage, current, section

// What the window's form holds for one line.
struct FormInputs {
    std::array<Extended, kNumberColumns> numbers{};
    std::array<bool, kNumberColumns> typed{};  // false: the field keeps its start text
    StartChoices choices;
};

// The tool's own inputs.
struct LineOptions {
    std::optional<double> maxDrop;  // percent
    int phases = 1;
    double powerFactor = 1.0;
    std::optional<float> resistivity;  // corrected for the conductor temperature
};

std::string_view TextOf(const LineTexts& texts, InputColumn column)
{
    return texts[static_cast<std::size_t>(column)];
}

bool Given(const LineTexts& texts, InputColumn column)
{
    return !TextOf(texts, column).empty();
}

std::string NotANumber(std::string_view text)
{
    return QuoteForMessage(text) + " is not a valid floating point value";
}

float CorrectedResistivity(Material material, double temperature)
{
    const bool aluminium = material == Material::Aluminium;
    const float atTwenty = aluminium ? kAluminiumResistivity : kCopperResistivity;
    const double coefficient = aluminium ? kAluminiumCoefficient : kCopperCoefficient;
    return static_cast<float>(double(atTwenty) * (1.0 + coefficient * (temperature - 20.0)));
}

// Runs the stores in the order in which a window user fills the form, then
// Calculate. The window runs no handler for a radio button that is already
// checked, nor for a field left at its start text, so neither does this.
std::variant<CalcState, CalculationFailed> RunForm(const FormInputs& form, const LineOptions& options)
{
    const auto& [length, voltage, current, section] = form.numbers;
    const StartChoices& choices = form.choices;
    CalcState state;  // fresh for every line, so lines never depend on each other
    try {
        if (choices.entry != kStartChoices.entry) {
            choices.entry == SectionEntry::Diameter ? SelectDiameterEntry(state) : SelectAreaEntry(state);
        }
        if (form.typed[3])
            StoreSectionValue(state, section);
        if (form.typed[0])
            StoreWireLength(state, length);
        if (form.typed[1])
            StoreSupplyVoltage(state, voltage);
        if (form.typed[2])
            StoreLoadCurrent(state, current);
        if (choices.material != kStartChoices.material) {
            choices.material == Material::Aluminium ? SelectAluminium(state) : SelectCopper(state);
        }
        if (options.resistivity)
            state.Resistivity = *options.resistivity;
        if (choices.conductors != kStartChoices.conductors) {
            choices.conductors == Conductors::One ? SelectOneConductor(state) : SelectTwoConductors(state);
        }
        Calculate(state, section, voltage, length, current);
    } catch (const FloatError& error) {
        return CalculationFailed{error.what()};
    }
    return state;
}

LineResults ResultsOf(const CalcState& state, const LineOptions& options)
{
    LineResults results;
    results.resistance = state.WireResistance;
    results.supplyVoltage = state.SupplyVoltage;
    results.loadCurrent = state.LoadCurrent;
    results.phases = options.phases;
    if (options.phases == 1) {
        results.drop = state.VoltageDrop;
        results.loadVoltage = state.LoadVoltage;
    } else {
        results.drop =
            std::numbers::sqrt3 * double(state.LoadCurrent) * double(state.WireResistance) * options.powerFactor;
        results.loadVoltage = double(state.SupplyVoltage) - results.drop;
    }
    return results;
}

std::variant<LineResults, CalculationFailed> Compute(const FormInputs& form, const LineOptions& options)
{
    const std::variant<CalcState, CalculationFailed> run = RunForm(form, options);
    if (const auto* failed = std::get_if<CalculationFailed>(&run))
        return *failed;
    return ResultsOf(std::get<CalcState>(run), options);
}

// The nominal sections as a field reads them.
const std::array<Extended, kNominalSections.size()>& NominalSectionValues()
{
    static const std::array<Extended, kNominalSections.size()> values = [] {
        std::array<Extended, kNominalSections.size()> read{};
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = *ConvertFieldText(kNominalSections[i], kCSeparators);
        return read;
    }();
    return values;
}

// The smallest nominal section, typed as an area, whose drop percent is at
// most the maximum. A section whose calculation fails is not enough.
LineOutcome ChooseSection(FormInputs form, const LineOptions& options)
{
    form.choices.entry = SectionEntry::Area;
    form.typed[3] = true;
    std::optional<double> previousDrop;
    std::optional<CalculationFailed> lastFailure;
    bool percentKnown = false;
    for (std::size_t i = 0; i < kNominalSections.size(); ++i) {
        form.numbers[3] = NominalSectionValues()[i];
        std::variant<LineResults, CalculationFailed> outcome = Compute(form, options);
        if (auto* failed = std::get_if<CalculationFailed>(&outcome)) {
            lastFailure = std::move(*failed);
            previousDrop.reset();
            continue;
        }
        LineResults& results = std::get<LineResults>(outcome);
        const std::optional<double> percent = DropPercent(results);
        percentKnown = percentKnown || percent.has_value();
        if (percent && *percent <= *options.maxDrop) {
            results.chosenSection = i;
            results.smallerDrop = previousDrop;
            return results;
        }
        previousDrop = results.drop;
    }
    if (!percentKnown && lastFailure)
        return *lastFailure;
    if (!percentKnown)
        return CalculationFailed{"with a supply voltage of 0 there is no drop percent to choose a section by"};
    return CalculationFailed{"no standard section up to 630 mm2 keeps the drop within the maximum"};
}

std::optional<BadValue> ReadNumbers(const LineTexts& texts, FormInputs& form)
{
    for (std::size_t i = 0; i < kNumberColumns; ++i) {
        const std::string_view text = texts[i].empty() ? StartTextOf(InputColumn(i)) : texts[i];
        const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
        if (!number)
            return BadValue{InputColumn(i), NotANumber(text)};
        form.numbers[i] = *number;
        form.typed[i] = !texts[i].empty();
    }
    return std::nullopt;
}

std::optional<BadValue> ReadChoices(const LineTexts& texts, FormInputs& form)
{
    std::array<std::size_t, 3> chosen = kStartAlternatives;
    for (std::size_t i = 0; i < kChoiceColumns.size(); ++i) {
        const ChoiceColumn& choice = kChoiceColumns[i];
        const std::string_view text = TextOf(texts, choice.column);
        if (text.empty())
            continue;
        if (text == choice.names[0]) {
            chosen[i] = 0;
        } else if (text == choice.names[1]) {
            chosen[i] = 1;
        } else {
            return BadValue{choice.column, QuoteForMessage(text) + " is not " + std::string(choice.allowed)};
        }
    }
    form.choices = StartChoices{SectionEntry(chosen[0]), Material(chosen[1]), Conductors(chosen[2])};
    return std::nullopt;
}

// A tool number in (low, high), or [low, high] where the bound is closed.
struct Range {
    double low;
    bool lowClosed;
    double high;
    bool highClosed;
    std::string_view wording;
};

// Leaves `value` alone when the column is empty.
std::optional<BadValue> ReadRanged(
    const LineTexts& texts, InputColumn column, const Range& range, std::optional<double>& value)
{
    const std::string_view text = TextOf(texts, column);
    if (text.empty())
        return std::nullopt;
    const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
    if (!number)
        return BadValue{column, NotANumber(text)};
    const auto read = static_cast<double>(*number);
    const bool aboveLow = range.lowClosed ? read >= range.low : read > range.low;
    const bool belowHigh = range.highClosed ? read <= range.high : read < range.high;
    if (!aboveLow || !belowHigh)
        return BadValue{column, QuoteForMessage(text) + " is not " + std::string(range.wording)};
    value = read;
    return std::nullopt;
}

std::optional<BadValue> ReadOptions(const LineTexts& texts, const FormInputs& form, LineOptions& options)
{
    if (auto bad = ReadRanged(
            texts, InputColumn::MaxDrop, {0, false, 100, false, "a percent above 0 and below 100"}, options.maxDrop))
        return bad;

    const std::string_view phases = TextOf(texts, InputColumn::Phases);
    if (phases == "3") {
        options.phases = 3;
    } else if (!phases.empty() && phases != "1") {
        return BadValue{InputColumn::Phases, QuoteForMessage(phases) + " is not 1 or 3"};
    }

    std::optional<double> powerFactor;
    if (auto bad = ReadRanged(
            texts, InputColumn::PowerFactor, {0, false, 1, true, "a power factor above 0 and at most 1"}, powerFactor))
        return bad;
    options.powerFactor = powerFactor.value_or(options.powerFactor);

    std::optional<double> temperature;
    if (auto bad = ReadRanged(texts, InputColumn::Temperature,
            {-60, true, 250, true, "a temperature from -60 to 250 (deg C)"}, temperature))
        return bad;
    if (temperature)
        options.resistivity = CorrectedResistivity(form.choices.material, *temperature);

    if (options.maxDrop && Given(texts, InputColumn::Section))
        return BadValue{InputColumn::Section, "cannot be combined with a maximum drop, which chooses the section"};
    if (options.phases == 3 && Given(texts, InputColumn::Conductors))
        return BadValue{InputColumn::Conductors, "does not apply to a three-phase line"};
    if (options.phases == 1 && Given(texts, InputColumn::PowerFactor))
        return BadValue{InputColumn::PowerFactor, "applies to a three-phase line only (phases 3)"};
    return std::nullopt;
}

}  // namespace

std::string_view StartTextOf(InputColumn column)
{
    switch (column) {
    case InputColumn::Length:
        return kStartTexts.length;
    case InputColumn::Voltage:
        return kStartTexts.voltage;
    case InputColumn::Current:
        return kStartTexts.current;
    case InputColumn::Section:
        return kStartTexts.section;
    case InputColumn::Entry:
        return kChoiceColumns[0].names[kStartAlternatives[0]];
    case InputColumn::Material:
        return kChoiceColumns[1].names[kStartAlternatives[1]];
    case InputColumn::Conductors:
        return kChoiceColumns[2].names[kStartAlternatives[2]];
    case InputColumn::MaxDrop:
    case InputColumn::Phases:
    case InputColumn::PowerFactor:
    case InputColumn::Temperature:
        break;
    }
    return {};
}

LineOutcome CalculateLine(const LineTexts& texts)
{
    FormInputs form;
    if (std::optional<BadValue> bad = ReadNumbers(texts, form))
        return *bad;
    if (std::optional<BadValue> bad = ReadChoices(texts, form))
        return *bad;
    LineOptions options;
    if (std::optional<BadValue> bad = ReadOptions(texts, form, options))
        return *bad;
    if (options.phases == 3)
        form.choices.conductors = Conductors::One;
    if (options.maxDrop)
        return ChooseSection(form, options);
    std::variant<LineResults, CalculationFailed> outcome = Compute(form, options);
    if (auto* failed = std::get_if<CalculationFailed>(&outcome))
        return std::move(*failed);
    return std::get<LineResults>(outcome);
}

std::optional<double> DropPercent(const LineResults& results)
{
    if (results.supplyVoltage == 0.0f)
        return std::nullopt;
    return 100.0 * results.drop / double(results.supplyVoltage);
}

double PowerLoss(const LineResults& results)
{
    if (results.phases == 3) {
        const double current = results.loadCurrent;
        return 3.0 * current * current * double(results.resistance);
    }
    return results.drop * double(results.loadCurrent);
}

double NominalArea(std::size_t index)
{
    const std::string_view text = kNominalSections[index];
    double area = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), area);
    return area;
}

double RoundWireDiameter(double area)
{
    return std::sqrt(4.0 * area / std::numbers::pi);
}

}  // namespace wirecalc::cli
