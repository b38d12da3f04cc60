// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_report.h"

#include <algorithm>
#include <utility>

#include "calc/format_result.h"
#include "cli/number_text.h"

namespace wirecalc::cli {
namespace {

// The conductor temperature the window's resistivities stand for.
constexpr double kWindowConstantsTemperature = 20.0;

// Builds the text from a set of criterion bits. The words follow the order of the table, not the
// order in which criteria were found, so drop and short-circuit bits give "drop+short_circuit".
// The text must be empty on entry, because a "+" goes in wherever something already stands there.
void LimitedBy(std::string& text, unsigned criteria)
{
    if (criteria == 0) {
        text = "minimum";
        return;
    }
    const std::array<std::pair<unsigned, std::string_view>, 3> words = {{{sizing::kDropCriterion, "drop"},
        {sizing::kCapacityCriterion, "capacity"}, {sizing::kShortCircuitCriterion, "short_circuit"}}};
    for (const auto& [bit, word] : words) {
        if (criteria & bit) {
            if (!text.empty())
                text += '+';
            text.append(word);
        }
    }
}

}  // namespace

void AssembleResults(const LineResults& results, const ReportSettings& settings, ResultTexts& out)
{
    // The texts are reused from line to line and nearly all calls below append, so without this a
    // figure would join the previous line's, and a field skipped below would still show it.
    for (std::string& text : out.texts)
        text.clear();
    const LocaleSeparators& separators = settings.separators;
    auto at = [&](ResultField field) -> std::string& { return out.texts[static_cast<std::size_t>(field)]; };
    // Without a chosen section all three of its fields stay empty, including the criteria, so
    // "minimum" is written only for a section that was chosen.
    if (results.chosenSection) {
        const double area = NominalArea(*results.chosenSection);
        AppendFigure(at(ResultField::ChosenSection), area, separators);
        if (settings.diameterEntry)
            AppendFigure(at(ResultField::ChosenDiameter), RoundWireDiameter(area), separators);
        LimitedBy(at(ResultField::LimitedBy), results.limitedBy);
    }
    if (results.capacity) {
        AppendFigure(at(ResultField::Capacity), results.capacity->capacity, separators);
        AppendFigure(at(ResultField::CapacityUse), results.capacity->use, separators);
    }
    at(ResultField::Resistance) = FormatResult(results.resistance, separators);
    AppendLineResult(at(ResultField::Drop), results.drop, results.windowValues, separators);
    AppendLineResult(at(ResultField::LoadVoltage), results.loadVoltage, results.windowValues, separators);
    if (const std::optional<double> percent = DropPercent(results))
        AppendFigure(at(ResultField::DropPercent), *percent, separators);
    AppendFigure(at(ResultField::PowerLoss), PowerLoss(results), separators);
    AppendFigure(at(ResultField::ConductorTemperature),
        results.conductorTemperature.value_or(kWindowConstantsTemperature), separators);
    if (settings.exact) {
        AppendShortest(at(ResultField::ResistanceExact), results.resistance);
        std::string& drop = at(ResultField::DropExact);
        std::string& load = at(ResultField::LoadVoltageExact);
        // Window values are narrowed to float first, because the shortest text depends on the
        // type: 0.35f gives "0.35", but the same value as a double gives "0.3499999940395355".
        if (results.windowValues) {
            AppendShortest(drop, static_cast<float>(results.drop));
            AppendShortest(load, static_cast<float>(results.loadVoltage));
        } else {
            AppendShortest(drop, results.drop);
            AppendShortest(load, results.loadVoltage);
        }
        // std::to_chars writes "." whatever the locale, so the point is exchanged afterwards; a
        // text without one stays as it is.
        for (const ResultField field :
            {ResultField::ResistanceExact, ResultField::DropExact, ResultField::LoadVoltageExact})
            std::replace(at(field).begin(), at(field).end(), '.', settings.exactPoint);
    }
}

}  // namespace wirecalc::cli
