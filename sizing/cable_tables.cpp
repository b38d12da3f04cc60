// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/cable_tables.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "sizing/embedded_tables.h"

namespace wirecalc::sizing {
namespace {

// The tables' CSV: plain cells, the last one possibly quoted (a note). A
// table that does not read is a build fault, which the table test shows.
std::vector<std::vector<std::string_view>> Records(std::string_view csv)
{
    // The cells are views into csv, not copies, so the text must outlive the records and the table
    // rows that keep such views.
    std::vector<std::vector<std::string_view>> records;
    bool header = true;
    while (!csv.empty()) {
        const std::size_t end = csv.find('\n');
        std::string_view line = csv.substr(0, end);
        // Without a final line break the rest is dropped whole; npos + 1 would wrap to 0 and the
        // loop would never end.
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        // With CRLF line ends the carriage return would otherwise stay in the last cell and break
        // its number or name.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The exchange is true for the first line alone. It stands before the test for an empty
        // line so that the flag falls in either case.
        if (std::exchange(header, false) || line.empty())
            continue;
        std::vector<std::string_view> cells;
        while (true) {
            // A quoted cell runs to the last quote of the line and ends the record, so its commas
            // are kept: "a, b" gives the one cell a, b.
            if (line.starts_with('"')) {
                cells.push_back(line.substr(1, line.rfind('"') - 1));
                break;
            }
            const std::size_t comma = line.find(',');
            cells.push_back(line.substr(0, comma));
            // The test comes after the push, so a line ending in a comma still gets its last,
            // empty cell; OptionalNumber relies on that.
            if (comma == std::string_view::npos)
                break;
            line.remove_prefix(comma + 1);
        }
        records.push_back(std::move(cells));
    }
    return records;
}

// Being noreturn, it lets the readers below go on without a fallback value.
[[noreturn]] void Unreadable(std::string_view cell)
{
    throw std::logic_error("the embedded cable tables hold an unreadable cell '" + std::string(cell) + "'");
}

// The whole cell must be consumed: 1.5 reads, while 1.5x, a leading space or an empty cell throws.
// The decimal point does not depend on the locale.
double Number(std::string_view cell)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size())
        Unreadable(cell);
    return value;
}

// The position in names becomes the enumerator's value, so both must keep the same order: "B1" is
// found at 2, which is Method::B1. A name not in the list throws.
template<typename Enum, std::size_t N> Enum Named(const std::array<std::string_view, N>& names, std::string_view cell)
{
    const auto found = std::find(names.begin(), names.end(), cell);
    if (found == names.end())
        Unreadable(cell);
    return Enum(found - names.begin());
}

// Relies on Material numbering copper 0 and aluminium 1.
Material MaterialNamed(std::string_view cell)
{
    return Named<Material>(std::array<std::string_view, 2>{"copper", "aluminium"}, cell);
}

// Splits at single spaces: "A1 B2" gives two methods and an empty cell none. Two spaces in a row
// produce an empty name, which throws.
std::vector<Method> MethodList(std::string_view cell)
{
    std::vector<Method> methods;
    while (!cell.empty()) {
        const std::size_t space = cell.find(' ');
        methods.push_back(Named<Method>(kMethodNames, cell.substr(0, space)));
        cell.remove_prefix(space == std::string_view::npos ? cell.size() : space + 1);
    }
    return methods;
}

// Only an empty cell means no value; a malformed one still throws instead of passing for none.
std::optional<double> OptionalNumber(std::string_view cell)
{
    if (cell.empty())
        return std::nullopt;
    return Number(cell);
}

// The names follow the order of Supply's enumerators.
Supply SupplyNamed(std::string_view cell)
{
    return Named<Supply>(std::array<std::string_view, 3>{"ac", "dc", "any"}, cell);
}

// "S", "S/2" or a section in mm².
ProtectiveMinimumRow ProtectiveMinimum(double above, std::optional<double> upTo, std::string_view cell)
{
    // Each form becomes lineFraction × S + fixedSection: for S = 50, "S/2" gives 0.5 × 50 + 0 =
    // 25, while a cell of 16 gives 0 × 50 + 16 = 16.
    if (cell == "S")
        return {above, upTo, 1.0, 0.0};
    if (cell == "S/2")
        return {above, upTo, 0.5, 0.0};
    return {above, upTo, 0.0, Number(cell)};
}

// Must run before a row's cells are indexed, which is unchecked. Extra cells pass, and a short row
// is reported by its first cell.
void NeedCells(const std::vector<std::string_view>& cells, std::size_t count)
{
    if (cells.size() < count)
        Unreadable(cells.empty() ? std::string_view() : cells.front());
}

// The rows are filled by position, so a change in a struct's member order or a file's column order
// must be matched here. The first unreadable cell throws and no table is returned.
CableTables ReadTables()
{
    CableTables tables;
    for (const auto& cells : Records(kCurrentCapacityCsv)) {
        NeedCells(cells, 6);
        tables.capacities.push_back(
            {MaterialNamed(cells[0]), Named<Insulation>(kInsulationNames, cells[1]), static_cast<int>(Number(cells[2])),
                Named<Method>(kMethodNames, cells[3]), Number(cells[4]), Number(cells[5])});
    }
    for (const auto& cells : Records(kTemperatureFactorsCsv)) {
        NeedCells(cells, 4);
        // The row keeps only whether the cell is "ground", so a misspelt word would otherwise
        // count as air.
        if (cells[0] != "air" && cells[0] != "ground")
            Unreadable(cells[0]);
        tables.temperatureFactors.push_back(
            {cells[0] == "ground", Named<Insulation>(kInsulationNames, cells[1]), Number(cells[2]), Number(cells[3])});
    }
    for (const auto& cells : Records(kGroupingFactorsCsv)) {
        NeedCells(cells, 5);
        tables.groupingFactors.push_back({Named<Arrangement>(kArrangementNames, cells[0]), MethodList(cells[1]),
            static_cast<int>(Number(cells[2])), Number(cells[3]), cells[4]});
    }
    for (const auto& cells : Records(kSoilFactorsCsv)) {
        NeedCells(cells, 3);
        tables.soilFactors.push_back({Named<Method>(kMethodNames, cells[0]), Number(cells[1]), Number(cells[2])});
    }
    for (const auto& cells : Records(kConductorResistanceCsv)) {
        NeedCells(cells, 4);
        tables.conductorResistances.push_back(
            {MaterialNamed(cells[0]), static_cast<int>(Number(cells[1])), Number(cells[2]), Number(cells[3])});
    }
    for (const auto& cells : Records(kDisconnectionTimesCsv)) {
        NeedCells(cells, 6);
        // Likewise, a misspelt "final" would otherwise count as a distribution circuit.
        if (cells[1] != "final" && cells[1] != "distribution_or_other")
            Unreadable(cells[1]);
        tables.disconnectionTimes.push_back({Named<Earthing>(kEarthingNames, cells[0]), cells[1] == "final",
            Number(cells[2]), OptionalNumber(cells[3]), SupplyNamed(cells[4]), OptionalNumber(cells[5])});
    }
    for (const auto& cells : Records(kBreakerInstantaneousCsv)) {
        NeedCells(cells, 4);
        tables.breakerMultiples.push_back({cells[0], cells[1], Number(cells[2]), Number(cells[3])});
    }
    for (const auto& cells : Records(kFuseGatesCsv)) {
        NeedCells(cells, 6);
        tables.fuseGates.push_back(
            {Number(cells[0]), Number(cells[1]), Number(cells[2]), Number(cells[3]), Number(cells[4]), cells[5]});
    }
    for (const auto& cells : Records(kProtectiveMinimumCsv)) {
        NeedCells(cells, 3);
        tables.protectiveMinimums.push_back(ProtectiveMinimum(Number(cells[0]), OptionalNumber(cells[1]), cells[2]));
    }
    for (const auto& cells : Records(kProtectiveFactorsCsv)) {
        // Six of the columns are kept; the highest index used, 11, sets the count needed.
        NeedCells(cells, 12);
        tables.protectiveFactors.push_back({cells[0], cells[4], cells[5], cells[8], Number(cells[9]), cells[11]});
    }
    return tables;
}

}  // namespace

// The static is built on the first call, once even when threads race for it, and later calls
// return the same object. If reading throws, the next call tries again.
const CableTables& Tables()
{
    static const CableTables tables = ReadTables();
    return tables;
}

}  // namespace wirecalc::sizing
