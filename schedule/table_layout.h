// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A schedule table's header: the columns it may name (the user's name and
// from, the input columns, and the result and error columns that
// wirecalc-cli --batch writes, which are read past so that its output can be
// sized again), where each stands, and the result columns that its input
// columns bring.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "schedule/csv_reader.h"
#include "schedule/input_error.h"
#include "schedule/line_report.h"

namespace wirecalc::schedule {

inline constexpr std::string_view kNameColumn = "name";
inline constexpr std::string_view kFromColumn = "from";
inline constexpr std::string_view kErrorColumn = "error";

// What a header cell names.
struct HeaderColumn {
    enum class Kind { Name, From, Input, Result, Error };
    Kind kind = Kind::Input;
    InputColumn input{};  // Kind::Input
    ResultField field{};  // Kind::Result
};

// Every column a header may name, each once.
inline constexpr std::size_t kHeaderColumnCount = 2 + kInputColumnCount + kResultFieldCount + 1;

// The column a header cell names: the name with the spaces around it
// trimmed, in any case. Example: HeaderColumnNamed(" Drop ") is the result drop.
std::optional<HeaderColumn> HeaderColumnNamed(std::string_view cell);

// Where the columns stand in a table, and the result columns it gets.
struct TableLayout {
    std::optional<std::size_t> nameCell;
    std::optional<std::size_t> fromCell;
    std::array<std::optional<std::size_t>, kInputColumnCount> cellOf{};
    std::size_t cellCount = 0;
    // The result columns before the error cell, in their fixed order.
    std::vector<ResultField> fields;

    bool Has(InputColumn column) const { return cellOf[static_cast<std::size_t>(column)].has_value(); }
    bool ChoosesSection() const;
};

// The layout a header names, or why it cannot be read: a CSV fault, a column
// unknown or named twice, no length, voltage and current (or power), no
// section nor a column that chooses it.
std::variant<TableLayout, InputError> ReadTableHeader(const CsvReader& reader);

// The layout of a table written with these columns: name and from first when
// asked for, then `columns` in the order of kInputColumnNames.
TableLayout WrittenLayout(bool name, bool from, std::span<const InputColumn> columns);

// How a reader keeps a table's records: rows of up to this many bytes whole.
inline constexpr std::size_t kMaxRowBytes = 65536;
// Ends the echo of a row cut at kMaxRowBytes.
inline constexpr std::string_view kCutMark = "[cut]";

// A table without a header line.
inline constexpr std::string_view kEmptyTableText =
    "the table is empty; its first line must be the header naming the columns, such as "
    "length,voltage,current,section";

// The words for a record's CSV fault.
std::string CsvFaultText(CsvFault fault);

// The cells of a malformed record as the user needs them to find and mend
// its line, one for each of the layout's cells: cells of a record with a
// quote fault as they were written, the cells from the last column on joined
// as written into that column, and a cut record marked where it was cut.
std::vector<std::string> EchoCells(const CsvReader& reader, std::size_t cellCount);

}  // namespace wirecalc::schedule
