// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_calculation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "calc/form_start.h"
#include "cli/message_text.h"
#include "cli/number_text.h"
#include "numeric_field/field_number.h"

namespace wirecalc::cli {
namespace {

using sizing::FormNumber;
using sizing::LineInputs;

// Numbers are read with "." as the decimal point and no digit grouping,
// whatever the user's locale.
const LocaleSeparators kCSeparators{".", ""};

// A radio pair as a column: its alternatives' names in the order of the
// choice's enumerators, and the message's list of them.
struct ChoiceColumn {
    InputColumn column;
    // The position of a name is the number of its enumerator: ReadChoices stores 0 or 1 and casts
    // it to the enum, so swapping two names here would swap their meaning.
    std::array<std::string_view, 2> names;
    std::string_view allowed;
};
// The order of the rows counts. ReadChoices casts the results for rows 0, 1 and 2 to SectionEntry,
// Material and Conductors, and StartTextOf picks its row by the same fixed index.
constexpr std::array<ChoiceColumn, 3> kChoiceColumns = {{
    {InputColumn::Entry, {"area", "diameter"}, "area or diameter"},
    {InputColumn::Material, {"copper", "aluminium"}, "copper or aluminium"},
    {InputColumn::Conductors, {"1", "2"}, "1 or 2"},
}};
// Runs parallel to kChoiceColumns, row by row: the alternative that holds when a line leaves that
// column empty.
constexpr std::array<std::size_t, 3> kStartAlternatives = {
    std::size_t(kStartChoices.entry), std::size_t(kStartChoices.material), std::size_t(kStartChoices.conductors)};

// Relies on these four being the first enumerators of InputColumn, because ReadNumbers turns its
// loop index into a column and uses it for the texts and the numbers alike.
constexpr std::size_t kNumberColumns = 4;  // length, voltage, current, section

// The arrangements a user chooses; the buried ones come with D1 and D2.
constexpr std::size_t kUserArrangements = 3;

// The texts are stored by column, so the enumerator's value is the index. The view points into the
// caller's texts and lasts no longer than they do.
std::string_view TextOf(const LineTexts& texts, InputColumn column)
{
    return texts[static_cast<std::size_t>(column)];
}

// Empty is the one sign of a value left out. A text of spaces counts as given, and so does a text
// that repeats the default.
bool Given(const LineTexts& texts, InputColumn column)
{
    return !TextOf(texts, column).empty();
}

std::string NotANumber(std::string_view text)
{
    return QuoteForMessage(text) + " is not a valid floating point value";
}

std::string Shortest(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

// Fills the four basic numbers. An empty column is read from its start text through the same
// conversion as user input, so both follow one path, and the first text that does not convert ends
// the reading.
std::optional<ValueError> ReadNumbers(const LineTexts& texts, LineInputs& inputs)
{
    for (std::size_t i = 0; i < kNumberColumns; ++i) {
        const std::string_view text = texts[i].empty() ? StartTextOf(InputColumn(i)) : texts[i];
        const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
        if (!number)
            return ValueError{InputColumn(i), NotANumber(text)};
        inputs.numbers[i] = *number;
        // Records whether the user gave the number, which can no longer be told from the number
        // itself once a start text has filled the gap.
        inputs.typed[i] = !texts[i].empty();
    }
    return std::nullopt;
}

// Starts from the default alternatives and replaces those whose column has a text. The match is
// exact, so "Copper" is refused where "copper" is accepted.
std::optional<ValueError> ReadChoices(const LineTexts& texts, LineInputs& inputs)
{
    std::array<std::size_t, 3> chosen = kStartAlternatives;
    for (std::size_t i = 0; i < kChoiceColumns.size(); ++i) {
        const ChoiceColumn& choice = kChoiceColumns[i];
        const std::string_view text = TextOf(texts, choice.column);
        if (text.empty())
            continue;
        if (text == choice.names[0]) {
            chosen[i] = 0;
        } else if (text == choice.names[1]) {
            chosen[i] = 1;
        } else {
            return ValueError{choice.column, QuoteForMessage(text) + " is not " + std::string(choice.allowed)};
        }
    }
    // Set in one go after the loop, so a refused choice leaves inputs.choices untouched.
    inputs.choices = StartChoices{SectionEntry(chosen[0]), Material(chosen[1]), Conductors(chosen[2])};
    return std::nullopt;
}

// One of a list of names; `allowed` lists them for the message. Leaves
// `value` alone when the column is empty.
template<typename Enum, std::size_t N>
std::optional<ValueError> ReadName(const LineTexts& texts, InputColumn column,
    const std::array<std::string_view, N>& names, std::size_t count, std::string_view allowed,
    std::optional<Enum>& value)
{
    const std::string_view text = TextOf(texts, column);
    if (text.empty())
        return std::nullopt;
    // Only the first `count` names are searched. With the arrangements this is 3, so a later name
    // in that array is refused like an unknown one.
    const auto end = names.begin() + static_cast<std::ptrdiff_t>(count);
    const auto found = std::find(names.begin(), end, text);
    if (found == end)
        return ValueError{column, QuoteForMessage(text) + " is not " + std::string(allowed)};
    // The position found becomes the enumerator: a match on the third name gives Enum(2). The
    // names must therefore stand in the order of the enum.
    value = Enum(found - names.begin());
    return std::nullopt;
}

// A tool number in (low, high), or [low, high] where the bound is closed.
struct Range {
    // As an example, {0, false, 1, true} accepts 1 and refuses 0. The wording completes a message
    // of the form "'1.5' is not ...", so it has to name the same bounds as the numbers do.
    double low;
    bool lowClosed;
    double high;
    bool highClosed;
    std::string_view wording;
};

// True for an empty text as well, so ReadRanged deals with the empty column first. Tabs and other
// white space do not count as spaces here.
bool OnlySpaces(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Leaves `value` alone when the column is empty. A text of only spaces is
// no number here: only the window's fields read it as 0.
std::optional<ValueError> ReadRanged(
    const LineTexts& texts, InputColumn column, const Range& range, std::optional<double>& value)
{
    const std::string_view text = TextOf(texts, column);
    if (text.empty())
        return std::nullopt;
    const std::optional<Extended> number = OnlySpaces(text) ? std::nullopt : ConvertFieldText(text, kCSeparators);
    if (!number)
        return ValueError{column, NotANumber(text)};
    // Narrowed before the comparison, so the value tested is the very one stored. A number just
    // under an open bound that rounds up to it is refused, and a typed 0.1 meets the bound 0.1 in
    // the same precision.
    const auto read = static_cast<double>(*number);
    // Both tests ask whether the number is inside, not outside. A NaN fails every comparison, so
    // it would be refused here.
    const bool aboveLow = range.lowClosed ? read >= range.low : read > range.low;
    const bool belowHigh = range.highClosed ? read <= range.high : read < range.high;
    if (!aboveLow || !belowHigh)
        return ValueError{column, QuoteForMessage(text) + " is not " + std::string(range.wording)};
    value = read;
    return std::nullopt;
}

// A value that means something only beside another one; `needed` says
// what in words that fit an option and a column alike.
std::optional<ValueError> NeedsColumn(
    const LineTexts& texts, InputColumn column, InputColumn other, std::string_view needed)
{
    // Checks one direction only; two columns that need each other take two calls with the roles
    // swapped. It looks at presence alone, so it can run before either text is read.
    if (Given(texts, column) && !Given(texts, other))
        return ValueError{column, "needs " + std::string(needed) + " too"};
    return std::nullopt;
}

// Reads each value on its own first and checks the combinations last, so a malformed value is
// reported ahead of a clash between columns.
std::optional<ValueError> ReadLineOptions(const LineTexts& texts, LineInputs& inputs)
{
    if (auto bad = ReadRanged(
            texts, InputColumn::MaxDrop, {0, false, 100, false, "a percent above 0 and below 100"}, inputs.maxDrop))
        return bad;

    const std::string_view phases = TextOf(texts, InputColumn::Phases);
    // An empty text or "1" changes nothing: the phase count stays as LineInputs starts it.
    if (phases == "3") {
        inputs.phases = 3;
    } else if (!phases.empty() && phases != "1") {
        return ValueError{InputColumn::Phases, QuoteForMessage(phases) + " is not 1 or 3"};
    }

    // A temporary for inputs that are plain numbers with a default, while ReadRanged reports an
    // empty column by leaving an optional alone.
    std::optional<double> number;
    if (auto bad = ReadRanged(
            texts, InputColumn::PowerFactor, {0, false, 1, true, "a power factor above 0 and at most 1"}, number))
        return bad;
    inputs.powerFactor = number.value_or(inputs.powerFactor);

    // Needed because ReadRanged does not clear its target. Without it a line with power factor 0.8
    // and no reactance would get 0.8 as its reactance too.
    number.reset();
    if (auto bad =
            ReadRanged(texts, InputColumn::Reactance, {0, true, 10, true, "a reactance from 0 to 10 (mOhm/m)"}, number))
        return bad;
    inputs.reactance = number.value_or(inputs.reactance);

    if (auto bad = ReadRanged(texts, InputColumn::Temperature,
            {-60, true, 250, true, "a temperature from -60 to 250 (deg C)"}, inputs.temperature))
        return bad;

    // Both columns settle the section, one directly and one by letting the tool choose, so a line
    // may give only one of them.
    if (Given(texts, InputColumn::MaxDrop) && Given(texts, InputColumn::Section))
        return ValueError{InputColumn::Section, "cannot be combined with a maximum drop, which chooses the section"};
    // Any text is refused, even "1". CalculateLine sets the conductors of a three-phase line
    // itself.
    if (inputs.phases == 3 && Given(texts, InputColumn::Conductors))
        return ValueError{InputColumn::Conductors, "does not apply to a three-phase line"};
    return std::nullopt;
}

// Words a refusal from ResolveInstallation in terms of what the user typed. The limits in the
// messages come from the refusal, so they follow the tables without being repeated here. The
// column's name is left out, as it travels beside the reason in ValueError.
std::string InstallationRefusalText(
    const sizing::InstallationRefusal& refusal, const LineTexts& texts, const sizing::InstallationRequest& request)
{
    using Reason = sizing::InstallationRefusalReason;
    const std::string method(sizing::kMethodNames[std::size_t(request.method)]);
    const std::string insulation = request.insulation == sizing::Insulation::Pvc ? "PVC" : "XLPE";
    switch (refusal.input) {
    case sizing::InstallationInput::Ambient:
        return QuoteForMessage(TextOf(texts, InputColumn::Ambient)) +
            " is above the table: no temperature factor for " + insulation + " above " + Shortest(refusal.limit) +
            " deg C";
    case sizing::InstallationInput::Circuits:
        return QuoteForMessage(TextOf(texts, InputColumn::Circuits)) +
            " is beyond the table: no grouping factor for more than " + Shortest(refusal.limit) + " circuits";
    case sizing::InstallationInput::Arrangement:
        // For a buried method the arrangement is refused as such, whatever its value, so the text
        // explains why instead of quoting it.
        if (sizing::BuriedMethod(request.method)) {
            return "does not apply to method " + method +
                ", whose circuits lie touching in the ground (a table of its own)";
        }
        return QuoteForMessage(TextOf(texts, InputColumn::Arrangement)) + " does not fit method " + method;
    case sizing::InstallationInput::SoilResistivity:
        // Two different refusals share this column: the method is not in the ground at all, or the
        // value lies above the soil table.
        if (refusal.reason == Reason::AirMethod)
            return "applies to methods D1 and D2 only, in the ground";
        return QuoteForMessage(TextOf(texts, InputColumn::SoilResistivity)) +
            " is above the table: no soil factor above " + Shortest(refusal.limit) + " K.m/W";
    }
    return {};
}

// Gives the column to blame for a refusal, so that the message appears under the option or heading
// the user filled in.
constexpr InputColumn ColumnOf(sizing::InstallationInput input)
{
    switch (input) {
    case sizing::InstallationInput::Ambient:
        return InputColumn::Ambient;
    case sizing::InstallationInput::Circuits:
        return InputColumn::Circuits;
    case sizing::InstallationInput::Arrangement:
        return InputColumn::Arrangement;
    // Leaves the switch for the return below it, which gives the function a value on every path.
    case sizing::InstallationInput::SoilResistivity:
        break;
    }
    return InputColumn::SoilResistivity;
}

// Checks what depends on what, then reads the values, then has ResolveInstallation judge the
// combination. inputs.installation is set only when all of this succeeds.
std::optional<ValueError> ReadInstallation(const LineTexts& texts, LineInputs& inputs)
{
    // These go before any value is read: an ambient temperature without a method is reported as
    // lacking the method, even if its text is no number either.
    for (const InputColumn column : {InputColumn::Ambient, InputColumn::Circuits, InputColumn::Arrangement,
             InputColumn::SoilResistivity, InputColumn::ProtectiveDevice}) {
        if (auto bad = NeedsColumn(texts, column, InputColumn::Installation, "an installation method"))
            return bad;
    }
    // Insulation has two possible partners and either will do, which NeedsColumn cannot express.
    if (Given(texts, InputColumn::Insulation) && !Given(texts, InputColumn::Installation) &&
        !Given(texts, InputColumn::FaultCurrent))
        return ValueError{InputColumn::Insulation, "needs an installation method or a fault current too"};

    std::optional<sizing::Insulation> insulation;
    if (auto bad = ReadName(texts, InputColumn::Insulation, sizing::kInsulationNames, sizing::kInsulationNames.size(),
            "pvc or xlpe", insulation))
        return bad;
    // Stored before the return for a missing method, because a line with a fault current but no
    // method needs the insulation as well. PVC is assumed when none is named.
    inputs.insulation = insulation.value_or(sizing::Insulation::Pvc);

    std::optional<sizing::Method> method;
    if (auto bad = ReadName(texts, InputColumn::Installation, sizing::kMethodNames, sizing::kMethodNames.size(),
            "A1, A2, B1, B2, C, D1, D2 or E", method))
        return bad;
    // No method is a valid line, not an error. The checks above have already refused the columns
    // that mean nothing without one.
    if (!method)
        return std::nullopt;

    sizing::InstallationRequest request;
    request.method = *method;
    request.insulation = inputs.insulation;
    if (auto bad = ReadRanged(texts, InputColumn::Ambient,
            {-60, true, 250, true, "a temperature from -60 to 250 (deg C)"}, request.ambient))
        return bad;
    std::optional<double> circuits;
    if (auto bad = ReadRanged(
            texts, InputColumn::Circuits, {1, true, 1e6, true, "a whole number of circuits from 1"}, circuits))
        return bad;
    // The range alone would let 2.5 through: its floor is 2, which differs, so it is refused here
    // with the same wording.
    if (circuits && std::floor(*circuits) != *circuits) {
        return ValueError{InputColumn::Circuits,
            QuoteForMessage(TextOf(texts, InputColumn::Circuits)) + " is not a whole number of circuits from 1"};
    }
    // The upper bound of 1e6 in the range above keeps this conversion within int. A line that
    // names no number of circuits has one.
    request.circuits = circuits ? static_cast<int>(*circuits) : 1;
    if (auto bad = ReadName(texts, InputColumn::Arrangement, sizing::kArrangementNames, kUserArrangements,
            "bunched, single-layer-wall or single-layer-perforated-tray", request.arrangement))
        return bad;
    if (auto bad = ReadRanged(texts, InputColumn::SoilResistivity,
            {0, false, 1000, true, "a soil thermal resistivity above 0 (K.m/W)"}, request.soilResistivity))
        return bad;
    // Each value is well formed by now; whether the tables cover the combination, such as a soil
    // resistivity with a method in air, is decided in this call.
    const std::variant<sizing::Installation, sizing::InstallationRefusal> resolved =
        sizing::ResolveInstallation(request);
    if (const auto* refusal = std::get_if<sizing::InstallationRefusal>(&resolved))
        return ValueError{ColumnOf(refusal->input), InstallationRefusalText(*refusal, texts, request)};
    inputs.installation = std::get<sizing::Installation>(resolved);
    return std::nullopt;
}

// Needs no check that the device has an installation method, because ReadInstallation makes it and
// CalculateLine calls that first.
std::optional<ValueError> ReadProtection(const LineTexts& texts, LineInputs& inputs)
{
    if (auto bad = NeedsColumn(texts, InputColumn::DeviceType, InputColumn::ProtectiveDevice, "a protective device"))
        return bad;
    // This check and the next make fault current and fault time a pair: both or neither. The
    // dereference of the time further down depends on it.
    if (auto bad = NeedsColumn(texts, InputColumn::FaultCurrent, InputColumn::FaultTime, "a fault time"))
        return bad;
    if (auto bad = NeedsColumn(texts, InputColumn::FaultTime, InputColumn::FaultCurrent, "a fault current"))
        return bad;
    std::optional<double> rated;
    if (auto bad = ReadRanged(
            texts, InputColumn::ProtectiveDevice, {0, false, 1e6, true, "a rated current above 0 (A)"}, rated))
        return bad;
    std::optional<sizing::DeviceType> type;
    if (auto bad = ReadName(texts, InputColumn::DeviceType, sizing::kDeviceTypeNames, sizing::kDeviceTypeNames.size(),
            "breaker or fuse", type))
        return bad;
    // A device type is optional beside a rated current, and a breaker is assumed. A type without a
    // rated current has been refused at the top.
    if (rated)
        inputs.device = sizing::OverloadDevice{*rated, type.value_or(sizing::DeviceType::Breaker)};

    std::optional<double> current;
    std::optional<double> time;
    if (auto bad = ReadRanged(
            texts, InputColumn::FaultCurrent, {0, false, 1e6, true, "a fault current above 0 (kA)"}, current))
        return bad;
    if (auto bad = ReadRanged(texts, InputColumn::FaultTime,
            {0.1, true, 5, true, "from 0.1 to 5 s, where the adiabatic formula holds"}, time))
        return bad;
    // The time surely has a value here: a current means its column was given, so the time's column
    // was given too, and a text there was either read or ended the function.
    if (current)
        inputs.fault = sizing::FaultLevel{*current, *time};
    return std::nullopt;
}

// Sizing a cable needs a real load: a positive supply voltage, current and length.
std::optional<ValueError> CheckSizable(const LineTexts& texts, const LineInputs& inputs)
{
    // Stops at the first of the three that is zero or negative. CalculateLine calls this only when
    // a section is to be chosen, so a line with a fixed section is not held to it.
    for (const InputColumn column : {InputColumn::Length, InputColumn::Voltage, InputColumn::Current}) {
        if (inputs.numbers[std::size_t(column)] > 0.0L)
            continue;
        const std::string_view text = TextOf(texts, column);
        return ValueError{column, QuoteForMessage(text) + " is not above 0, which choosing a section needs"};
    }
    return std::nullopt;
}

// Turns the set of failed criteria, one bit each, into a sentence about the largest section tried.
std::string NoneEnoughText(const sizing::NoneEnough& none)
{
    const std::string largest = std::string(kNominalSections[none.largest]) + " mm2";
    // An equality, not a bit test: this text is for the drop failing alone. A drop that fails
    // together with another criterion goes to the list below.
    if (none.failing == sizing::kDropCriterion)
        return "no standard section up to " + largest + " keeps the drop within the maximum";
    std::string failing;
    const std::array<std::pair<unsigned, std::string_view>, 3> words = {{{sizing::kDropCriterion, "the drop"},
        {sizing::kCapacityCriterion, "the capacity"}, {sizing::kShortCircuitCriterion, "the short circuit"}}};
    // Joins the words of the bits that are set. Capacity and short circuit together give "the
    // capacity and the short circuit", with " and " added only once something stands before it.
    for (const auto& [bit, word] : words) {
        if (none.failing & bit) {
            if (!failing.empty())
                failing += " and ";
            failing.append(word);
        }
    }
    // The verb follows the number of bits set: one gives "the capacity fails", two or more give
    // "fail".
    return "no standard section up to " + largest + " is enough: at " + largest + " " + failing + " fail" +
        (std::popcount(none.failing) == 1 ? "s" : "");
}

}  // namespace

// ReadNumbers takes its defaults from here, and the choices come from the same constants as
// ReadChoices uses, so the texts reported and the values calculated cannot drift apart. A column
// without a start value gives an empty text.
std::string_view StartTextOf(InputColumn column)
{
    switch (column) {
    case InputColumn::Length:
        return kStartTexts.length;
    case InputColumn::Voltage:
        return kStartTexts.voltage;
    case InputColumn::Current:
        return kStartTexts.current;
    case InputColumn::Section:
        return kStartTexts.section;
    case InputColumn::Entry:
        return kChoiceColumns[0].names[kStartAlternatives[0]];
    case InputColumn::Material:
        return kChoiceColumns[1].names[kStartAlternatives[1]];
    case InputColumn::Conductors:
        return kChoiceColumns[2].names[kStartAlternatives[2]];
    default:
        break;
    }
    return {};
}

// Runs the readers in a fixed order and returns the first refusal, so a line with several mistakes
// reports one. Only a line that passes them all reaches SizeLine, whose outcome is then turned
// into this tool's own.
LineOutcome CalculateLine(const LineTexts& texts)
{
    LineInputs inputs;
    if (std::optional<ValueError> bad = ReadNumbers(texts, inputs))
        return *bad;
    if (std::optional<ValueError> bad = ReadChoices(texts, inputs))
        return *bad;
    if (std::optional<ValueError> bad = ReadLineOptions(texts, inputs))
        return *bad;
    if (std::optional<ValueError> bad = ReadInstallation(texts, inputs))
        return *bad;
    if (std::optional<ValueError> bad = ReadProtection(texts, inputs))
        return *bad;
    // Comes after ReadLineOptions, which has refused a conductors column on such a line, so this
    // replaces a default and never a user's choice.
    if (inputs.phases == 3)
        inputs.choices.conductors = Conductors::One;
    // A section is chosen only if none is given and there is something to choose it by: a maximum
    // drop or an installation. With neither, even when a fault is given, the start text's section
    // read by ReadNumbers stands.
    inputs.chooseSection = !Given(texts, InputColumn::Section) && (inputs.maxDrop || inputs.installation);
    if (inputs.chooseSection) {
        if (std::optional<ValueError> bad = CheckSizable(texts, inputs))
            return *bad;
    }
    sizing::SizingOutcome outcome = sizing::SizeLine(inputs);
    // Finding no section is reported as a failed calculation, not as a bad value, since no single
    // column is to blame.
    if (auto* none = std::get_if<sizing::NoneEnough>(&outcome))
        return CalculationFailed{NoneEnoughText(*none)};
    if (auto* failed = std::get_if<CalculationFailed>(&outcome))
        return std::move(*failed);
    return std::get<LineResults>(std::move(outcome));
}

// Returns an empty text for None, so a caller can add the result without a case of its own for a
// sound design.
std::string DesignFaultText(sizing::DesignFault fault)
{
    using sizing::DesignFault;
    switch (fault) {
    case DesignFault::None:
        break;
    case DesignFault::NoCapacity:
        return "no current-carrying capacity: the table has no value for this section of this cable and method";
    case DesignFault::AboveCapacity:
        return "the load current is above the capacity: the cable would overheat";
    case DesignFault::DeviceBelowLoad:
        return "overload protection failed: the device's rated current is below the load current";
    case DesignFault::DeviceAboveCapacity:
        return "overload protection failed: the device's rated current is above the capacity";
    case DesignFault::OverloadNotCovered:
        return "overload protection failed: the device's conventional operating current is above 1.45 x the "
               "capacity";
    case DesignFault::ShortCircuitNotMet:
        return "short circuit not met: the section is below the minimum the fault asks for";
    }
    return {};
}

}  // namespace wirecalc::cli
