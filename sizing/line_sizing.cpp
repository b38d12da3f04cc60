// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/line_sizing.h"

#include <cmath>
#include <numbers>

#include "sizing/cable_line.h"
#include "sizing/capacity_check.h"
#include "sizing/line_checks.h"
#include "sizing/section_choice.h"

namespace wirecalc::sizing {
namespace {

// Sizes a line from the inputs or returns the first refusal met. SizeLine resolves the
// installation, tests the typed load if anything is to be checked, and prepares the disconnection
// basis. It then leaves the choice of a section to ChooseSection, or computes the given one
// through CableLine for a real cable and WindowLine otherwise. CheckLine adds the checks last,
// because they read the computed figures.
bool ChecksAnything(const LineInputs& inputs)
{
    return inputs.chooseSection || CriteriaAsked(inputs) != 0 || inputs.device || inputs.parallel > 1;
}

// A check made from the window's start values or from no load at all would
// pass what no real line could.
std::optional<InputRefusal> RefuseLoad(const LineInputs& inputs)
{
    // The section is left out: SizeLine tests it itself for a real cable, and it is not used when
    // the section is chosen.
    for (const FormNumber number : {FormNumber::Length, FormNumber::Voltage, FormNumber::Current}) {
        if (!inputs.typed[std::size_t(number)])
            return InputRefusal{number, InputRefusalReason::Missing};
        // Written as a negated comparison so that NaN is refused as well as zero and negative
        // values.
        if (!(inputs.numbers[std::size_t(number)] > 0.0L))
            return InputRefusal{number, InputRefusalReason::NotPositive};
        // A number can be finite in the form's wider type and still become infinite as a double.
        if (!std::isfinite(ReadNumber(inputs, number)))
            return InputRefusal{number, InputRefusalReason::BeyondDouble};
    }
    return std::nullopt;
}

double TypedArea(const LineInputs& inputs)
{
    const double value = ReadNumber(inputs, FormNumber::Section);
    return inputs.choices.entry == SectionEntry::Diameter ? RoundWireArea(value) : value;
}

}  // namespace

SizingOutcome SizeLine(const LineInputs& inputs)
{
    std::variant<std::optional<Installation>, InstallationRefusal> resolved = LineInstallation(inputs, inputs.parallel);
    if (auto* refusal = std::get_if<InstallationRefusal>(&resolved))
        return *refusal;
    // A reference into resolved, which must therefore live until CheckLine has run.
    const std::optional<Installation>& installation = std::get<std::optional<Installation>>(resolved);
    // A plain window calculation skips these tests, so start values and a zero load remain allowed
    // there.
    if (ChecksAnything(inputs)) {
        if (std::optional<InputRefusal> refusal = RefuseLoad(inputs))
            return *refusal;
    }
    std::optional<DisconnectionBasis> disconnection;
    if (inputs.shock) {
        std::variant<DisconnectionBasis, DisconnectionRefusal> prepared = PrepareDisconnection(inputs);
        if (auto* refusal = std::get_if<DisconnectionRefusal>(&prepared))
            return *refusal;
        disconnection = std::get<DisconnectionBasis>(std::move(prepared));
    }
    if (inputs.chooseSection)
        return ChooseSection(inputs, disconnection);

    LineResults results;
    if (RealCable(inputs)) {
        const double area = TypedArea(inputs);
        // Squaring can overflow: a diameter of 1e200 is finite, its area is not.
        if (!std::isfinite(area))
            return InputRefusal{FormNumber::Section, InputRefusalReason::BeyondDouble};
        const std::optional<TakenSection> section = TakeNominalSection(inputs.choices.material, area);
        if (!section)
            return InputRefusal{FormNumber::Section, InputRefusalReason::NoNominalSection};
        std::variant<LineResults, CalculationFailed> outcome = CableLine(inputs, *section);
        if (auto* failed = std::get_if<CalculationFailed>(&outcome))
            return std::move(*failed);
        results = std::get<LineResults>(std::move(outcome));
    } else {
        std::variant<LineResults, CalculationFailed> outcome = WindowLine(inputs);
        if (auto* failed = std::get_if<CalculationFailed>(&outcome))
            return std::move(*failed);
        results = std::get<LineResults>(std::move(outcome));
    }
    CheckLine(inputs, installation, disconnection, results);
    return results;
}

// The inverse of RoundWireArea: about 3.14 mm² gives 2 mm. A negative area gives NaN.
double RoundWireDiameter(double area)
{
    return std::sqrt(4.0 * area / std::numbers::pi);
}

double RoundWireArea(double diameter)
{
    return std::numbers::pi * diameter * diameter / 4.0;
}

}  // namespace wirecalc::sizing
