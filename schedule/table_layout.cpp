// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/table_layout.h"

#include <algorithm>

#include "schedule/csv_delimiter.h"
#include "schedule/quoted_text.h"

namespace wirecalc::schedule {
namespace {

using Kind = HeaderColumn::Kind;

// Any one of these columns gives something to choose a section by, so the header may then do
// without a section column and the table gains the chosen section's columns. Only the header
// counts here: a column whose cells are all empty still answers true, which is why AppendSized
// checks each row again.
bool ChoosesSectionWith(const TableLayout& l)
{
    return l.Has(InputColumn::MaxDrop) || l.Has(InputColumn::Installation) || l.Has(InputColumn::FaultCurrent) ||
        l.Has(InputColumn::Earthing);
}

// Narrower than ChoosesSectionWith: max_drop alone does not bring the conductor temperature or the
// resistance at 20 degrees. A temperature column brings the first of these but not the second.
bool RealCable(const TableLayout& l)
{
    return l.Has(InputColumn::Installation) || l.Has(InputColumn::FaultCurrent) || l.Has(InputColumn::Earthing);
}

// A result column and the input columns that bring it, in the output's order.
struct FieldRule {
    ResultField field;
    // A plain function pointer, to which the captureless lambdas below convert, so that the whole
    // table can be constexpr.
    bool (*shown)(const TableLayout&);
};
// The order here is the order of the result cells, as AddFields copies it. The size must equal the
// number of rules: a larger one would leave entries with a null `shown` for AddFields to call.
// Example: the input columns length, voltage, power and section bring LoadCurrent, Resistance,
// Drop, LoadVoltage, DropPercent and PowerLoss.
constexpr std::array<FieldRule, 30> kFieldRules = {{
    {ResultField::LoadCurrent, [](const TableLayout& l) { return l.Has(InputColumn::Power); }},
    {ResultField::ChosenSection, ChoosesSectionWith},
    {ResultField::ChosenDiameter, ChoosesSectionWith},
    {ResultField::LimitedBy, ChoosesSectionWith},
    {ResultField::CapacityRule, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::TableCapacity, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::AmbientFactor, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::GroupingFactor, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::SoilFactor, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::Capacity, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::CapacityUse, [](const TableLayout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::DeviceI2, [](const TableLayout& l) { return l.Has(InputColumn::ProtectiveDevice); }},
    {ResultField::ShortCircuitMinimum, [](const TableLayout& l) { return l.Has(InputColumn::FaultCurrent); }},
    {ResultField::K, [](const TableLayout& l) { return l.Has(InputColumn::FaultCurrent); }},
    {ResultField::Resistance, [](const TableLayout&) { return true; }},
    {ResultField::Drop, [](const TableLayout&) { return true; }},
    {ResultField::LoadVoltage, [](const TableLayout&) { return true; }},
    {ResultField::DropPercent, [](const TableLayout&) { return true; }},
    {ResultField::PowerLoss, [](const TableLayout&) { return true; }},
    {ResultField::ConductorTemperature,
        [](const TableLayout& l) { return l.Has(InputColumn::Temperature) || RealCable(l); }},
    {ResultField::Resistance20C, RealCable},
    {ResultField::NotChecked, ChoosesSectionWith},
    {ResultField::ChosenParallel, [](const TableLayout& l) { return l.Has(InputColumn::MaxParallel); }},
    {ResultField::PeSection, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::LoopImpedance, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::MaxLoopImpedance, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::OperatingCurrent, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::RequiredTime, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::MaxLength, [](const TableLayout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::TouchVoltage,
        [](const TableLayout& l) { return l.Has(InputColumn::Earthing) && l.Has(InputColumn::Rcd); }},
}};

// Appends without clearing, so it must run once for a layout, and only after cellOf is filled,
// since the rules look there.
void AddFields(TableLayout& layout)
{
    for (const FieldRule& rule : kFieldRules) {
        if (rule.shown(layout))
            layout.fields.push_back(rule.field);
    }
}

std::string_view InputName(InputColumn column)
{
    // The enum's value is the index, so InputColumn and kInputColumnNames must keep the same
    // order.
    return kInputColumnNames[static_cast<std::size_t>(column)];
}

// The columns a user writes; the result columns are left out, being the tool's.
const std::string& KnownColumns()
{
    // Joined once, at the first call, and returned by reference from then on.
    static const std::string known = [] {
        std::string joined = std::string(kNameColumn) + ',' + std::string(kFromColumn);
        for (const std::string_view name : kInputColumnNames)
            joined.append(",").append(name);
        return joined;
    }();
    return known;
}

std::string ColumnText(const HeaderColumn& column)
{
    switch (column.kind) {
    case Kind::Name:
        return std::string(kNameColumn);
    case Kind::From:
        return std::string(kFromColumn);
    case Kind::Input:
        return std::string(InputName(column.input));
    case Kind::Result:
        return std::string(kResultFieldNames[static_cast<std::size_t>(column.field)]);
    case Kind::Error:
        // Leaves the switch for the return below, so every path gives a value. With no default
        // case, a compiler can warn of a Kind added but not handled.
        break;
    }
    return std::string(kErrorColumn);
}

// Where each column named so far stands, by the kinds' and columns' order.
constexpr std::size_t SlotOf(const HeaderColumn& column)
{
    // The slots run name 0, from 1, then the input columns, then the result columns, then error in
    // the last, so no two columns share one. Example: the input column of value 3 has slot 5. A
    // new Kind needs a slot here and room in kHeaderColumnCount.
    switch (column.kind) {
    case Kind::Name:
        return 0;
    case Kind::From:
        return 1;
    case Kind::Input:
        return 2 + static_cast<std::size_t>(column.input);
    case Kind::Result:
        return 2 + kInputColumnCount + static_cast<std::size_t>(column.field);
    case Kind::Error:
        break;
    }
    return kHeaderColumnCount - 1;
}

}  // namespace

std::optional<HeaderColumn> HeaderColumnNamed(std::string_view cell)
{
    // The input columns have their own lookup, given the cell as read; the trimming and lowering
    // below serve the other kinds.
    if (const std::optional<InputColumn> input = ColumnNamed(cell))
        return HeaderColumn{Kind::Input, *input};
    const std::size_t first = cell.find_first_not_of(' ');
    // An empty cell or one of spaces only names nothing. Without this return, substr would throw
    // on npos.
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " Drop " the first other character is at 1 and the last at 4, so the length is 4 + 1 - 1
    // = 4.
    std::string name(cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
    // Lowers ASCII letters only, so the result does not depend on the process's locale and other
    // bytes stay as they are.
    std::ranges::transform(
        name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (name == kNameColumn)
        return HeaderColumn{Kind::Name};
    if (name == kFromColumn)
        return HeaderColumn{Kind::From};
    if (name == kErrorColumn)
        return HeaderColumn{Kind::Error};
    // The position found is the ResultField's value. The exact columns' names are in this array
    // too, so a table written with them can be read again.
    const auto field = std::ranges::find(kResultFieldNames, name);
    if (field != kResultFieldNames.end())
        return HeaderColumn{Kind::Result, {}, ResultField(field - kResultFieldNames.begin())};
    return std::nullopt;
}

bool TableLayout::ChoosesSection() const
{
    return ChoosesSectionWith(*this);
}

std::variant<TableLayout, InputError> ReadTableHeader(const CsvReader& reader)
{
    const CsvRecord& record = reader.Record();
    if (record.fault != CsvFault::None)
        return InputError{"the header is not valid CSV: " + CsvFaultText(record.fault)};
    // More cells than there are columns must hold a repeated or unknown one; the count says more
    // than the first such cell would.
    if (record.cellCount > kHeaderColumnCount) {
        return InputError{"the header has " + std::to_string(record.cellCount) + " cells, more than the " +
            std::to_string(kHeaderColumnCount) + " columns a table can name"};
    }
    TableLayout layout;
    // Counts result and error cells too, though the layout keeps no place for them: a data row
    // must have as many cells as the header.
    layout.cellCount = record.cellCount;
    std::array<bool, kHeaderColumnCount> named{};
    for (std::size_t cell = 0; cell < record.cellCount; ++cell) {
        const std::optional<HeaderColumn> column = HeaderColumnNamed(reader.Cell(cell));
        if (!column) {
            // The cell is the file's own text, so it is quoted and cut before it goes into a
            // message.
            return InputError{"unknown column " + QuoteForMessage(reader.Cell(cell)) + "; the known columns are " +
                KnownColumns() + " (and the result columns that wirecalc-cli --batch writes)"};
        }
        // A reference into the array, so setting it below marks the slot for the cells that
        // follow.
        bool& seen = named[SlotOf(*column)];
        if (seen)
            return InputError{"the column " + ColumnText(*column) + " is named twice"};
        seen = true;
        switch (column->kind) {
        case Kind::Name:
            layout.nameCell = cell;
            break;
        case Kind::From:
            layout.fromCell = cell;
            break;
        case Kind::Input:
            layout.cellOf[static_cast<std::size_t>(column->input)] = cell;
            break;
        case Kind::Result:
        case Kind::Error:
            break;  // the results of an earlier run, sized anew
        }
    }
    for (const InputColumn required : {InputColumn::Length, InputColumn::Voltage}) {
        if (!layout.Has(required))
            return InputError{"the header has no column " + std::string(InputName(required))};
    }
    if (!layout.Has(InputColumn::Current) && !layout.Has(InputColumn::Power))
        return InputError{"the header has no column current (nor power, to derive it)"};
    // This looks at the columns only; whether a row has a text in one of them is for AppendSized
    // to find.
    if (!layout.Has(InputColumn::Section) && !layout.ChoosesSection())
        return InputError{
            "the header has no column section (nor max_drop, installation or fault_current, to choose it)"};
    AddFields(layout);
    return layout;
}

// Places only name, from and input cells, so cellCount leaves out the result and error cells,
// which a layout read from a header counts. It makes none of ReadTableHeader's checks for required
// columns. Example: name, no from and two columns give name cell 0, the columns cells 1 and 2, and
// a cellCount of 3.
TableLayout WrittenLayout(bool name, bool from, std::span<const InputColumn> columns)
{
    TableLayout layout;
    if (name)
        layout.nameCell = layout.cellCount++;
    if (from)
        layout.fromCell = layout.cellCount++;
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (std::ranges::find(columns, InputColumn(i)) != columns.end())
            layout.cellOf[i] = layout.cellCount++;
    }
    AddFields(layout);
    return layout;
}

std::string CsvFaultText(CsvFault fault)
{
    switch (fault) {
    case CsvFault::StrayQuote:
        return "a quote stands inside an unquoted cell or after a closing quote";
    case CsvFault::UnclosedQuote:
        return "a quoted cell is not closed before the end of the line";
    case CsvFault::TooLong:
        return "the row is longer than " + std::to_string(kMaxRowBytes) + " bytes and is cut at " +
            std::string(kCutMark);
    // No fault has no words: the result is empty.
    case CsvFault::None:
        break;
    }
    return {};
}

std::vector<std::string> EchoCells(const CsvReader& reader, std::size_t cellCount)
{
    const CsvRecord& record = reader.Record();
    // With a CSV fault the quoting itself is in doubt, so the user gets the raw text to mend. When
    // only the number of cells is wrong, the cells were parsed properly and are echoed by value.
    const bool asWritten = record.fault != CsvFault::None;
    std::vector<std::string> echo(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        // Extra cells go into the last column, so nothing is lost and the row keeps its width.
        // Example: a,b,c,d under three columns gives "a", "b" and "c,d".
        if (i + 1 == cellCount && record.cellCount > cellCount) {
            echo[i] = reader.WrittenCellsFrom(i);
        } else {
            echo[i] = asWritten ? reader.WrittenCell(i) : reader.Cell(i);
        }
    }
    if (record.fault == CsvFault::TooLong && cellCount > 0) {
        // The mark goes on the last cell with any text, as that is where the row broke off: "a",
        // "b", "" becomes "a", "b[cut]", "". When all are empty, the first cell gets it.
        std::size_t cut = 0;
        for (std::size_t i = 0; i < cellCount; ++i) {
            if (!echo[i].empty())
                cut = i;
        }
        echo[cut].append(kCutMark);
    }
    return echo;
}

}  // namespace wirecalc::schedule
