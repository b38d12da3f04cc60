// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule table's columns, left to right: the user's references (name,
// from), the input columns in the batch's order, the result columns as the
// batch writes them without --exact, then the error.
#include <optional>
#include <string_view>

#include "schedule/input_columns.h"
#include "schedule/line_report.h"

namespace wirecalc::ui::sizing {

enum class ColumnKind { Name, From, Input, Result, Error };

inline constexpr int kNameColumn = 0;
inline constexpr int kFromColumn = 1;
inline constexpr int kFirstInputColumn = 2;
inline constexpr int kFirstResultColumn = kFirstInputColumn + static_cast<int>(schedule::kInputColumnCount);
// The exact fields, the last three, belong to --exact only.
inline constexpr int kResultColumnCount = static_cast<int>(schedule::kResultFieldCount) - 3;
inline constexpr int kErrorColumn = kFirstResultColumn + kResultColumnCount;
inline constexpr int kColumnCount = kErrorColumn + 1;

constexpr ColumnKind KindOfColumn(int column)
{
    if (column == kNameColumn)
        return ColumnKind::Name;
    if (column == kFromColumn)
        return ColumnKind::From;
    if (column < kFirstResultColumn)
        return ColumnKind::Input;
    if (column < kErrorColumn)
        return ColumnKind::Result;
    return ColumnKind::Error;
}

constexpr int ColumnOf(schedule::InputColumn input)
{
    return kFirstInputColumn + static_cast<int>(input);
}
constexpr int ColumnOf(schedule::ResultField field)
{
    return kFirstResultColumn + static_cast<int>(field);
}
// For an input or a result column only.
constexpr schedule::InputColumn InputAt(int column)
{
    return static_cast<schedule::InputColumn>(column - kFirstInputColumn);
}
constexpr schedule::ResultField ResultAt(int column)
{
    return static_cast<schedule::ResultField>(column - kFirstResultColumn);
}

// The column's name as the batch's header writes it ("max_drop", "error").
std::string_view ColumnName(int column);

}  // namespace wirecalc::ui::sizing
