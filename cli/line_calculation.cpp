// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_calculation.h"

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/float_errors.h"
#include "cli/message_text.h"
#include "ui/rules/field_number.h"

namespace wirecalc::cli {
namespace {

// The texts the four numeric fields show when the window opens, by column.
constexpr std::array<std::string_view, 4> kStartTexts = {"1", "12", "0.01", "0.001"};

// Numbers are read with "." as the decimal point and no digit grouping,
// whatever the user's locale.
const LocaleSeparators kCSeparators{".", ""};

// A radio pair: the button checked at start and the other one.
struct Choice {
    InputColumn column;
    std::string_view startChoice;
    std::string_view otherChoice;
    std::string_view allowed;
};
constexpr std::array<Choice, 3> kChoices = {{
    {InputColumn::Entry, "area", "diameter", "area or diameter"},
    {InputColumn::Material, "copper", "aluminium", "copper or aluminium"},
    {InputColumn::Conductors, "2", "1", "1 or 2"},
}};

std::string_view TextOf(const LineTexts& texts, InputColumn column) {
    return texts[static_cast<std::size_t>(column)];
}

// Reads the numbers and choices, then runs the stores in the order in which a
// window user fills the form. The window runs no handler for a radio button
// that is already checked, nor for a field left at its start text, so
// neither does this.
LineOutcome Compute(const LineTexts& texts, const std::array<Extended, 4>& numbers,
                    const std::array<bool, 3>& otherChosen) {
    const Extended length = numbers[0];
    const Extended voltage = numbers[1];
    const Extended current = numbers[2];
    const Extended section = numbers[3];
    CalcState state;  // fresh for every line, so lines never depend on each other
    try {
        if (otherChosen[0]) SelectDiameterEntry(state);
        if (!TextOf(texts, InputColumn::Section).empty()) StoreSectionValue(state, section);
        if (!TextOf(texts, InputColumn::Length).empty()) StoreWireLength(state, length);
        if (!TextOf(texts, InputColumn::Voltage).empty()) StoreSupplyVoltage(state, voltage);
        if (!TextOf(texts, InputColumn::Current).empty()) StoreLoadCurrent(state, current);
        if (otherChosen[1]) SelectAluminium(state);
        if (otherChosen[2]) SelectOneConductor(state);
        Calculate(state, section, voltage, length, current);
    } catch (const FloatError& error) {
        return CalculationFailed{error.what()};
    }
    return LineResults{state.WireResistance, state.VoltageDrop, state.LoadVoltage, state.SupplyVoltage,
                       state.LoadCurrent};
}

}  // namespace

LineOutcome CalculateLine(const LineTexts& texts) {
    std::array<Extended, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view text = texts[i].empty() ? kStartTexts[i] : texts[i];
        const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
        if (!number) return BadValue{InputColumn(i), QuoteForMessage(text) + " is not a valid floating point value"};
        numbers[i] = *number;
    }
    std::array<bool, 3> otherChosen{};
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        const Choice& choice = kChoices[i];
        const std::string_view text = TextOf(texts, choice.column);
        if (text.empty() || text == choice.startChoice) continue;
        if (text != choice.otherChoice) {
            return BadValue{choice.column, QuoteForMessage(text) + " is not " + std::string(choice.allowed)};
        }
        otherChosen[i] = true;
    }
    return Compute(texts, numbers, otherChosen);
}

std::optional<double> DropPercent(const LineResults& results) {
    if (results.supplyVoltage == 0.0f) return std::nullopt;
    return 100.0 * double(results.drop) / double(results.supplyVoltage);
}

double PowerLoss(const LineResults& results) {
    return double(results.drop) * double(results.loadCurrent);
}

}  // namespace wirecalc::cli
