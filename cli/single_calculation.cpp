// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_calculation.h"

#include <optional>
#include <string>
#include <variant>

#include "cli/exit_status.h"
#include "cli/line_report.h"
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

// Writes the lines of one calculation.
class ResultsWriter {
public:
    ResultsWriter(const LineResults& results, const Options& options, const LocaleSeparators& separators)
        : results_(results), options_(options), separators_(separators)
    {
        const bool diameter = options.values[static_cast<std::size_t>(InputColumn::Entry)] == "diameter";
        AssembleResults(results, {separators, options.exact, diameter}, report_);
    }

    std::string Text()
    {
        if (results_.chosenSection) {
            Line("section", ResultField::ChosenSection, "mm2");
            if (!report_[ResultField::ChosenDiameter].empty())
                Line("diameter", ResultField::ChosenDiameter, "mm");
            Line("limited by", ResultField::LimitedBy, "");
        }
        Line("resistance", ResultField::Resistance, "Ohm");
        Line("drop", ResultField::Drop, "V");
        Line("load voltage", ResultField::LoadVoltage, "V");
        if (report_[ResultField::DropPercent].empty()) {
            AppendResult(text_, "drop percent", "n/a", "(the supply voltage is 0)");
        } else {
            Line("drop percent", ResultField::DropPercent, "%");
        }
        Line("power loss", ResultField::PowerLoss, "W");
        if (results_.chosenSection)
            SmallerSection();
        Conditions();
        if (results_.installation) {
            Capacity();
        } else if (results_.chosenSection) {
            AppendResult(text_, "capacity", "not checked", "(give --installation to check it)");
        }
        if (results_.shortCircuit)
            ShortCircuit();
        if (results_.fault != sizing::DesignFault::None)
            AppendResult(text_, "design", "failed: " + DesignFaultText(results_.fault), "");
        if (options_.exact) {
            Line("resistance exact", ResultField::ResistanceExact, "Ohm");
            Line("drop exact", ResultField::DropExact, "V");
            Line("load voltage exact", ResultField::LoadVoltageExact, "V");
        }
        return std::move(text_);
    }

private:
    void Line(std::string_view label, ResultField field, std::string_view unit)
    {
        AppendResult(text_, label, report_[field], unit);
    }

    const std::string& Figure(double value, std::string_view unit = {})
    {
        figure_.clear();
        AppendFigure(figure_, value, separators_);
        if (!unit.empty()) {
            figure_ += ' ';
            figure_.append(unit);
        }
        return figure_;
    }

    void SmallerSection()
    {
        if (*results_.chosenSection == 0) {
            AppendResult(text_, "smaller section", "none", "(the smallest is chosen)");
            return;
        }
        std::string comparison = Figure(NominalArea(*results_.chosenSection - 1));
        comparison += " mm2, drop ";
        if (results_.smallerDrop) {
            AppendLineResult(comparison, *results_.smallerDrop, results_.windowValues, separators_);
        } else {
            comparison += "not computable";
        }
        AppendResult(text_, "smaller section", comparison, results_.smallerDrop ? "V" : "");
    }

    // The conductor temperature and the reactance the drop was computed with.
    void Conditions()
    {
        std::string temperature = report_[ResultField::ConductorTemperature] + " deg C";
        if (!results_.conductorTemperature) {
            temperature += " (the window's constants)";
        } else if (results_.installation &&
            options_.values[static_cast<std::size_t>(InputColumn::Temperature)].empty()) {
            temperature += " (the insulation's limit)";
        }
        AppendResult(text_, "conductor temp.", temperature, "");
        std::string reactance = Figure(results_.reactance, "mOhm/m");
        if (results_.powerFactor == 1.0)
            reactance += " (no part in the drop at power factor 1)";
        AppendResult(text_, "reactance", reactance, "");
    }

    void Capacity()
    {
        const sizing::Installation& installation = *results_.installation;
        if (results_.capacity) {
            AppendResult(text_, "table capacity", Figure(results_.capacity->tabulated), "A");
            AppendResult(text_, "ambient factor", Figure(installation.temperatureFactor),
                "(at " + Figure(installation.ambient) + " deg C)");
            AppendResult(text_, "grouping factor", Figure(installation.groupingFactor), "");
            if (sizing::BuriedMethod(installation.method))
                AppendResult(text_, "soil factor", Figure(installation.soilFactor), "");
            Line("capacity", ResultField::Capacity, "A");
            Line("capacity use", ResultField::CapacityUse, "%");
        } else {
            AppendResult(text_, "capacity", "none", "(the table has no value for this section)");
        }
        if (results_.conventionalCurrent) {
            AppendResult(text_, "device I2", Figure(*results_.conventionalCurrent), "A");
        } else {
            AppendResult(text_, "overload", "not checked", "(give --protective-device to check it)");
        }
    }

    void ShortCircuit()
    {
        const sizing::ShortCircuitCheck& check = *results_.shortCircuit;
        std::string minimum = Figure(check.minimum, "mm2");
        minimum += " (k = ";
        minimum += Figure(check.k);
        minimum += double(results_.sectionArea) >= check.minimum ? "): met" : "): not met";
        AppendResult(text_, "short circuit min.", minimum, "");
    }

    const LineResults& results_;
    const Options& options_;
    const LocaleSeparators& separators_;
    ResultTexts report_;
    std::string text_;
    std::string figure_;
};

}  // namespace

int RunSingleCalculation(
    const Options& options, const LocaleSeparators& separators, OutputBuffer& out, OutputBuffer& err)
{
    const LineOutcome outcome = CalculateLine(options.values);
    if (const auto* bad = std::get_if<ValueError>(&outcome)) {
        err.Append(ErrorLine(OptionName(bad->column) + ": " + bad->reason));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
        err.Append(ErrorLine(failed->message));
        return kExitCalculationFailed;
    }
    const LineResults& results = std::get<LineResults>(outcome);
    out.Append(ResultsWriter(results, options, separators).Text());
    if (results.fault != sizing::DesignFault::None) {
        err.Append(ErrorLine(DesignFaultText(results.fault)));
        return kExitCalculationFailed;
    }
    return kExitSucceeded;
}

}  // namespace wirecalc::cli
