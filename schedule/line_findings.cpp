// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/line_findings.h"

#include <array>
#include <bit>
#include <utility>

#include "report/number_text.h"

namespace wirecalc::schedule {
namespace {

using sizing::LineResults;

// Puts the findings of a sized line into words, for messages and for report fields. Tables pair a
// bit of a result mask with its text, and they are walked in table order, so the wording comes out
// in the same order whatever the bits' values. A line with results is described by its failed
// checks and by the checks it did not get, and the two are worked out separately, so a check
// without a result is not called failed. A line for which no section is enough takes another path,
// which names the failing criteria and adds a remedy where one is known.
struct Named {
    unsigned bit;
    std::string_view text;
};

// In the order of the standard's rule I_B ≤ In ≤ Iz, then I2 ≤ 1.45 × Iz.
constexpr std::array<Named, 5> kCapacityFailures = {{
    {sizing::kCapacityTabulated,
        "no current-carrying capacity: the table has no value for this section of this cable and method"},
    {sizing::kLoadWithinCapacity, "the load current is above the capacity: the cable would overheat"},
    {sizing::kDeviceWithinCapacity, "overload protection failed: the device's rated current is above the capacity"},
    {sizing::kOverloadCovered,
        "overload protection failed: the device's conventional operating current is above 1.45 x the capacity"},
    {sizing::kDeviceCarriesLoad, "overload protection failed: the device's rated current is below the load current"},
}};
constexpr std::string_view kShortCircuitFailure =
    "short circuit not met: the section is below the minimum the fault asks for";
constexpr std::string_view kDropFailure = "the drop is above the maximum: choose a larger section or a shorter line";
constexpr std::string_view kLoopFailure =
    "disconnection not met: the fault loop is above the largest the device allows";
constexpr std::string_view kTouchVoltageFailure = "disconnection not met: RA x IdN is above 50 V";
constexpr std::string_view kProtectiveConductorFailure = "protective conductor below the adiabatic minimum";

constexpr std::array<Named, 4> kCriteria = {{{sizing::kDropCriterion, "drop"}, {sizing::kCapacityCriterion, "capacity"},
    {sizing::kShortCircuitCriterion, "short_circuit"}, {sizing::kDisconnectionCriterion, "disconnection"}}};
constexpr std::array<Named, 3> kRules = {{{sizing::kLoadWithinCapacity, "I_B<=Iz"},
    {sizing::kDeviceWithinCapacity, "In<=Iz"}, {sizing::kOverloadCovered, "I2<=1.45Iz"}}};

// The separator goes in whenever the text is not empty, so words already in the caller's buffer
// are joined on too. With "+" and an empty text, the drop and capacity bits give "drop+capacity".
// A bit without a table entry adds nothing.
void AppendNames(std::string& text, unsigned bits, const auto& names, std::string_view separator)
{
    for (const auto& [bit, name] : names) {
        if ((bits & bit) == 0)
            continue;
        if (!text.empty())
            text.append(separator);
        text.append(name);
    }
}

}  // namespace

// The views point at string literals, so they stay valid after the results are gone.
std::vector<std::string_view> FailedChecks(const LineResults& results)
{
    std::vector<std::string_view> failed;
    if (results.capacity) {
        // One mask can hold several capacity failures, and each set bit adds its own text.
        for (const auto& [bit, text] : kCapacityFailures) {
            if (results.capacity->failed & bit)
                failed.push_back(text);
        }
    }
    // From here on a missing result is passed over, and only a result that is present and not met
    // counts as a failure.
    if (results.shortCircuit && !results.shortCircuit->met)
        failed.push_back(kShortCircuitFailure);
    if (results.dropCheck && !results.dropCheck->met)
        failed.push_back(kDropFailure);
    // The presence of a touch voltage, not its value, selects the RA x IdN wording; without one
    // the failure is put down to the fault loop.
    if (results.disconnection && !results.disconnection->met)
        failed.push_back(results.disconnection->touchVoltage ? kTouchVoltageFailure : kLoopFailure);
    if (results.protectiveConductor && !results.protectiveConductor->met)
        failed.push_back(kProtectiveConductorFailure);
    return failed;
}

std::string FailedChecksText(const LineResults& results)
{
    std::string text;
    // The loop keeps the returned vector alive until it ends, so it needs no named variable.
    for (const std::string_view failed : FailedChecks(results)) {
        if (!text.empty())
            text += "; ";
        text.append(failed);
    }
    return text;
}

void AppendCriteria(std::string& text, unsigned criteria)
{
    AppendNames(text, criteria, kCriteria, "+");
}

void AppendCapacityRules(std::string& text, unsigned rules)
{
    AppendNames(text, rules, kRules, "+");
}

// The order here is also the order of the column names in the report's not_checked field.
std::vector<UncheckedCriterion> UncheckedCriteria(const LineResults& results)
{
    std::vector<UncheckedCriterion> unchecked;
    if ((results.checked & sizing::kDropCriterion) == 0)
        unchecked.push_back({"the drop", "max_drop"});
    if ((results.checked & sizing::kCapacityCriterion) == 0)
        unchecked.push_back({"the capacity", "installation"});
    // Overload protection is judged by the conventional current and not by a bit of checked, so a
    // line whose capacity was checked without a device still lists protective_device.
    if (!results.capacity || !results.capacity->conventionalCurrent)
        unchecked.push_back({"the overload protection", "protective_device"});
    if ((results.checked & sizing::kShortCircuitCriterion) == 0)
        unchecked.push_back({"the short circuit", "fault_current"});
    if ((results.checked & sizing::kDisconnectionCriterion) == 0) {
        unchecked.push_back({"protection against electric shock (automatic disconnection)", "earthing",
            "TN or TT; IT systems are not covered"});
    }
    return unchecked;
}

namespace {

// Takes default separators instead of the report's settings, so the figures in messages do not
// change with them.
std::string Figure(double value)
{
    std::string text;
    report::AppendFigure(text, value, {});
    return text;
}

// Why no section, however large, disconnects in time, and what does.
std::string Remedy(const sizing::NoneEnough& none)
{
    // Advice is given only when disconnection is among the failing criteria, and the check must be
    // present because it is dereferenced below.
    if ((none.failing & sizing::kDisconnectionCriterion) == 0 || !none.disconnection)
        return {};
    const sizing::DisconnectionCheck& check = *none.disconnection;
    if (check.touchVoltage) {
        return "; RA x IdN is " + Figure(*check.touchVoltage) +
            " V whatever the section, above 50 V: lower the earth electrode's resistance or use a more sensitive RCD";
    }
    // With Ze below the maximum, part of the loop is left for the conductors, so it could not be
    // said that no section passes. Ze 0.8 against a maximum of 0.5 gets the advice, Ze 0.3 gets
    // none.
    if (!check.externalLoop || !check.current || *check.externalLoop < check.maxLoopImpedance)
        return {};
    return "; Ze " + Figure(*check.externalLoop) +
        " Ohm alone is above the largest loop impedance the device "
        "allows, " +
        Figure(check.maxLoopImpedance) +
        " Ohm, so no section can pass disconnection: use a lower "
        "instantaneous multiple, a smaller device, or an RCD";
}

}  // namespace

std::string NoneEnoughText(const sizing::NoneEnough& none)
{
    // The member largest is an index into kNominalSections, not an area, and is used without a
    // range check. With two cables in parallel the text becomes, for example, "2 x 300 mm2".
    std::string largest = std::string(sizing::kNominalSections[none.largest].text) + " mm2";
    if (none.parallel > 1)
        largest = std::to_string(none.parallel) + " x " + largest;
    // Compares the whole mask, so this shorter sentence is used only when the drop fails alone;
    // drop and capacity together take the general one below.
    if (none.failing == sizing::kDropCriterion)
        return "no standard section up to " + largest + " keeps the drop within the maximum";
    std::string failing;
    // These words have to read inside a sentence, unlike the spellings in kCriteria. A criterion
    // that can fail needs an entry here, or it is missing from the message.
    for (const auto& [bit, word] : std::array<Named, 4>{{{sizing::kDropCriterion, "the drop"},
             {sizing::kCapacityCriterion, "the capacity"}, {sizing::kShortCircuitCriterion, "the short circuit"},
             {sizing::kDisconnectionCriterion, "disconnection"}}}) {
        if (none.failing & bit) {
            if (!failing.empty())
                failing += " and ";
            failing.append(word);
        }
    }
    // The verb follows the number of bits set: "the capacity fails", but "the drop and the
    // capacity fail".
    return "no standard section up to " + largest + " is enough: at " + largest + " " + failing + " fail" +
        (std::popcount(none.failing) == 1 ? "s" : "") + Remedy(none);
}

}  // namespace wirecalc::schedule
