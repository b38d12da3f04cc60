// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/line_report.h"

#include <algorithm>
#include <utility>

#include "calc/format_result.h"
#include "schedule/line_findings.h"

namespace wirecalc::schedule {
namespace {

// The conductor temperature the window's resistivities stand for.
constexpr double kWindowConstantsTemperature = 20.0;

}  // namespace

// Each field is written only if the line has that result, so an empty text means there is none.
// The caller can pass the same ResultTexts for line after line, since nothing from the line before
// is kept.
void AssembleResults(const LineResults& results, const ReportSettings& settings, ResultTexts& out)
{
    // The helpers below append, so a text left from the previous line would run into the new one.
    for (std::string& text : out.texts)
        text.clear();
    const LocaleSeparators& separators = settings.separators;
    // The enumerator's value is the index, so ResultField, kResultFieldNames and the texts must
    // keep the same order.
    auto at = [&](ResultField field) -> std::string& { return out.texts[static_cast<std::size_t>(field)]; };
    auto figure = [&](ResultField field, double value) { AppendFigure(at(field), value, separators); };
    figure(ResultField::LoadCurrent, results.loadCurrent);
    if (results.chosen) {
        figure(ResultField::ChosenSection, results.sectionArea);
        if (settings.diameterEntry)
            figure(ResultField::ChosenDiameter, RoundWireDiameter(results.sectionArea));
        // Without a smaller section there was none for a criterion to rule out, so the field says
        // "minimum" instead of naming criteria.
        if (results.smallerSection) {
            AppendCriteria(at(ResultField::LimitedBy), results.limitedBy);
            AppendCapacityRules(at(ResultField::CapacityRule), results.limitingRules);
        } else {
            at(ResultField::LimitedBy) = "minimum";
        }
    }
    // A capacity result can be present without a usable value, as when the table has none for the
    // section; the fields then stay empty instead of showing zero. The installation is
    // dereferenced unchecked, so it must be set whenever such a capacity is.
    if (results.capacity && results.capacity->capacity > 0.0) {
        const sizing::Installation& installation = *results.installation;
        figure(ResultField::TableCapacity, results.capacity->tabulated);
        figure(ResultField::AmbientFactor, installation.temperatureFactor);
        figure(ResultField::GroupingFactor, installation.groupingFactor);
        if (sizing::BuriedMethod(installation.method))
            figure(ResultField::SoilFactor, installation.soilFactor);
        figure(ResultField::Capacity, results.capacity->capacity);
        figure(ResultField::CapacityUse, results.capacity->use);
    }
    // Kept out of the block above, so the device's current is reported even where the capacity is
    // not positive.
    if (results.capacity && results.capacity->conventionalCurrent)
        figure(ResultField::DeviceI2, *results.capacity->conventionalCurrent);
    if (results.shortCircuit) {
        figure(ResultField::ShortCircuitMinimum, results.shortCircuit->minimum);
        figure(ResultField::K, results.shortCircuit->k);
    }
    // On the window's basis the resistance is narrowed to float before it is formatted. On the
    // other basis the double is kept, and resistanceAt20 must be set because it is dereferenced
    // unchecked.
    if (results.basis == sizing::ResistanceBasis::Window) {
        at(ResultField::Resistance) = FormatResult(static_cast<float>(results.resistance), separators);
    } else {
        AppendLineResult(at(ResultField::Resistance), results.resistance, false, separators);
        figure(ResultField::Resistance20C, *results.resistanceAt20);
    }
    // Drop and load voltage go by windowValues, not by the basis tested above, so the two must not
    // be merged into one condition.
    AppendLineResult(at(ResultField::Drop), results.drop, results.windowValues, separators);
    AppendLineResult(at(ResultField::LoadVoltage), results.loadVoltage, results.windowValues, separators);
    if (const std::optional<double> percent = DropPercent(results))
        figure(ResultField::DropPercent, *percent);
    figure(ResultField::PowerLoss, PowerLoss(results));
    figure(ResultField::ConductorTemperature, results.conductorTemperature.value_or(kWindowConstantsTemperature));
    for (const UncheckedCriterion& unchecked : UncheckedCriteria(results)) {
        // The condition does not depend on the entry, so the loop stops at its first pass or not
        // at all, and a plain calculation leaves the field empty.
        if (!results.chosen && results.checked == 0)
            break;  // nothing was sized or checked
        std::string& text = at(ResultField::NotChecked);
        if (!text.empty())
            text += ' ';
        text.append(unchecked.column);
    }
    if (results.chosen)
        at(ResultField::ChosenParallel) = std::to_string(results.parallel);
    if (results.protectiveConductor)
        figure(ResultField::PeSection, NominalArea(results.protectiveConductor->index));
    if (results.disconnection) {
        const sizing::DisconnectionCheck& check = *results.disconnection;
        // The loop figures need a known operating current and make way for the touch voltage where
        // there is one. The required time below is written in either case.
        if (check.current && !check.touchVoltage) {
            figure(ResultField::LoopImpedance, check.loopImpedance);
            figure(ResultField::MaxLoopImpedance, check.maxLoopImpedance);
            figure(ResultField::OperatingCurrent, check.current->amperes);
            if (check.maxLength)
                figure(ResultField::MaxLength, *check.maxLength);
        }
        if (check.time.seconds)
            figure(ResultField::RequiredTime, *check.time.seconds);
        if (check.touchVoltage)
            figure(ResultField::TouchVoltage, *check.touchVoltage);
    }
    if (settings.exact) {
        std::string& resistance = at(ResultField::ResistanceExact);
        std::string& drop = at(ResultField::DropExact);
        std::string& load = at(ResultField::LoadVoltageExact);
        // The same choice of float or double as for the formatted resistance, so both fields show
        // one value.
        if (results.basis == sizing::ResistanceBasis::Window) {
            AppendShortest(resistance, static_cast<float>(results.resistance));
        } else {
            AppendShortest(resistance, results.resistance);
        }
        if (results.windowValues) {
            AppendShortest(drop, static_cast<float>(results.drop));
            AppendShortest(load, static_cast<float>(results.loadVoltage));
        } else {
            AppendShortest(drop, results.drop);
            AppendShortest(load, results.loadVoltage);
        }
        // The exact texts are made without the separators, so their point is exchanged afterwards:
        // with ',' as exactPoint, "0.5" becomes "0,5".
        for (const ResultField field :
            {ResultField::ResistanceExact, ResultField::DropExact, ResultField::LoadVoltageExact})
            std::replace(at(field).begin(), at(field).end(), '.', settings.exactPoint);
    }
}

}  // namespace wirecalc::schedule
