// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_calculation.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/format_result.h"
#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "cli/number_text.h"

namespace wirecalc::cli {

namespace {

constexpr std::size_t kLabelWidth = 20;

void AppendLabel(std::string& text, std::string_view label)
{
    text.append(label);
    text += ':';
    text.append(kLabelWidth - label.size() - 1, ' ');
}

void AppendResult(std::string& text, std::string_view label, std::string_view value, std::string_view unit)
{
    AppendLabel(text, label);
    text.append(value);
    if (!unit.empty()) {
        text += ' ';
        text.append(unit);
    }
    text += '\n';
}

std::string ResultsText(const LineResults& results, const Options& options, const LocaleSeparators& separators)
{
    const bool windowValues = results.phases == 1;
    std::string text;
    std::string figure;
    auto figureOf = [&](double value) -> const std::string& {
        figure.clear();
        AppendFigure(figure, value, separators);
        return figure;
    };
    if (results.chosenSection) {
        const double area = NominalArea(*results.chosenSection);
        AppendResult(text, "section", figureOf(area), "mm2");
        if (options.values[static_cast<std::size_t>(InputColumn::Entry)] == "diameter")
            AppendResult(text, "diameter", figureOf(RoundWireDiameter(area)), "mm");
    }
    AppendResult(text, "resistance", FormatResult(results.resistance, separators), "Ohm");
    figure.clear();
    AppendLineResult(figure, results.drop, windowValues, separators);
    AppendResult(text, "drop", figure, "V");
    figure.clear();
    AppendLineResult(figure, results.loadVoltage, windowValues, separators);
    AppendResult(text, "load voltage", figure, "V");
    if (const std::optional<double> percent = DropPercent(results)) {
        AppendResult(text, "drop percent", figureOf(*percent), "%");
    } else {
        AppendResult(text, "drop percent", "n/a", "(the supply voltage is 0)");
    }
    AppendResult(text, "power loss", figureOf(PowerLoss(results)), "W");
    if (results.chosenSection) {
        if (*results.chosenSection == 0) {
            AppendResult(text, "smaller section", "none", "(the smallest is chosen)");
        } else {
            std::string comparison = figureOf(NominalArea(*results.chosenSection - 1));
            comparison += " mm2, drop ";
            if (results.smallerDrop) {
                AppendLineResult(comparison, *results.smallerDrop, windowValues, separators);
            } else {
                comparison += "not computable";
            }
            AppendResult(text, "smaller section", comparison, results.smallerDrop ? "V" : "");
        }
    }
    if (options.exact) {
        AppendLabel(text, "resistance exact");
        AppendShortest(text, results.resistance);
        text += " Ohm\n";
        AppendLabel(text, "drop exact");
        windowValues ? AppendShortest(text, static_cast<float>(results.drop)) : AppendShortest(text, results.drop);
        text += " V\n";
        AppendLabel(text, "load voltage exact");
        windowValues ? AppendShortest(text, static_cast<float>(results.loadVoltage))
                     : AppendShortest(text, results.loadVoltage);
        text += " V\n";
    }
    return text;
}

}  // namespace

int RunSingleCalculation(
    const Options& options, const LocaleSeparators& separators, OutputBuffer& out, OutputBuffer& err)
{
    const LineOutcome outcome = CalculateLine(options.values);
    if (const auto* bad = std::get_if<BadValue>(&outcome)) {
        err.Append(ErrorLine(OptionName(bad->column) + ": " + bad->reason));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
        err.Append(ErrorLine(failed->message));
        return kExitCalculationFailed;
    }
    out.Append(ResultsText(std::get<LineResults>(outcome), options, separators));
    return kExitSucceeded;
}

}  // namespace wirecalc::cli
