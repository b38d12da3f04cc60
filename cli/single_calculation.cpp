// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_calculation.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/calc_state.h"
#include "cli/exit_status.h"
#include "cli/line_findings.h"
#include "cli/line_report.h"
#include "cli/message_text.h"
#include "sizing/conductor_resistance.h"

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

// The line-to-line voltages of three-phase supplies are above this; a
// supply given below it is most likely a line-to-neutral voltage.
constexpr double kLowestLineToLine = 250.0;

// Writes the lines of one calculation.
class ResultsWriter {
public:
    ResultsWriter(const LineResults& results, const Options& options, const LocaleSeparators& separators)
        : results_(results), options_(options), separators_(separators)
    {
        AssembleResults(results, {separators, options.exact, Typed(InputColumn::Entry) == "diameter"}, report_);
    }

    std::string Text()
    {
        if (results_.chosen) {
            Line("section", ResultField::ChosenSection, "mm2");
            if (!report_[ResultField::ChosenDiameter].empty())
                Line("diameter", ResultField::ChosenDiameter, "mm");
            LimitedBy();
        } else if (results_.nominal && results_.nominal->taking != sizing::SectionTaking::Nominal) {
            TakenSection();
        }
        if (results_.phases == 3)
            Supply();
        Line("resistance", ResultField::Resistance, "Ohm");
        Line("drop", ResultField::Drop, "V");
        Line("load voltage", ResultField::LoadVoltage, "V");
        if (report_[ResultField::DropPercent].empty()) {
            AppendResult(text_, "drop percent", "n/a", "(the supply voltage is 0)");
        } else {
            Line("drop percent", ResultField::DropPercent, "%");
        }
        if (results_.dropCheck)
            DropLimit();
        Line("power loss", ResultField::PowerLoss, "W");
        if (results_.chosen)
            SmallerSection();
        Conditions();
        if (results_.capacity)
            Capacity();
        if (results_.shortCircuit)
            ShortCircuit();
        if (results_.chosen || results_.checked != 0)
            NotChecked();
        for (const std::string_view failed : FailedChecks(results_))
            AppendResult(text_, "design", "failed: " + std::string(failed), "");
        if (options_.exact) {
            Line("resistance exact", ResultField::ResistanceExact, "Ohm");
            Line("drop exact", ResultField::DropExact, "V");
            Line("load voltage exact", ResultField::LoadVoltageExact, "V");
        }
        return std::move(text_);
    }

private:
    std::string_view Typed(InputColumn column) const { return options_.values[static_cast<std::size_t>(column)]; }

    void Line(std::string_view label, ResultField field, std::string_view unit)
    {
        AppendResult(text_, label, report_[field], unit);
    }

    std::string Figure(double value, std::string_view unit = {}) const
    {
        std::string figure;
        AppendFigure(figure, value, separators_);
        if (!unit.empty()) {
            figure += ' ';
            figure.append(unit);
        }
        return figure;
    }

    std::string Area(std::size_t index) const { return Figure(sizing::NominalArea(index), "mm2"); }

    // Which rule of the capacity the smaller candidate failed, with its figures.
    void LimitedBy()
    {
        std::string text = report_[ResultField::LimitedBy];
        if (results_.limitingRules != 0 && results_.smallerCapacity) {
            const sizing::CapacityCheck& smaller = *results_.smallerCapacity;
            const std::string at = Area(*results_.smallerSection);
            const unsigned rules = results_.limitingRules;
            text += " (at " + at + ": ";
            if (rules & sizing::kLoadWithinCapacity) {
                text += "I_B " + Figure(results_.loadCurrent, "A") + " > Iz " + Figure(smaller.capacity, "A");
            } else if (rules & sizing::kDeviceWithinCapacity) {
                text += "In " + Figure(*smaller.rated, "A") + " > Iz " + Figure(smaller.capacity, "A");
            } else if (rules & sizing::kOverloadCovered) {
                text += "I2 " + Figure(*smaller.conventionalCurrent, "A") + " > 1.45 x Iz " +
                    Figure(1.45 * smaller.capacity, "A");
            } else {
                text += "the table has no capacity";
            }
            text += ')';
        }
        AppendResult(text_, "limited by", text, "");
    }

    // The typed text, as the user wrote it, rather than a rounded figure of it.
    void TakenSection()
    {
        const bool within = results_.nominal->taking == sizing::SectionTaking::WithinTolerance;
        const std::string typed(Typed(InputColumn::Section));
        std::string text = Figure(results_.sectionArea, "mm2");
        text += within ? " (the nominal section within 2 % of the " : " (the nominal section below the ";
        text += Typed(InputColumn::Entry) == "diameter" ? typed + " mm diameter's area" : typed + " mm2 given";
        text += within ? ")" : ", none being within 2 %)";
        AppendResult(text_, "section", text, "");
    }

    void Supply()
    {
        std::string text = Figure(results_.supplyVoltage, "V") + " between lines";
        if (results_.supplyVoltage <= kLowestLineToLine)
            text += " (three phases take the voltage line to line: is it the line-to-neutral voltage?)";
        AppendResult(text_, "supply", text, "");
    }

    void DropLimit()
    {
        std::string text = Figure(results_.dropCheck->limit, "%");
        text += results_.dropCheck->met ? ": met" : ": not met";
        AppendResult(text_, "drop limit", text, "");
    }

    void SmallerSection()
    {
        if (!results_.smallerSection) {
            AppendResult(text_, "smaller section", "none", "(the smallest candidate is chosen)");
            return;
        }
        std::string comparison = Area(*results_.smallerSection);
        comparison += ", drop ";
        if (results_.smallerDrop) {
            AppendLineResult(comparison, *results_.smallerDrop, results_.windowValues, separators_);
        } else {
            comparison += "not computable";
        }
        AppendResult(text_, "smaller section", comparison, results_.smallerDrop ? "V" : "");
    }

    // The conductor temperature, the resistance's basis and the reactance
    // the drop was computed with.
    void Conditions()
    {
        std::string temperature = report_[ResultField::ConductorTemperature] + " deg C";
        if (!results_.conductorTemperature) {
            temperature += " (the window's constants)";
        } else if (results_.basis == sizing::ResistanceBasis::Cable && Typed(InputColumn::Temperature).empty()) {
            temperature += " (the insulation's limit)";
        }
        AppendResult(text_, "conductor temp.", temperature, "");
        ResistanceBasis();
        std::string reactance = Figure(results_.reactance, "mOhm/m");
        if (results_.powerFactor == 1.0)
            reactance += " (no part in the drop at power factor 1)";
        AppendResult(text_, "reactance", reactance, "");
    }

    void ResistanceBasis()
    {
        if (results_.basis == sizing::ResistanceBasis::Cable) {
            std::string text = "IEC 60228 class 2, " + report_[ResultField::Resistance20C] +
                " Ohm/km at 20 deg C, taken to " + report_[ResultField::ConductorTemperature] + " deg C";
            AppendResult(text_, "resistance basis", text, "");
            return;
        }
        if (!results_.chosen && !results_.dropCheck)
            return;
        const Material material = results_.material;
        std::optional<double> atTwenty;
        if (const auto nominal = sizing::TakeNominalSection(material, results_.sectionArea);
            nominal && nominal->taking != sizing::SectionTaking::NextSmaller)
            atTwenty = sizing::MaximumResistanceAt20(material, nominal->index);
        std::string text = "the window's resistivity, not a real cable's: ";
        if (atTwenty) {
            const double window =
                material == Material::Aluminium ? double(kAluminiumResistivity) : double(kCopperResistivity);
            const double higher = 100.0 * (*atTwenty / 1000.0 * results_.sectionArea / window - 1.0);
            text += "IEC 60228 gives " + Figure(higher, "%") + " more for this section";
        } else {
            text += "IEC 60228 has no such conductor";
        }
        text += " (give --installation to size a real cable)";
        AppendResult(text_, "resistance basis", text, "");
    }

    void Capacity()
    {
        const sizing::Installation& installation = *results_.installation;
        const sizing::CapacityCheck& capacity = *results_.capacity;
        if (capacity.capacity > 0.0) {
            Line("table capacity", ResultField::TableCapacity, "A");
            AppendResult(text_, "ambient factor", report_[ResultField::AmbientFactor],
                "(at " + Figure(installation.ambient) + " deg C)");
            Line("grouping factor", ResultField::GroupingFactor, "");
            if (sizing::BuriedMethod(installation.method))
                Line("soil factor", ResultField::SoilFactor, "");
            Line("capacity", ResultField::Capacity, "A");
            Line("capacity use", ResultField::CapacityUse, "%");
        } else {
            AppendResult(text_, "capacity", "none", "(the table has no value for this section)");
        }
        if (capacity.conventionalCurrent) {
            std::string text = Figure(*capacity.conventionalCurrent, "A");
            if (capacity.capacity > 0.0)
                text += " (1.45 x Iz = " + Figure(1.45 * capacity.capacity, "A") + ")";
            AppendResult(text_, "device I2", text, "");
        }
    }

    void ShortCircuit()
    {
        const sizing::ShortCircuitCheck& check = *results_.shortCircuit;
        std::string minimum = Figure(check.minimum, "mm2");
        minimum += " (k = ";
        minimum += Figure(check.k);
        minimum += check.met ? "): met" : "): not met";
        AppendResult(text_, "short circuit min.", minimum, "");
    }

    void NotChecked()
    {
        for (const UncheckedCriterion& unchecked : UncheckedCriteria(results_)) {
            std::string option = "--";
            for (const char c : unchecked.column)
                option += c == '_' ? '-' : c;
            AppendResult(text_, "not checked", std::string(unchecked.what) + " (give " + option + " to check it)", "");
        }
    }

    const LineResults& results_;
    const Options& options_;
    const LocaleSeparators& separators_;
    ResultTexts report_;
    std::string text_;
};

}  // namespace

int RunSingleCalculation(const Options& options, const LocaleSeparators& separators, ReportFile* report,
    OutputBuffer& out, OutputBuffer& err)
{
    const LineOutcome outcome = CalculateLine(options.values);
    if (report) {
        report->UseSeparators(separators);
        if (const auto* results = std::get_if<LineResults>(&outcome)) {
            report->Add("Circuit", options.values, *results);
        } else if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
            report->Add("Circuit", options.values, failed->message);
        }
    }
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
    if (!sizing::Sound(results)) {
        err.Append(ErrorLine(FailedChecksText(results)));
        return kExitCalculationFailed;
    }
    return kExitSucceeded;
}

}  // namespace wirecalc::cli
