// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_columns.h"

namespace wirecalc::ui::sizing {

// Maps a table column to its header text: fixed words for the two references and the error, the
// schedule's own name tables for inputs and results. A column past the last also reads "error".
std::string_view ColumnName(int column)
{
    switch (KindOfColumn(column)) {
    case ColumnKind::Name:
        return "name";
    case ColumnKind::From:
        return "from";
    case ColumnKind::Input:
        return schedule::kInputColumnNames[static_cast<std::size_t>(InputAt(column))];
    case ColumnKind::Result:
        return schedule::kResultFieldNames[static_cast<std::size_t>(ResultAt(column))];
    case ColumnKind::Error:
        break;
    }
    return "error";
}

}  // namespace wirecalc::ui::sizing
