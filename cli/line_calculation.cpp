// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_calculation.h"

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

std::string_view TextOf(const LineTexts& texts, InputColumn column)
{
    return texts[static_cast<std::size_t>(column)];
}

// Reads the numbers and choices, then runs the stores in the order in which a
// window user fills the form. The window runs no handler for a radio button
// that is already checked, nor for a field left at its start text, so
// neither does this.
LineOutcome Compute(const LineTexts& texts, const std::array<Extended, 4>& numbers, const StartChoices& choices)
{
    const Extended length = numbers[0];
    const Extended voltage = numbers[1];
    const Extended current = numbers[2];
    const Extended section = numbers[3];
    CalcState state;  // fresh for every line, so lines never depend on each other
    try {
        if (choices.entry != kStartChoices.entry) {
            choices.entry == SectionEntry::Diameter ? SelectDiameterEntry(state) : SelectAreaEntry(state);
        }
        if (!TextOf(texts, InputColumn::Section).empty())
            StoreSectionValue(state, section);
        if (!TextOf(texts, InputColumn::Length).empty())
            StoreWireLength(state, length);
        if (!TextOf(texts, InputColumn::Voltage).empty())
            StoreSupplyVoltage(state, voltage);
        if (!TextOf(texts, InputColumn::Current).empty())
            StoreLoadCurrent(state, current);
        if (choices.material != kStartChoices.material) {
            choices.material == Material::Aluminium ? SelectAluminium(state) : SelectCopper(state);
        }
        if (choices.conductors != kStartChoices.conductors) {
            choices.conductors == Conductors::One ? SelectOneConductor(state) : SelectTwoConductors(state);
        }
        Calculate(state, section, voltage, length, current);
    } catch (const FloatError& error) {
        return CalculationFailed{error.what()};
    }
    return LineResults{
        state.WireResistance, state.VoltageDrop, state.LoadVoltage, state.SupplyVoltage, state.LoadCurrent};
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
    }
    return {};
}

LineOutcome CalculateLine(const LineTexts& texts)
{
    std::array<Extended, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view text = texts[i].empty() ? StartTextOf(InputColumn(i)) : texts[i];
        const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
        if (!number)
            return BadValue{InputColumn(i), QuoteForMessage(text) + " is not a valid floating point value"};
        numbers[i] = *number;
    }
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
    const StartChoices choices{SectionEntry(chosen[0]), Material(chosen[1]), Conductors(chosen[2])};
    return Compute(texts, numbers, choices);
}

std::optional<double> DropPercent(const LineResults& results)
{
    if (results.supplyVoltage == 0.0f)
        return std::nullopt;
    return 100.0 * double(results.drop) / double(results.supplyVoltage);
}

double PowerLoss(const LineResults& results)
{
    return double(results.drop) * double(results.loadCurrent);
}

}  // namespace wirecalc::cli
