// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/line_calculation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>

#include "calc/form_start.h"
#include "numeric_field/field_number.h"
#include "schedule/line_findings.h"
#include "schedule/plain_decimal.h"
#include "schedule/quoted_text.h"
#include "sizing/conductor_resistance.h"

namespace wirecalc::schedule {
namespace {

using C = InputColumn;
using sizing::FormNumber;
using sizing::LineInputs;

// Numbers are read with "." as the decimal point and no digit grouping,
// whatever the user's locale.
const LocaleSeparators kCSeparators{".", ""};

// What a line's columns fill in: the sizing inputs, and the parts of them
// that exist only when their column is given.
struct Reading {
    // What CalculateLine hands on to SizeLine. The members below are gathered beside it, and
    // CloseGroup copies them in once the column that calls for them is known to be given.
    LineInputs inputs;
    sizing::InstallationRequest installation;
    sizing::OverloadDevice device;
    sizing::FaultLevel fault;
    sizing::ShockProtection shock;
    double power = 0.0;  // kW, when its column is given
};

enum class Kind {
    FieldNumber,  // read as the window's numeric field reads it: only spaces are 0
    Choice,       // one of the row's names
    Number,       // a number in the row's range, rounded to double; only spaces are no number
    WholeNumber,  // a whole one
};

// The columns are read group by group (kPlan).
enum class Group { Window, Line, Installation, Protection, Shock };
// The order carries meaning: Line derives a current from the voltage that Window has read, and
// Shock checks nominal sections against Window's material. Moving a group ahead of one it draws on
// would make it work with values not read yet.
constexpr std::array kGroups = {Group::Window, Group::Line, Group::Installation, Group::Protection, Group::Shock};

// A range's end; closed: the end itself is in the range.
struct End {
    double value = 0.0;
    bool closed = false;
};

// A value means something only beside one of these columns, the one read
// first listed first.
struct Need {
    // One given column out of the list is enough. MakePlan looks at the first entry alone, both to
    // see whether the row has a need and to choose the group in which it is checked, so a list
    // that starts with an empty entry is no need at all.
    std::array<std::optional<InputColumn>, 3> anyOf{};
    std::string_view what;   // in words that fit an option and a column alike
    std::string_view why{};  // after the need, when it is not plain
};

// A value cannot go with the column `by`, when `by` has the text `byText`
// (any text when it is empty).
struct Exclusion {
    // Empty when the row has no exclusion. CheckExclusion dereferences it without a test, which
    // holds because MakePlan plans an exclusion step just for rows that set it.
    std::optional<InputColumn> by;
    std::string_view byText;
    std::string_view reason;
};

// One input column: how its text is read, the words of its messages, and
// where its value goes.
struct ColumnRow {
    // The rows use designated initializers, which must follow the order of these fields, so a
    // field moved here has to move in the rows as well.
    InputColumn column;
    Group group;
    Kind kind;
    // An empty text reads as this; without it an empty text leaves the column out.
    std::string_view start{};
    FormNumber number{};  // FieldNumber: the form's number it is
    // Choice: its names, and what the chosen one's index sets.
    std::span<const std::string_view> names{};
    // A plain function pointer, to which a lambda without captures converts, so that the table can
    // be constexpr. Most rows cast the index straight to an enum, so the order of the names has to
    // be the order of the enumerators.
    void (*choose)(Reading&, std::size_t) = nullptr;
    // Number, WholeNumber: refused as "'7' is not <noun> <range> <unit>, <note>";
    // Choice: as "'X' is not <names> <note>".
    std::string_view noun{};
    End low{};
    End high{};
    std::string_view unit{};
    std::string_view note{};
    // Called after the range check has passed. The whole-number rows rely on that for their cast
    // to int: at most 1000000 circuits or 8 cables reach it.
    void (*store)(Reading&, double) = nullptr;
    Need need{};
    Exclusion exclusion{};
};

// The place of a name is the value of its enumerator: the rows cast the index to the enum on
// reading, and index these names with the form's start choice to get the start text.
constexpr std::array<std::string_view, 2> kEntryNames = {"area", "diameter"};
constexpr std::array<std::string_view, 2> kMaterialNames = {"copper", "aluminium"};
constexpr std::array<std::string_view, 2> kConductorNames = {"1", "2"};
constexpr std::array<std::string_view, 2> kPhaseNames = {"1", "3"};
// Goes with kPhaseNames by index: the text "3" is found at index 1, which gives 3 phases here.
// Both arrays change together.
constexpr std::array<int, 2> kPhaseCounts = {1, 3};
// The arrangements a user chooses; the buried ones come with D1 and D2.
constexpr auto kUserArrangements = std::span(sizing::kArrangementNames).first(3);

constexpr Need kNeedsInstallation{{C::Installation}, "an installation method"};
constexpr Need kNeedsEarthing{{C::Earthing}, "an earthing system (TN or TT)"};
// Installation comes first since its group is read before those of the other two. The cable-count
// and largest-section rows belong to Shock, yet their need is therefore checked at the start of
// the Installation group.
constexpr Need kNeedsRealCable{
    {C::Installation, C::FaultCurrent, C::Earthing}, "an installation method, a fault current or an earthing system"};
// The empty text makes whatever is given as a section exclude the row. Section belongs to Window,
// so this is checked as soon as that group's values are read, well before the row's own value.
constexpr Exclusion kChoiceOnly{C::Section, "", "applies to a section choice only, not to a given section"};
constexpr End kAbove0{0.0, false};

// In the order the columns are read within a group: the first column at
// fault is the one named.
// clang-format off
constexpr std::array<ColumnRow, kInputColumnCount> kRows = {{
    {.column = C::Length, .group = Group::Window, .kind = Kind::FieldNumber, .start = kStartTexts.length,
     .number = FormNumber::Length},
    {.column = C::Voltage, .group = Group::Window, .kind = Kind::FieldNumber, .start = kStartTexts.voltage,
     .number = FormNumber::Voltage},
    {.column = C::Current, .group = Group::Window, .kind = Kind::FieldNumber, .start = kStartTexts.current,
     .number = FormNumber::Current},
    {.column = C::Section, .group = Group::Window, .kind = Kind::FieldNumber, .start = kStartTexts.section,
     .number = FormNumber::Section},
    {.column = C::Entry, .group = Group::Window, .kind = Kind::Choice,
     .start = kEntryNames[std::size_t(kStartChoices.entry)], .names = kEntryNames,
     .choose = [](Reading& r, std::size_t i) { r.inputs.choices.entry = SectionEntry(i); }},
    {.column = C::Material, .group = Group::Window, .kind = Kind::Choice,
     .start = kMaterialNames[std::size_t(kStartChoices.material)], .names = kMaterialNames,
     .choose = [](Reading& r, std::size_t i) { r.inputs.choices.material = Material(i); }},
    {.column = C::Conductors, .group = Group::Window, .kind = Kind::Choice,
     .start = kConductorNames[std::size_t(kStartChoices.conductors)], .names = kConductorNames,
     .choose = [](Reading& r, std::size_t i) { r.inputs.choices.conductors = Conductors(i); },
     .exclusion = {C::Phases, "3", "does not apply to a three-phase line"}},

    {.column = C::MaxDrop, .group = Group::Line, .kind = Kind::Number,
     .noun = "a percent", .low = kAbove0, .high = {100.0, false},
     .store = [](Reading& r, double value) { r.inputs.maxDrop = value; }},
    {.column = C::Phases, .group = Group::Line, .kind = Kind::Choice, .names = kPhaseNames,
     .choose = [](Reading& r, std::size_t i) { r.inputs.phases = kPhaseCounts[i]; }},
    {.column = C::Power, .group = Group::Line, .kind = Kind::Number,
     .noun = "a power", .low = kAbove0, .high = {1e6, true}, .unit = "(kW)",
     .store = [](Reading& r, double value) { r.power = value; },
     .need = {{C::PowerFactor}, "a power factor", "assuming 1 would understate the current"},
     .exclusion = {C::Current, "", "cannot go with a current: the current follows from the power"}},
    {.column = C::PowerFactor, .group = Group::Line, .kind = Kind::Number,
     .noun = "a power factor", .low = kAbove0, .high = {1.0, true},
     .store = [](Reading& r, double value) { r.inputs.powerFactor = value; }},
    {.column = C::Reactance, .group = Group::Line, .kind = Kind::Number,
     .noun = "a reactance", .low = {0.0, true}, .high = {10.0, true}, .unit = "(mOhm/m)",
     .store = [](Reading& r, double value) { r.inputs.reactance = value; }},
    {.column = C::Temperature, .group = Group::Line, .kind = Kind::Number,
     .noun = "a temperature", .low = {-60.0, true}, .high = {250.0, true}, .unit = "(deg C)",
     .store = [](Reading& r, double value) { r.inputs.temperature = value; }},

    {.column = C::Insulation, .group = Group::Installation, .kind = Kind::Choice, .names = sizing::kInsulationNames,
     .choose = [](Reading& r, std::size_t i) {
         // Goes into the inputs directly and not into the pending installation, because a fault
         // current without an installation method is enough to give an insulation, and the pending
         // installation would then be dropped.
         r.inputs.insulation = sizing::Insulation(i); },
     .need = {{C::Installation, C::FaultCurrent}, "an installation method or a fault current"}},
    {.column = C::Installation, .group = Group::Installation, .kind = Kind::Choice, .names = sizing::kMethodNames,
     .choose = [](Reading& r, std::size_t i) { r.installation.method = sizing::Method(i); }},
    {.column = C::Ambient, .group = Group::Installation, .kind = Kind::Number,
     .noun = "a temperature", .low = {-60.0, true}, .high = {250.0, true}, .unit = "(deg C)",
     .store = [](Reading& r, double value) { r.installation.ambient = value; },
     .need = kNeedsInstallation},
    {.column = C::Circuits, .group = Group::Installation, .kind = Kind::WholeNumber,
     .noun = "a whole number of circuits", .low = {1.0, true}, .high = {1e6, true},
     .store = [](Reading& r, double value) { r.installation.circuits = static_cast<int>(value); },
     .need = kNeedsInstallation},
    {.column = C::Arrangement, .group = Group::Installation, .kind = Kind::Choice, .names = kUserArrangements,
     .choose = [](Reading& r, std::size_t i) { r.installation.arrangement = sizing::Arrangement(i); },
     .need = kNeedsInstallation},
    {.column = C::SoilResistivity, .group = Group::Installation, .kind = Kind::Number,
     .noun = "a soil thermal resistivity", .low = kAbove0, .high = {1000.0, true}, .unit = "(K.m/W)",
     .store = [](Reading& r, double value) { r.installation.soilResistivity = value; },
     .need = kNeedsInstallation},

    {.column = C::ProtectiveDevice, .group = Group::Protection, .kind = Kind::Number,
     .noun = "a rated current", .low = kAbove0, .high = {1e6, true}, .unit = "(A)",
     .store = [](Reading& r, double value) { r.device.rated = value; },
     .need = kNeedsInstallation},
    {.column = C::DeviceType, .group = Group::Protection, .kind = Kind::Choice, .names = sizing::kDeviceTypeNames,
     .choose = [](Reading& r, std::size_t i) { r.device.type = sizing::DeviceType(i); },
     .need = {{C::ProtectiveDevice}, "a protective device"}},
    {.column = C::FaultCurrent, .group = Group::Protection, .kind = Kind::Number,
     .noun = "a fault current", .low = kAbove0, .high = {1e6, true}, .unit = "(kA)",
     .store = [](Reading& r, double value) { r.fault.kiloamperes = value; },
     .need = {{C::FaultTime}, "a fault time"}},
    {.column = C::FaultTime, .group = Group::Protection, .kind = Kind::Number,
     .low = {0.1, true}, .high = {5.0, true}, .unit = "s", .note = "where the adiabatic formula holds",
     .store = [](Reading& r, double value) { r.fault.seconds = value; },
     .need = {{C::FaultCurrent}, "a fault current"}},

    {.column = C::Earthing, .group = Group::Shock, .kind = Kind::Choice, .names = sizing::kEarthingNames,
     .choose = [](Reading& r, std::size_t i) { r.shock.earthing = sizing::Earthing(i); },
     .note = "(IT systems are not covered)",
     .need = {{C::ProtectiveDevice, C::Rcd, C::DisconnectionCurrent},
              "a protective device, an RCD or the device's operating current"}},
    {.column = C::Circuit, .group = Group::Shock, .kind = Kind::Choice, .names = sizing::kCircuitNames,
     .choose = [](Reading& r, std::size_t i) { r.shock.circuit = sizing::CircuitKind(i); },
     .need = kNeedsEarthing},
    {.column = C::Curve, .group = Group::Shock, .kind = Kind::Choice, .names = sizing::kCurveNames,
     .choose = [](Reading& r, std::size_t i) { r.shock.curve = sizing::BreakerCurve(i); },
     .need = kNeedsEarthing, .exclusion = {C::DeviceType, "fuse", "applies to a breaker only"}},
    {.column = C::DisconnectionCurrent, .group = Group::Shock, .kind = Kind::Number,
     .noun = "an operating current", .low = kAbove0, .high = {1e6, true}, .unit = "(A)",
     .store = [](Reading& r, double value) { r.shock.operatingCurrent = value; },
     .need = kNeedsEarthing},
    {.column = C::DisconnectionTime, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a disconnection time", .low = {0.01, true}, .high = {5.0, true}, .unit = "s",
     .store = [](Reading& r, double value) { r.shock.requiredTime = value; },
     .need = kNeedsEarthing},
    {.column = C::Rcd, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a rated residual current", .low = kAbove0, .high = {1e6, true}, .unit = "(mA)",
     .store = [](Reading& r, double value) { r.shock.residualCurrent = value; },
     .need = kNeedsEarthing},
    {.column = C::EarthElectrodeResistance, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a resistance", .low = kAbove0, .high = {1e6, true}, .unit = "(Ohm)",
     .store = [](Reading& r, double value) { r.shock.electrodeResistance = value; },
     .need = {{C::Rcd}, "an RCD"}},
    {.column = C::EarthLoopImpedance, .group = Group::Shock, .kind = Kind::Number,
     .noun = "an impedance", .low = {0.0, true}, .high = {1e6, true}, .unit = "(Ohm)",
     .store = [](Reading& r, double value) { r.shock.externalLoop = value; },
     .need = kNeedsEarthing},
    {.column = C::VoltageFactor, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a voltage factor", .low = {0.9, true}, .high = {1.1, true},
     .store = [](Reading& r, double value) { r.shock.voltageFactor = value; },
     .need = kNeedsEarthing},
    {.column = C::ProtectiveConductor, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a section", .low = kAbove0, .high = {630.0, true}, .unit = "(mm2)",
     .store = [](Reading& r, double value) { r.shock.protectiveConductor = value; },
     .need = kNeedsEarthing},
    {.column = C::LetThrough, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a let-through energy", .low = kAbove0, .high = {1e12, true}, .unit = "(A2s)",
     .store = [](Reading& r, double value) { r.shock.letThrough = value; },
     .need = {{C::ProtectiveConductor}, "a protective conductor"}},
    {.column = C::Parallel, .group = Group::Shock, .kind = Kind::WholeNumber,
     .noun = "a whole number of cables", .low = {1.0, true}, .high = {8.0, true},
     .store = [](Reading& r, double value) { r.inputs.parallel = static_cast<int>(value); },
     .need = kNeedsRealCable,
     .exclusion = {C::MaxParallel, "", "cannot go with a largest number of cables, which chooses how many"}},
    {.column = C::MaxParallel, .group = Group::Shock, .kind = Kind::WholeNumber,
     .noun = "a whole number of cables", .low = {1.0, true}, .high = {8.0, true},
     .store = [](Reading& r, double value) { r.inputs.maxParallel = static_cast<int>(value); },
     .need = kNeedsRealCable, .exclusion = kChoiceOnly},
    {.column = C::MaxSection, .group = Group::Shock, .kind = Kind::Number,
     .noun = "a section", .low = kAbove0, .high = {630.0, true}, .unit = "(mm2)",
     .store = [](Reading& r, double value) { r.inputs.maxSection = value; },
     .need = kNeedsRealCable, .exclusion = kChoiceOnly},
}};
// clang-format on

constexpr bool EachColumnOnce()
{
    // Counts the rows by column. The size of kRows is fixed, so a forgotten row still compiles as
    // a zeroed one at the end, whose column is Length: Length then counts 2 and the missing column
    // 0, and the assertion below fails.
    std::array<int, kInputColumnCount> rows{};
    for (const ColumnRow& row : kRows)
        ++rows[std::size_t(row.column)];
    return std::ranges::all_of(rows, [](int count) { return count == 1; });
}
static_assert(EachColumnOnce(), "one row for each input column");

// Each row has what its kind reads with and where the value goes.
constexpr bool RowsComplete()
{
    // Checks at compile time what ReadColumn later uses without a test: the function pointer it
    // calls, the names it searches and the range it compares with.
    return std::ranges::all_of(kRows, [](const ColumnRow& row) {
        switch (row.kind) {
        case Kind::FieldNumber:
            // A form number without a start text would be skipped by ReadColumn when its column is
            // empty, and the inputs would go on without that number having been read.
            return !row.start.empty();
        case Kind::Choice:
            return !row.names.empty() && row.choose != nullptr;
        case Kind::Number:
        case Kind::WholeNumber:
            // Also catches a row that left out both ends, since 0 < 0 is false. The noun may be
            // missing, as in the row of the fault time.
            return row.low.value < row.high.value && row.store != nullptr;
        }
        return false;
    });
}
static_assert(RowsComplete(), "a row without its names, range or destination");

// A search, because kRows stands in reading order and not in the order of the enum. The result is
// dereferenced without a test, which EachColumnOnce makes possible: each column has its row.
constexpr const ColumnRow& RowOf(InputColumn column)
{
    return *std::ranges::find(kRows, column, &ColumnRow::column);
}

std::string_view TextOf(const LineTexts& texts, InputColumn column)
{
    return texts[static_cast<std::size_t>(column)];
}

// Looks at the text as it came, not at the value read. A text of one space therefore counts as
// given, while a column filled from its start text does not.
bool Given(const LineTexts& texts, InputColumn column)
{
    return !TextOf(texts, column).empty();
}

// The messages of the values at fault, from the rows' words.

// The shortest text that reads back to the value, without an exponent: "1000000", "0.1".
std::string MessageNumber(double value)
{
    // to_chars writes no terminating zero, so the string is built from the pair of pointers: the
    // buffer's start and the end that to_chars returns.
    char buffer[330];  // any double written out takes at most 327 characters
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr};
}

std::string NotANumber(std::string_view text)
{
    return QuoteForMessage(text) + " is not a valid floating point value";
}

// Lists the names in table order, so a wrong material reads "... is not copper or aluminium", and
// three names would read "a, b or c". The row's note, if it has one, follows after a space.
std::string NotOneOf(std::string_view text, const ColumnRow& row)
{
    std::string message = QuoteForMessage(text) + " is not ";
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        // Nothing goes before the first name, " or " before the last and a comma before those
        // between. With two names, i = 1 is already the last, so no comma appears.
        if (i > 0)
            message += i + 1 == row.names.size() ? " or " : ", ";
        message.append(row.names[i]);
    }
    if (!row.note.empty())
        message.append(" ").append(row.note);
    return message;
}

// Both ends as they are: "from -60 to 250 (deg C)", "above 0 and at most 1".
std::string NotInRange(std::string_view text, const ColumnRow& row)
{
    std::string message = QuoteForMessage(text) + " is not ";
    if (!row.noun.empty())
        message.append(row.noun).append(" ");
    // The short "from ... to ..." is kept for ranges that include both ends. A fault time of 7
    // gives "... is not from 0.1 to 5 s, where the adiabatic formula holds", without a noun
    // because its row has none.
    if (row.low.closed && row.high.closed) {
        message += "from " + MessageNumber(row.low.value) + " to " + MessageNumber(row.high.value);
    } else {
        // Spells out which end is excluded: for a largest drop of 100 the message is "... is not a
        // percent above 0 and below 100", which tells the user why the end itself was refused.
        message += (row.low.closed ? "at least " : "above ") + MessageNumber(row.low.value) +
            (row.high.closed ? " and at most " : " and below ") + MessageNumber(row.high.value);
    }
    if (!row.unit.empty())
        message.append(" ").append(row.unit);
    if (!row.note.empty())
        message.append(", ").append(row.note);
    return message;
}

// For a power alone this gives "needs a power factor too: assuming 1 would understate the
// current". The caller puts the column's name in front, so the text starts with the verb.
std::string NeedsText(const Need& need)
{
    std::string text = "needs " + std::string(need.what) + " too";
    if (!need.why.empty())
        text.append(": ").append(need.why);
    return text;
}

std::string InstallationRefusalText(
    const sizing::InstallationRefusal& refusal, const LineTexts& texts, const LineInputs& inputs)
{
    using Reason = sizing::InstallationRefusalReason;
    // Dereferenced without a test, so this function may be called just for inputs that hold an
    // installation, that is, for a line whose installation column was given.
    const sizing::InstallationRequest& request = *inputs.installation;
    const std::string method(sizing::kMethodNames[std::size_t(request.method)]);
    const std::string insulation = inputs.insulation == sizing::Insulation::Pvc ? "PVC" : "XLPE";
    switch (refusal.input) {
    case sizing::InstallationInput::Ambient:
        return QuoteForMessage(TextOf(texts, C::Ambient)) + " is above the table: no temperature factor for " +
            insulation + " above " + MessageNumber(refusal.limit) + " deg C";
    case sizing::InstallationInput::Circuits:
        return QuoteForMessage(TextOf(texts, C::Circuits)) + " is beyond the table: no grouping factor for more than " +
            MessageNumber(refusal.limit) + " circuits";
    case sizing::InstallationInput::Arrangement:
        // For a buried method the message leaves out the text given, since the fault lies in
        // giving an arrangement at all and another one would not help. Otherwise the text is
        // quoted as one that does not fit.
        if (sizing::BuriedMethod(request.method)) {
            return "does not apply to method " + method +
                ", whose circuits lie touching in the ground (a table of its own)";
        }
        return QuoteForMessage(TextOf(texts, C::Arrangement)) + " does not fit method " + method;
    case sizing::InstallationInput::SoilResistivity:
        // Two different faults share this column: a soil value beside a method in air, where no
        // value would do, and a value beyond the limit of the table, where a smaller one would.
        if (refusal.reason == Reason::AirMethod)
            return "applies to methods D1 and D2 only, in the ground";
        return QuoteForMessage(TextOf(texts, C::SoilResistivity)) + " is above the table: no soil factor above " +
            MessageNumber(refusal.limit) + " K.m/W";
    }
    return {};
}

// The reading of the rows.

bool OnlySpaces(std::string_view text)
{
    // True for an empty text too. Just the space character counts, so a text holding a tab is not
    // taken for spaces here.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The ends in kRows are finite, so an infinite value fails one of the comparisons, and a NaN fails
// both. Example: with the range above 0 and at most 1, a power factor of 1 passes and 0 does not.
bool InRange(double value, const ColumnRow& row)
{
    const bool aboveLow = row.low.closed ? value >= row.low.value : value > row.low.value;
    const bool belowHigh = row.high.closed ? value <= row.high.value : value < row.high.value;
    return aboveLow && belowHigh;
}

// Reads one row's text into the reading, or returns the fault and leaves the reading as it was.
// Form numbers and choices are finished inside the switch; the two kinds with a range go on below
// it.
std::optional<ValueError> ReadColumn(const LineTexts& texts, const ColumnRow& row, Reading& reading)
{
    const std::string_view given = TextOf(texts, row.column);
    const std::string_view text = given.empty() ? row.start : given;
    // Neither a text nor a start text: the column is left out and the member keeps its default. A
    // required partner is the business of CheckNeed, not of this function.
    if (text.empty())
        return std::nullopt;
    switch (row.kind) {
    case Kind::FieldNumber: {
        // Kept in Extended, without rounding to double and without a range. Whether a form number
        // is above 0 is left to later steps, DeriveCurrent for the voltage of a power and the
        // refusals that RefusalError words.
        const std::optional<Extended> number = ConvertFieldText(text, kCSeparators);
        if (!number)
            return ValueError{row.column, NotANumber(text)};
        reading.inputs.numbers[std::size_t(row.number)] = *number;
        // Tells a number of the line from a start text that filled an empty column; the number
        // stored is the same kind in both cases. DeriveCurrent sets this flag as well, for the
        // current it computes.
        reading.inputs.typed[std::size_t(row.number)] = !given.empty();
        return std::nullopt;
    }
    case Kind::Choice: {
        // The match is exact: "Copper" or "copper " with a space at its end is refused.
        // CheckExclusion counts on this when it compares texts.
        const auto chosen = std::ranges::find(row.names, text);
        if (chosen == row.names.end())
            return ValueError{row.column, NotOneOf(text, row)};
        row.choose(reading, static_cast<std::size_t>(chosen - row.names.begin()));
        return std::nullopt;
    }
    case Kind::Number:
    case Kind::WholeNumber:
        break;
    }
    std::optional<Extended> number = PlainDecimal(text);
    // The field's reading is the second try, for texts that PlainDecimal does not take. It reads
    // only spaces as 0, which would pass for a reactance, whose range includes 0, so such a text
    // is kept from it and ends as not a number.
    if (!number && !OnlySpaces(text))
        number = ConvertFieldText(text, kCSeparators);
    if (!number)
        return ValueError{row.column, NotANumber(text)};
    // Rounded before the range check, so that the value checked is the very one stored. A power
    // factor of 1.00000000000000000001 becomes 1 and is accepted.
    const auto value = static_cast<double>(*number);
    // A fraction in a whole-number column gets the range message too, as the row's noun already
    // says what is wanted: 2.5 circuits "is not a whole number of circuits from 1 to 1000000".
    if (!InRange(value, row) || (row.kind == Kind::WholeNumber && std::floor(value) != value))
        return ValueError{row.column, NotInRange(text, row)};
    row.store(reading, value);
    return std::nullopt;
}

std::optional<ValueError> CheckNeed(const LineTexts& texts, const ColumnRow& row)
{
    const Need& need = row.need;
    if (!Given(texts, row.column))
        return std::nullopt;
    // Unused entries of the list are empty and count as not given. The test asks just whether the
    // other column has a text, so it can run before that column is read; a bad value there is
    // reported by its own step.
    if (std::ranges::any_of(
            need.anyOf, [&](std::optional<InputColumn> other) { return other && Given(texts, *other); }))
        return std::nullopt;
    return ValueError{row.column, NeedsText(need)};
}

std::optional<ValueError> CheckExclusion(const LineTexts& texts, const ColumnRow& row)
{
    const Exclusion& exclusion = row.exclusion;
    if (!Given(texts, row.column))
        return std::nullopt;
    // The texts are compared, not the values read. That works because the exclusion steps of a
    // group come after its values: a phases text other than "1" or "3" has been refused by now.
    const std::string_view by = TextOf(texts, *exclusion.by);
    // An empty byText excludes beside whatever text the other column has. With a byText the two
    // must be equal: conductors are refused beside phases "3" and accepted beside "1".
    if (by.empty() || (!exclusion.byText.empty() && by != exclusion.byText))
        return std::nullopt;
    return ValueError{row.column, std::string(exclusion.reason)};
}

// The way back from a refusal of the installation to the column that the message is put under. The
// last case leaves the switch so that the function ends in a return.
constexpr InputColumn ColumnOf(sizing::InstallationInput input)
{
    switch (input) {
    case sizing::InstallationInput::Ambient:
        return C::Ambient;
    case sizing::InstallationInput::Circuits:
        return C::Circuits;
    case sizing::InstallationInput::Arrangement:
        return C::Arrangement;
    case sizing::InstallationInput::SoilResistivity:
        break;
    }
    return C::SoilResistivity;
}

// A section that must be one of IEC 60228's for the material.
std::optional<ValueError> NeedNominal(
    const LineTexts& texts, InputColumn column, std::optional<double> value, Material material)
{
    if (!value)
        return std::nullopt;
    const std::optional<sizing::TakenSection> taken = sizing::TakeNominalSection(material, *value);
    // A section found but taken in another way than as Nominal is refused like one not found. The
    // material matters: the same number may be a nominal section of copper and not of aluminium.
    if (taken && taken->taking == sizing::SectionTaking::Nominal)
        return std::nullopt;
    return ValueError{column,
        QuoteForMessage(TextOf(texts, column)) + " is not a nominal section of a real " +
            (material == Material::Aluminium ? "aluminium" : "copper") + " cable (IEC 60228)"};
}

std::optional<ValueError> CloseShock(const LineTexts& texts, Reading& reading)
{
    LineInputs& inputs = reading.inputs;
    const Material material = inputs.choices.material;
    // Tested on the texts, because a section left out still has its start text in the numbers and
    // would look like a section of the line.
    if (Given(texts, C::ProtectiveConductor) && !Given(texts, C::Section)) {
        return ValueError{C::ProtectiveConductor,
            "applies to a given section only: a section choice takes the protective conductor of Table 54.2"};
    }
    if (auto bad = NeedNominal(texts, C::ProtectiveConductor, reading.shock.protectiveConductor, material))
        return bad;
    // Stands outside the test for an earthing system below, since a largest section may also come
    // with an installation method or a fault current alone.
    if (auto bad = NeedNominal(texts, C::MaxSection, inputs.maxSection, material))
        return bad;
    // The other columns that write to reading.shock need the earthing system too, directly or by
    // way of another one, as let-through energy does through the protective conductor. So nothing
    // given is lost when the copy is skipped.
    if (Given(texts, C::Earthing))
        inputs.shock = reading.shock;
    return std::nullopt;
}

// The load current of a power: P / (U x PF) on one phase, P / (sqrt(3) x U
// x PF) on three, U the supply voltage as read (line to line on three
// phases). It goes on as a typed current: a real cable's sizing takes it in
// double, the window's calculation rounded to its 32-bit current.
std::optional<ValueError> DeriveCurrent(const LineTexts& texts, Reading& reading)
{
    // Example: 11 kW at 400 V on three phases with a power factor of 0.8 gives 11000 / (1.732 x
    // 400 x 0.8), about 19.85 A. On one phase, 2.3 kW at 230 V with a power factor of 1 gives 10
    // A.
    LineInputs& inputs = reading.inputs;
    if (!Given(texts, C::Power))
        return std::nullopt;
    // The voltage has a start text, which ReadColumn has stored by now. Without this test a power
    // given alone would yield a current from a voltage that the user did not write.
    if (!Given(texts, C::Voltage))
        return ValueError{C::Power, "needs a voltage too: the current follows from it"};
    const double voltage = sizing::ReadNumber(inputs, FormNumber::Voltage);
    const auto voltageText = [&] { return QuoteForMessage(TextOf(texts, C::Voltage)); };
    // Written as a negation so that a NaN is refused as well. The message goes to the voltage
    // column, where the value to correct stands, and not to the power.
    if (!(voltage > 0.0))
        return ValueError{C::Voltage, voltageText() + " is not above 0, which a current from a power needs"};
    if (!std::isfinite(voltage))
        return ValueError{C::Voltage, voltageText() + " is too large to derive a current from a power with"};
    const double phaseFactor = inputs.phases == 3 ? std::sqrt(3.0) : 1.0;
    // The factor 1000 turns kW into W. The power factor is there and above 0: the power row's need
    // for it was checked before this group's values, and its own range excludes 0.
    const double current = reading.power * 1000.0 / (phaseFactor * voltage * inputs.powerFactor);
    // The quotient can still leave the range of a double: 1000000 kW at 1e-306 V overflows to
    // infinity, and a tiny power over a huge voltage can come out as 0.
    if (!(current > 0.0) || !std::isfinite(current))
        return ValueError{C::Power, "gives a current beyond what a line can be sized or checked with"};
    // Replaces the start text's current that the Window group stored. No current of the user's is
    // lost, because the power row's exclusion has already refused a line that gives both.
    inputs.numbers[std::size_t(FormNumber::Current)] = current;
    inputs.typed[std::size_t(FormNumber::Current)] = true;
    return std::nullopt;
}

// What a group's values make together, once they are read.
std::optional<ValueError> CloseGroup(const LineTexts& texts, Group group, Reading& reading)
{
    // Runs as the last step of its group. An optional part of the inputs is set here as a whole or
    // stays empty, and that presence is what ReadInputs looks at when it decides whether a section
    // is to be chosen.
    switch (group) {
    case Group::Window:
        break;
    case Group::Line:
        return DeriveCurrent(texts, reading);
    case Group::Installation:
        // The installation's other columns need this one, so a line without it has been refused if
        // it gave an ambient temperature, circuits, an arrangement or a soil resistivity.
        if (Given(texts, C::Installation))
            reading.inputs.installation = reading.installation;
        break;
    case Group::Protection:
        if (Given(texts, C::ProtectiveDevice))
            reading.inputs.device = reading.device;
        // Fault current and fault time need each other, so one test covers both: when the current
        // is given, the seconds have been read as well.
        if (Given(texts, C::FaultCurrent))
            reading.inputs.fault = reading.fault;
        break;
    case Group::Shock:
        return CloseShock(texts, reading);
    }
    return std::nullopt;
}

// One step of reading a line: a row's need, value or exclusion, or the close of a group.
enum class Action { Need, Value, Exclusion, Close };
struct Step {
    Action action = Action::Value;
    // An index into kRows, which a Close step does not use. The group below is the reverse: just a
    // Close step reads it, and the other steps leave it at Window whatever group they run in.
    std::size_t row = 0;
    Group group = Group::Window;
};

// The steps of a line in order: group by group, the needs met by the
// group's columns (a need by the first column it names), the group's own
// values, the exclusions by its columns, and what its values make together.
struct Plan {
    // With 37 columns and 5 groups that is 116 places, more than the plan fills. The places from
    // count on hold default steps, which would read row 0 again, so a loop over the steps has to
    // stop at count.
    std::array<Step, 3 * kInputColumnCount + kGroups.size()> steps{};  // room for every row's three and the closes
    std::size_t count = 0;

    // No bound is checked here. kPlan is built at compile time, where writing past the end of the
    // array is an error that stops the build.
    constexpr void Add(Step step) { steps[count++] = step; }
};

constexpr Plan MakePlan()
{
    Plan plan;
    for (const Group group : kGroups) {
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            // The group that counts is that of the column needed, not that of the row. Needs come
            // ahead of values, so a power of "abc" without a power factor is reported for the
            // missing power factor first.
            const std::optional<InputColumn>& needed = kRows[i].need.anyOf[0];
            if (needed && RowOf(*needed).group == group)
                plan.Add({Action::Need, i});
        }
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            if (kRows[i].group == group)
                plan.Add({Action::Value, i});
        }
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            // Again the other column decides the group. A curve beside a fuse is refused at the
            // end of Protection, where the device type is read, and so before Shock asks for the
            // earthing system that a curve needs.
            const std::optional<InputColumn>& by = kRows[i].exclusion.by;
            if (by && RowOf(*by).group == group)
                plan.Add({Action::Exclusion, i});
        }
        // Comes last in the group, because it relies on the group's values being read and on its
        // needs and exclusions having passed. The row index is a filler.
        plan.Add({Action::Close, 0, group});
    }
    return plan;
}
// Built at compile time, so the order is worked out from the table once and reading a line is a
// walk through it. A changed need, exclusion or group in a row moves its checks without further
// edits.
constexpr Plan kPlan = MakePlan();

std::optional<ValueError> Take(const Step& step, const LineTexts& texts, Reading& reading)
{
    // The row actions return from within the switch; a Close step leaves it and goes to
    // CloseGroup, the one action that takes a group instead of a row.
    switch (step.action) {
    case Action::Need:
        return CheckNeed(texts, kRows[step.row]);
    case Action::Value:
        return ReadColumn(texts, kRows[step.row], reading);
    case Action::Exclusion:
        return CheckExclusion(texts, kRows[step.row]);
    case Action::Close:
        break;
    }
    return CloseGroup(texts, step.group, reading);
}

// The sizing inputs of a line, or its first value at fault.
std::variant<LineInputs, ValueError> ReadInputs(const LineTexts& texts)
{
    Reading reading;
    // Stops at the first fault, so the order of the plan decides which one the user sees when a
    // line has several, and a later step can take the earlier ones as passed.
    for (const Step& step : std::span(kPlan.steps).first(kPlan.count)) {
        if (std::optional<ValueError> bad = Take(step, texts, reading))
            return std::move(*bad);
    }
    LineInputs& inputs = reading.inputs;
    // A section is chosen when none is given and something calls for sizing: a largest drop, an
    // installation, a fault or a shock protection. With a largest drop and a section of 2.5 the
    // given section stays; with neither, the section's start text is used.
    inputs.chooseSection =
        !Given(texts, C::Section) && (inputs.maxDrop || inputs.installation || inputs.fault || inputs.shock);
    return inputs;
}

// Why a check cannot be made from a number of the form.
ValueError RefusalError(const sizing::InputRefusal& refusal, const LineTexts& texts, const LineInputs& inputs)
{
    using Reason = sizing::InputRefusalReason;
    // Casts the form's number to the column of the same index, which holds while Length, Voltage,
    // Current and Section stand at the same places in both enums.
    const auto column = InputColumn(std::size_t(refusal.number));
    const std::string_view text = TextOf(texts, column);
    switch (refusal.reason) {
    // Leaves the switch for the message at the end, which quotes no text because there is none to
    // quote.
    case Reason::Missing:
        break;
    case Reason::NotPositive:
        return ValueError{column, QuoteForMessage(text) + " is not above 0, which sizing or checking a line needs"};
    case Reason::BeyondDouble:
        return ValueError{column, QuoteForMessage(text) + " is too large to size or check a line with"};
    case Reason::NoNominalSection: {
        const Material material = inputs.choices.material;
        std::size_t smallest = 0;
        // Walks up the table to the first section that has a resistance for this material, so that
        // the message names the material's own smallest one. The loop has no bound and relies on
        // each material having such a section.
        while (!sizing::MaximumResistanceAt20(material, smallest))
            ++smallest;
        return ValueError{column,
            QuoteForMessage(text) + " is below the smallest section of a real " +
                (material == Material::Aluminium ? "aluminium" : "copper") +
                " cable (IEC 60228: " + std::string(sizing::kNominalSections[smallest].text) + " mm2)"};
    }
    }
    return ValueError{column, "is needed to size or check a line: give the line's length, voltage and current"};
}

// Why Ia does not follow from the inputs, with the column that would give it.
ValueError DisconnectionRefusalError(const sizing::DisconnectionRefusal& refusal, const LineInputs& inputs)
{
    using Refusal = sizing::OperatingRefusal;
    // Without an operating refusal the missing piece is the electrode's resistance; this test also
    // has to come before the switch below, which dereferences the value.
    if (!refusal.operating)
        return ValueError{
            C::EarthElectrodeResistance, "is needed in TT with an RCD: the check is RA x IdN at most 50 V"};
    // The required time as the messages below print it, such as "0.4 s", or an empty text when the
    // refusal carries no time.
    const std::string time = refusal.time.seconds ? MessageNumber(*refusal.time.seconds) + " s" : "";
    switch (*refusal.operating) {
    case Refusal::NoDevice:
        break;
    case Refusal::BreakerBelowInstant:
        return ValueError{C::DisconnectionCurrent,
            "is needed: a breaker's instantaneous multiple guarantees nothing below 0.1 s, and " + time +
                " is required; give the current that disconnects in that time from the maker's curve, or use an "
                "RCD"};
    case Refusal::FuseShortTime:
        return ValueError{C::DisconnectionCurrent,
            "is needed: IEC 60269-1 gives a gG fuse's gate at 5 s only, and " + time +
                " is required; give the current that melts the fuse in that time from the maker's curve"};
    case Refusal::FuseRatingUntabled:
        // The device is dereferenced without a test, so this refusal may come just from inputs
        // that hold a protective device, whose rating the message prints.
        return ValueError{C::DisconnectionCurrent,
            "is needed: IEC 60269-1's table has no 5 s gate for a " + MessageNumber(inputs.device->rated) +
                " A gG fuse; give it from the maker's curve"};
    }
    return ValueError{C::Earthing, "needs a protective device, an RCD or the device's operating current too"};
}

}  // namespace

// Empty for a column without a start text, such as the largest drop; ReadColumn leaves such a
// column out when its text is empty.
std::string_view StartTextOf(InputColumn column)
{
    return RowOf(column).start;
}

// Reads the texts, sizes the line and turns each way it can fail into words. Faults of a value go
// back with their column, while a calculation that failed or found no section large enough has no
// single column to blame and returns as CalculationFailed.
LineOutcome CalculateLine(const LineTexts& texts)
{
    std::variant<LineInputs, ValueError> read = ReadInputs(texts);
    if (auto* bad = std::get_if<ValueError>(&read))
        return std::move(*bad);
    // Refers into the local variant, which therefore has to stay unchanged until the end: the
    // refusal messages below still read the inputs after the sizing.
    const LineInputs& inputs = std::get<LineInputs>(read);
    sizing::SizingOutcome outcome = sizing::SizeLine(inputs);
    if (auto* none = std::get_if<sizing::NoneEnough>(&outcome))
        return CalculationFailed{NoneEnoughText(*none)};
    if (auto* failed = std::get_if<CalculationFailed>(&outcome))
        return std::move(*failed);
    if (auto* refusal = std::get_if<sizing::InputRefusal>(&outcome))
        return RefusalError(*refusal, texts, inputs);
    if (auto* refusal = std::get_if<sizing::InstallationRefusal>(&outcome))
        return ValueError{ColumnOf(refusal->input), InstallationRefusalText(*refusal, texts, inputs)};
    if (auto* refusal = std::get_if<sizing::DisconnectionRefusal>(&outcome))
        return DisconnectionRefusalError(*refusal, inputs);
    // By now the results are the alternative left. If SizingOutcome gains another one, it needs
    // its own branch above, or std::get throws std::bad_variant_access here.
    return std::get<LineResults>(std::move(outcome));
}

}  // namespace wirecalc::schedule
