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

struct ExactLine {
    std::string_view label;
    float value;
    std::string_view unit;
};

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
    text += ' ';
    text.append(unit);
    text += '\n';
}

std::string ResultsText(const LineResults& results, const LocaleSeparators& separators, bool exact)
{
    std::string text;
    AppendResult(text, "resistance", FormatResult(results.resistance, separators), "Ohm");
    AppendResult(text, "drop", FormatResult(results.drop, separators), "V");
    AppendResult(text, "load voltage", FormatResult(results.loadVoltage, separators), "V");
    std::string figure;
    if (const std::optional<double> percent = DropPercent(results)) {
        AppendThreeDecimals(figure, *percent, separators.decimal);
        AppendResult(text, "drop percent", figure, "%");
    } else {
        AppendResult(text, "drop percent", "n/a", "(the supply voltage is 0)");
    }
    figure.clear();
    AppendThreeDecimals(figure, PowerLoss(results), separators.decimal);
    AppendResult(text, "power loss", figure, "W");
    if (exact) {
        const ExactLine exactLines[] = {
            {"resistance exact", results.resistance, "Ohm"},
            {"drop exact", results.drop, "V"},
            {"load voltage exact", results.loadVoltage, "V"},
        };
        for (const ExactLine& line : exactLines) {
            figure.clear();
            AppendShortestFloat(figure, line.value);
            AppendResult(text, line.label, figure, line.unit);
        }
    }
    return text;
}

}  // namespace

int RunSingleCalculation(
    const Options& options, const LocaleSeparators& separators, OutputBuffer& out, OutputBuffer& err)
{
    const LineOutcome outcome = CalculateLine(options.values);
    if (const auto* bad = std::get_if<BadValue>(&outcome)) {
        const std::string_view option = kInputColumnNames[static_cast<std::size_t>(bad->column)];
        err.Append(ErrorLine("--" + std::string(option) + ": " + bad->reason));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
        err.Append(ErrorLine(failed->message));
        return kExitCalculationFailed;
    }
    out.Append(ResultsText(std::get<LineResults>(outcome), separators, options.exact));
    return kExitSucceeded;
}

}  // namespace wirecalc::cli
