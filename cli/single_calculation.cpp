// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_calculation.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/calc_state.h"
#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "report/criteria.h"
#include "schedule/line_findings.h"
#include "schedule/line_report.h"
#include "sizing/conductor_resistance.h"

namespace wirecalc::cli {

using schedule::AppendFigure;
using schedule::AppendLineResult;
using schedule::AssembleResults;
using schedule::CalculateLine;
using schedule::CalculationFailed;
using schedule::FailedChecks;
using schedule::FailedChecksText;
using schedule::InputColumn;
using schedule::LineOutcome;
using schedule::LineResults;
using schedule::ResultField;
using schedule::ResultTexts;
using schedule::UncheckedCriteria;
using schedule::UncheckedCriterion;
using schedule::ValueError;

namespace {

// The column where values start, counting the label and its colon. A label can have at most 18
// characters if a space is still to follow the colon, as "load voltage exact" does.
constexpr std::size_t kLabelWidth = 20;

void AppendLabel(std::string& text, std::string_view label)
{
    text.append(label);
    text += ':';
    // The subtraction is unsigned, so a label of more than 19 characters would wrap to a huge
    // count and append would throw std::length_error. "resistance" has 10 characters and gets 20 -
    // 10 - 1 = 9 spaces.
    text.append(kLabelWidth - label.size() - 1, ' ');
}

// The unit slot also takes a remark in parentheses, such as "(the supply voltage is 0)". An empty
// unit leaves no space at the end of the line.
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
    // Keeps references to all three arguments, so they must outlive the writer.
    // RunSingleCalculation meets this by using the writer within a single expression.
    ResultsWriter(const LineResults& results, const Options& options, const LocaleSeparators& separators)
        : results_(results), options_(options), separators_(separators)
    {
        // Fills report_ before any line is written, since Text and its helpers read their
        // ready-made texts from it. It gets the same separators as Figure, so both kinds of number
        // look alike on the page.
        AssembleResults(results, {separators, options.exact, Typed(InputColumn::Entry) == "diameter"}, report_);
    }

    // Appends the lines in print order, each group guarded by the optional result it reads. The
    // helpers dereference those optionals without a test of their own, so a new call needs the
    // same guard.
    std::string Text()
    {
        // A section is named here if it was chosen, or if the given one was replaced by a nominal
        // size; a given section that is nominal already gets no line. The parallel form reads
        // nominal unchecked, so a choice of several cables must carry it.
        if (results_.chosen && results_.parallel > 1) {
            AppendResult(text_, "section", ParallelArea(results_.parallel, results_.nominal->index), "");
            LimitedBy();
        } else if (results_.chosen) {
            Line("section", ResultField::ChosenSection, "mm2");
            if (!report_[ResultField::ChosenDiameter].empty())
                Line("diameter", ResultField::ChosenDiameter, "mm");
            LimitedBy();
        } else if (results_.nominal && results_.nominal->taking != sizing::SectionTaking::Nominal) {
            TakenSection();
        }
        // With a power typed, the current is a derived value and is shown with its formula.
        if (!Typed(InputColumn::Power).empty())
            LoadCurrent();
        if (results_.phases == 3)
            Supply();
        // For a chosen section the number of cables is already part of the "section" line, as in
        // "2 x 240 mm2".
        if (results_.parallel > 1 && !results_.chosen) {
            AppendResult(text_, "cables", std::to_string(results_.parallel) + " in parallel", "");
        }
        Line("resistance", ResultField::Resistance, "Ohm");
        Line("drop", ResultField::Drop, "V");
        Line("load voltage", ResultField::LoadVoltage, "V");
        // An empty text means there is no percentage, because the drop would be divided by a
        // supply voltage of 0. The remark takes the place of the unit.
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
        if (results_.disconnection)
            Disconnection();
        if (results_.protectiveConductor)
            ProtectiveConductor();
        // A plain calculation, with nothing chosen and nothing checked, gets no list of open
        // criteria.
        if (results_.chosen || results_.checked != 0)
            NotChecked();
        // One line for each failed check. RunSingleCalculation reports failures on err separately,
        // after this text.
        for (const std::string_view failed : FailedChecks(results_))
            AppendResult(text_, "design", "failed: " + std::string(failed), "");
        if (options_.exact) {
            Line("resistance exact", ResultField::ResistanceExact, "Ohm");
            Line("drop exact", ResultField::DropExact, "V");
            Line("load voltage exact", ResultField::LoadVoltageExact, "V");
        }
        // The move is spelled out because a member, unlike a local variable, is not moved by a
        // plain return. It gives up text_, so Text is meant to be called once per writer.
        return std::move(text_);
    }

private:
    // The column's enum value is its index in options_.values, so the enum and that array must
    // keep the same order. An empty view means that nothing was typed.
    std::string_view Typed(InputColumn column) const { return options_.values[static_cast<std::size_t>(column)]; }

    void Line(std::string_view label, ResultField field, std::string_view unit)
    {
        AppendResult(text_, label, report_[field], unit);
    }

    // Formats numbers taken straight from the results, where Line takes texts already formatted in
    // report_.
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

    // "2 x 240 mm2": cables in parallel, each of that nominal section.
    static std::string ParallelArea(int cables, std::size_t index)
    {
        // The size is the table's own text, so separators_ plays no part in it, unlike in Area.
        return std::to_string(cables) + " x " + std::string(sizing::kNominalSections[index].text) + " mm2";
    }

    // The candidate tried before the chosen one.
    std::string SmallerArea() const
    {
        // Needs smallerSection to be set. SmallerSection tests it first; LimitedBy relies on its
        // being there whenever a smaller candidate's check is.
        const std::size_t index = *results_.smallerSection;
        // One count above 1 is enough for the parallel form, so that the two candidates can be
        // compared: against a choice of 2 x 150 mm2, a single cable reads "1 x 300 mm2" rather
        // than just its area.
        if (results_.parallel > 1 || results_.smallerParallel > 1)
            return ParallelArea(results_.smallerParallel, index);
        return Area(index);
    }

    // Which rule of the capacity the smaller candidate failed, with its figures.
    void LimitedBy()
    {
        std::string text = report_[ResultField::LimitedBy];
        // The figures belong to the rejected candidate, not to the chosen one, which is why its
        // area is named first.
        if (results_.limitingRules != 0 && results_.smallerCapacity) {
            const sizing::CapacityCheck& smaller = *results_.smallerCapacity;
            const std::string at = SmallerArea();
            // The rules are bits and several can be set at once. The chain shows the first that
            // applies, in the order load, device rating, overload; if none of these bits is set,
            // the table had no capacity for that candidate.
            const unsigned rules = results_.limitingRules;
            text += " (at " + at + ": ";
            if (rules & sizing::kLoadWithinCapacity) {
                text += "I_B " + Figure(results_.loadCurrent, "A") + " > Iz " + Figure(smaller.capacity, "A");
            } else if (rules & sizing::kDeviceWithinCapacity) {
                text += "In " + Figure(*smaller.rated, "A") + " > Iz " + Figure(smaller.capacity, "A");
            } else if (rules & sizing::kOverloadCovered) {
                // The bound is computed here from the smaller candidate's capacity: with Iz 40 A
                // it is 1.45 x 40 = 58 A, so a device with I2 of 60 A fails.
                text += "I2 " + Figure(*smaller.conventionalCurrent, "A") + " > 1.45 x Iz " +
                    Figure(1.45 * smaller.capacity, "A");
            } else {
                text += "the table has no capacity";
            }
            text += ')';
        }
        // Independent of the capacity part above, so both remarks can follow each other on one
        // line. The test of current is needed because a check made by touch voltage may carry no
        // Ia to multiply with.
        if ((results_.limitedBy & sizing::kDisconnectionCriterion) && results_.smallerDisconnection &&
            results_.smallerDisconnection->current) {
            const sizing::DisconnectionCheck& smaller = *results_.smallerDisconnection;
            const bool conventional = !smaller.externalLoop;
            const double amperes = smaller.current->amperes;
            // The left side is loop impedance times operating current: 0.5 Ohm and 500 A give 250
            // V. Without an external loop the impedance is that of the line alone, and the factor
            // 0.8 in the label stands for the supply side.
            text += " (at " + SmallerArea() + ": " + (conventional ? "Z_line " : "Zs ") +
                Figure(smaller.loopImpedance, "Ohm") + " x Ia " + Figure(amperes, "A") + " = " +
                Figure(smaller.loopImpedance * amperes, "V") + " > " + (conventional ? "0.8 x c x U0 " : "c x U0 ") +
                Figure(report::FaultDrivingVoltage(smaller), "V") + ")";
        }
        AppendResult(text_, "limited by", text, "");
    }

    // The typed text, as the user wrote it, rather than a rounded figure of it.
    void TakenSection()
    {
        // Any taking other than WithinTolerance is worded as the next size below; Text has already
        // left out Nominal. For example, a diameter of 1.8 mm has an area of 2.545 mm2, 1.8 %
        // above 2.5 mm2, and so counts as within 2 %.
        const bool within = results_.nominal->taking == sizing::SectionTaking::WithinTolerance;
        const std::string typed(Typed(InputColumn::Section));
        std::string text = Figure(results_.sectionArea, "mm2");
        text += within ? " (the nominal section within 2 % of the " : " (the nominal section below the ";
        text += Typed(InputColumn::Entry) == "diameter" ? typed + " mm diameter's area" : typed + " mm2 given";
        text += within ? ")" : ", none being within 2 %)";
        AppendResult(text_, "section", text, "");
    }

    // The current a power gives, with the typed values it follows from.
    void LoadCurrent()
    {
        // Shows the formula with the values as typed, next to the computed current. Three phases,
        // 11 kW, 400 V and power factor 0.85 give 11000 / (1.732 x 400 x 0.85), about 18.7 A; with
        // one phase the sqrt(3) is left out.
        std::string text = report_[ResultField::LoadCurrent] + " A (" + std::string(Typed(InputColumn::Power)) +
            " kW / (" + (results_.phases == 3 ? "sqrt(3) x " : "") + std::string(Typed(InputColumn::Voltage)) +
            " V x " + std::string(Typed(InputColumn::PowerFactor)) + "))";
        AppendResult(text_, "load current", text, "");
    }

    void Supply()
    {
        std::string text = Figure(results_.supplyVoltage, "V") + " between lines";
        // This just adds a question to the line; no result changes. A supply of 230 V gets it, one
        // of 400 V does not.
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
        // No smaller section means that no candidate was tried before the chosen one, so there is
        // no drop to compare.
        if (!results_.smallerSection) {
            AppendResult(text_, "smaller section", "none", "(the smallest candidate is chosen)");
            return;
        }
        std::string comparison = SmallerArea();
        comparison += ", drop ";
        if (results_.smallerDrop) {
            AppendLineResult(comparison, *results_.smallerDrop, results_.windowValues, separators_);
        } else {
            comparison += "not computable";
        }
        // The unit is dropped along with the figure, or the line would end in "not computable V".
        AppendResult(text_, "smaller section", comparison, results_.smallerDrop ? "V" : "");
    }

    // The conductor temperature, the resistance's basis and the reactance
    // the drop was computed with.
    void Conditions()
    {
        std::string temperature = report_[ResultField::ConductorTemperature] + " deg C";
        // The remark names the source of the temperature: the window's constants when none is set,
        // the insulation's limit for a real cable with none typed. A typed temperature gets no
        // remark.
        if (!results_.conductorTemperature) {
            temperature += " (the window's constants)";
        } else if (results_.basis == sizing::ResistanceBasis::Cable && Typed(InputColumn::Temperature).empty()) {
            temperature += " (the insulation's limit)";
        }
        AppendResult(text_, "conductor temp.", temperature, "");
        ResistanceBasis();
        std::string reactance = Figure(results_.reactance, "mOhm/m");
        // The reactance enters the drop multiplied by the sine of the phase angle, which is 0 at
        // power factor 1. The exact comparison is enough, as the remark is meant for that very
        // value.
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
        // The warning about the idealised resistivity matters where a design is judged by it, so a
        // calculation with neither a chosen section nor a drop limit goes without.
        if (!results_.chosen && !results_.dropCheck)
            return;
        const Material material = results_.material;
        std::optional<double> atTwenty;
        // A size rounded down is left out, because its standard resistance belongs to a thinner
        // conductor than the area computed with. atTwenty then stays empty, as it does when the
        // standard has no value for the material and size.
        if (const auto nominal = sizing::TakeNominalSection(material, results_.sectionArea);
            nominal && nominal->taking != sizing::SectionTaking::NextSmaller)
            atTwenty = sizing::MaximumResistanceAt20(material, nominal->index);
        std::string text = "the window's resistivity, not a real cable's: ";
        if (atTwenty) {
            const double window =
                material == Material::Aluminium ? double(kAluminiumResistivity) : double(kCopperResistivity);
            // Ohm/km divided by 1000 and multiplied by mm2 gives Ohm mm2/m, the unit of a
            // resistivity. For 7.41 Ohm/km at 2.5 mm2 that is 0.018525; against a resistivity of
            // 0.0175, taken as an example, the result is 5.9 % more.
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
        // Text tests capacity alone, so results with a capacity check must also carry the
        // installation.
        const sizing::Installation& installation = *results_.installation;
        const sizing::CapacityCheck& capacity = *results_.capacity;
        // A capacity of 0 stands for a section missing from the table. The factors and the use are
        // then skipped, as there is nothing for them to apply to.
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
        // The device's I2 is shown even without a table capacity, but then without the 1.45 x Iz
        // limit, which would read as 0 A.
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
        // The verdict is read from the check and not worked out from the printed figures, so
        // rounding on the page cannot change it.
        minimum += check.met ? "): met" : "): not met";
        AppendResult(text_, "short circuit min.", minimum, "");
    }

    void NotChecked()
    {
        for (const UncheckedCriterion& unchecked : UncheckedCriteria(results_)) {
            std::string option = "--";
            // Turns the column name into the command-line option that supplies it: fault_current
            // becomes "--fault-current".
            for (const char c : unchecked.column)
                option += c == '_' ? '-' : c;
            std::string text = std::string(unchecked.what) + " (give " + option + " to check it";
            // The note stays inside the parentheses opened above; they are closed when the line is
            // appended.
            if (!unchecked.note.empty())
                text.append(": ").append(unchecked.note);
            AppendResult(text_, "not checked", text + ")", "");
        }
    }

    std::string RequiredTimeReason(const sizing::DisconnectionCheck& check) const
    {
        // The enum value is the index into kEarthingNames, so both must keep the same order.
        const std::string system(sizing::kEarthingNames[std::size_t(check.earthing)]);
        const sizing::RequiredTime& time = check.time;
        switch (time.basis) {
        case sizing::TimeBasis::Given:
            return "given";
        // The braces give band a scope of its own; without them the later case labels would jump
        // past its initialisation, which does not compile.
        case sizing::TimeBasis::FinalCircuit: {
            std::string band = "U0 above " + Figure(time.bandAbove, "V");
            // A band without an upper end is the topmost one, and reads just "U0 above ...".
            if (time.bandUpTo)
                band += " up to " + Figure(*time.bandUpTo, "V");
            return "IEC 60364-4-41 Table 41.1: " + system + ", a final circuit up to 32 A, " + band;
        }
        case sizing::TimeBasis::Distribution:
            return "IEC 60364-4-41: " + system + ", a distribution circuit";
        case sizing::TimeBasis::AboveFinalLimit:
            return "IEC 60364-4-41: " + system + ", a final circuit above 32 A, as a distribution circuit";
        // Falls to the empty text at the end. Disconnection does not ask for a reason when no time
        // is required.
        case sizing::TimeBasis::NotRequired:
            break;
        }
        return {};
    }

    std::string OperatingCurrentReason(const sizing::OperatingCurrent& current) const
    {
        switch (current.basis) {
        case sizing::OperatingBasis::Given:
            return "given";
        case sizing::OperatingBasis::ResidualCurrent:
            return "the RCD's rated residual current IdN";
        case sizing::OperatingBasis::BreakerMultiple:
            // With no curve typed the breaker is named as type C, so this wording must agree with
            // the curve the check itself assumes. A multiple of 10 and a rated current of 16 A
            // mean Ia = 160 A.
            return "type " + std::string(Typed(InputColumn::Curve).empty() ? "C" : Typed(InputColumn::Curve)) +
                " breaker: " + Figure(current.multiple) + " x In, IEC 60898-1's instantaneous trip within 0.1 s";
        case sizing::OperatingBasis::FuseGate:
            return "gG fuse: IEC 60269-1's Imax(5 s) gate";
        }
        return {};
    }

    // Automatic disconnection: the time and why, Ia and how it was found, the loop, met or not.
    void Disconnection()
    {
        // Ends in one of three ways: no disconnection required, a verdict by touch voltage, or the
        // full loop calculation. The earthing line comes first in all of them.
        const sizing::DisconnectionCheck& check = *results_.disconnection;
        std::string earthing(sizing::kEarthingNames[std::size_t(check.earthing)]);
        earthing += ", U0 " + Figure(check.lineToEarth, "V");
        // Shows where U0 comes from with three phases: 400 V between lines gives 400 / 1.732,
        // about 231 V to earth.
        if (results_.phases == 3)
            earthing += " (" + Figure(results_.supplyVoltage, "V") + " / sqrt(3))";
        AppendResult(text_, "earthing", earthing, "");
        // Without a required time the rest has no meaning, and returning here also keeps the next
        // line from reading an empty value.
        if (!check.time.seconds) {
            AppendResult(text_, "disconnection", "not required (U0 at most 50 V)", "");
            return;
        }
        AppendResult(
            text_, "disconnection time", Figure(*check.time.seconds, "s") + " (" + RequiredTimeReason(check) + ")", "");
        // Here the product of earth resistance and residual current decides, for example 100 Ohm x
        // 0.3 A = 30 V against 50 V. The return must come before current is read below, which the
        // loop calculation alone needs.
        if (check.touchVoltage) {
            AppendResult(text_, "touch voltage",
                "RA x IdN = " + Figure(*check.touchVoltage, "V") +
                    " (at most 50 V): " + (check.met ? "met" : "not met"),
                "");
            return;
        }
        const sizing::OperatingCurrent& current = *check.current;
        AppendResult(text_, "operating current",
            Figure(current.amperes, "A") + " (Ia: " + OperatingCurrentReason(current) + ")", "");
        // With no Ze given, the supply side is covered by taking 0.8 U0 at the origin. This flag
        // keeps the wording of Ze, Zs and the limit below consistent.
        const bool conventional = !check.externalLoop;
        AppendResult(text_, "earth loop Ze",
            conventional ? "conventional: origin at 0.8 U0" : Figure(*check.externalLoop, "Ohm") + " (given)", "");
        std::string loop = Figure(check.lineLoop, "Ohm") + " (line and protective conductor at " +
            report_[ResultField::ConductorTemperature] + " deg C";
        // Names the division by the number of cables, so that the figure is not taken for the loop
        // of a single one.
        if (results_.parallel > 1)
            loop += ", / " + std::to_string(results_.parallel) + " cables";
        AppendResult(text_, "line loop", loop + ")", "");
        AppendResult(text_, "loop impedance Zs",
            Figure(check.loopImpedance, "Ohm") + (conventional ? " (the line's loop alone)" : " (Ze + line loop)"), "");
        // The limit is the driving voltage divided by Ia. With c 0.95, U0 230 V and Ia 160 A it is
        // 218.5 / 160 = 1.366 Ohm; the conventional method multiplies by 0.8 and gives 1.093 Ohm.
        const std::string c = Figure(check.voltageFactor);
        AppendResult(text_, "max. Zs",
            Figure(check.maxLoopImpedance, "Ohm") + (conventional ? " (0.8 x " : " (") + c + " x U0 / Ia)", "");
        // Multiplying the limit by Ia gives back the driving voltage, 1.366 x 160 = 218.5 V in the
        // same example, so the verdict can be shown as two voltages. The sign between them follows
        // met, not a new comparison.
        const double driving = check.maxLoopImpedance * current.amperes;
        AppendResult(text_, "disconnection",
            std::string(check.met ? "met" : "not met") +
                " (Zs x Ia = " + Figure(check.loopImpedance * current.amperes, "V") + (check.met ? " <= " : " > ") +
                Figure(driving, "V") + ")",
            "");
        // An empty maxLength is printed as "none".
        AppendResult(text_, "max. length", check.maxLength ? Figure(*check.maxLength, "m") : "none", "");
    }

    void ProtectiveConductor()
    {
        const sizing::ProtectiveConductorCheck& conductor = *results_.protectiveConductor;
        std::string text = Figure(sizing::NominalArea(conductor.index), "mm2");
        // A size that was not given comes from the table and has no adiabatic figures to show; a
        // given one is printed with its minimum and verdict.
        if (!conductor.given) {
            text += " (Table 54.2)";
        } else {
            text += " (given): adiabatic minimum " + Figure(conductor.minimum, "mm2") + " (";
            // A positive time means the minimum rests on fault current and time, and the current
            // is read from the disconnection check, which must then be present. Otherwise it rests
            // on a let-through energy that was given.
            if (conductor.seconds > 0.0) {
                text +=
                    "I " + Figure(results_.disconnection->faultCurrent, "A") + ", t " + Figure(conductor.seconds, "s");
            } else {
                text += "I2t " + Figure(conductor.letThrough, "A2s") + " given";
            }
            text += ", k " + Figure(conductor.k) + "): " + (conductor.met ? "met" : "not met");
        }
        // Compares positions in the table of nominal sections, which stand for sizes as long as
        // that table is in ascending order. It needs nominal to be set.
        if (conductor.index > results_.nominal->index)
            text += "; larger than the line conductor";
        AppendResult(text_, "protective cond.", text, "");
    }

    const LineResults& results_;
    const Options& options_;
    const LocaleSeparators& separators_;
    // Filled once by the constructor and then just read.
    ResultTexts report_;
    // Collects the lines until Text moves it out.
    std::string text_;
};

}  // namespace

int RunSingleCalculation(const Options& options, const LocaleSeparators& separators, ReportFile* report,
    OutputBuffer& out, OutputBuffer& err)
{
    const LineOutcome outcome = CalculateLine(options.values);
    // A report gets the results or the reason the calculation failed, but nothing for a value that
    // could not be used, since that is a usage error. The file itself is not written here; the
    // circuit is just added to it.
    if (report) {
        report->UseSeparators(separators);
        if (const auto* results = std::get_if<LineResults>(&outcome)) {
            report->Add("Circuit", options.values, *results);
        } else if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
            report->Add("Circuit", options.values, failed->message);
        }
    }
    // A bad value is reported under the option's name, followed by the hint about help, and
    // nothing goes to out.
    if (const auto* bad = std::get_if<ValueError>(&outcome)) {
        err.Append(ErrorLine(OptionName(bad->column) + ": " + bad->reason));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
        err.Append(ErrorLine(failed->message));
        return kExitCalculationFailed;
    }
    // Both failures have returned by now, so the outcome holds results; std::get would throw
    // std::bad_variant_access otherwise.
    const LineResults& results = std::get<LineResults>(outcome);
    out.Append(ResultsWriter(results, options, separators).Text());
    // A design that fails its checks is still printed in full on out. The failed checks then go to
    // err, and the status is that of a failed calculation, so a script can tell without reading
    // the text.
    if (!sizing::Sound(results)) {
        err.Append(ErrorLine(FailedChecksText(results)));
        return kExitCalculationFailed;
    }
    return kExitSucceeded;
}

}  // namespace wirecalc::cli
