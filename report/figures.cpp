// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/figures.h"

#include "calc/format_result.h"
#include "report/number_text.h"

namespace wirecalc::report {
namespace {

// Writes the report's numbers as text, using the separators that Figures holds, then a space and
// the unit. Figure serves quantities in general, while Resistance, Drop and LoadVoltage let the
// results decide how the number is formatted. An empty unit adds nothing, so a pure number such as
// a power factor gets no trailing space.
void AppendUnit(std::string& text, std::string_view unit)
{
    if (unit.empty())
        return;
    text += ' ';
    text.append(unit);
}

}  // namespace

std::string Figures::Figure(double value, std::string_view unit) const
{
    std::string text;
    AppendFigure(text, value, separators_);
    AppendUnit(text, unit);
    return text;
}

std::string Figures::Resistance(const sizing::LineResults& results) const
{
    std::string text;
    // The basis decides here, whereas Drop and LoadVoltage go by windowValues.
    if (results.basis == sizing::ResistanceBasis::Window) {
        text = FormatResult(static_cast<float>(results.resistance), separators_);
    } else {
        AppendLineResult(text, results.resistance, false, separators_);
    }
    AppendUnit(text, "Ω");
    return text;
}

std::string Figures::Drop(double drop, const sizing::LineResults& results) const
{
    std::string text;
    AppendLineResult(text, drop, results.windowValues, separators_);
    AppendUnit(text, "V");
    return text;
}

std::string Figures::LoadVoltage(const sizing::LineResults& results) const
{
    std::string text;
    AppendLineResult(text, results.loadVoltage, results.windowValues, separators_);
    AppendUnit(text, "V");
    return text;
}

}  // namespace wirecalc::report
