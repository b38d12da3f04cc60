// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a table's front says it is to be read: its encoding, the first line
// "sep=;" that Excel honours, and which character separates its cells (a
// comma as RFC 4180 has it, the ";" that spreadsheets write in locales with
// a decimal comma, or a tab), told by the header's column names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "schedule/input_error.h"

namespace wirecalc::schedule {

// What spreadsheet programs put before UTF-8 text, and read it by.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The column a header cell names: the name with the spaces around it
// trimmed, in any case. Example: ColumnNamed(" Max_Drop ") == MaxDrop.
std::optional<InputColumn> ColumnNamed(std::string_view cell);

// The front of a table up to its header line.
struct TableStart {
    // The bytes before the header line: a UTF-8 byte order mark, lines of
    // only spaces and tabs, a sep= line.
    std::size_t headerOffset = 0;
    std::uint64_t headerLine = 1;  // the header's line number, from 1
    // The delimiter a first line such as "sep=;" names.
    std::optional<char> sepDelimiter;
    bool byteOrderMark = false;  // the table starts with UTF-8's
};

// True when `tableStart`, the front of a table, holds its header line up to
// its line break, enough for ReadTableStart and HeaderDelimiter, or enough
// to refuse the table.
bool HoldsHeaderLine(std::string_view tableStart);

// Where the header starts, or why the table cannot be read, and on which
// line: UTF-16 text (a UTF-16 byte order mark, NUL bytes in the first line
// that is not blank), a sep= line naming another delimiter.
// Example: ReadTableStart("\xEF\xBB\xBFsep=;\r\nlength;...") starts the header
// at byte 10, on line 2, with ';'.
std::variant<TableStart, TableRefusal> ReadTableStart(std::string_view tableStart);

// The delimiter of the header line that `header` starts with: the one of
// ",", ";" and tab whose split gives only known column names (those of
// HeaderColumnNamed); when none
// does, the one whose split gives the most (then the most cells), so that
// the cell at fault is named; "," on a tie.
// Example: HeaderDelimiter("length;voltage;current;section,\r\n") == ';'.
char HeaderDelimiter(std::string_view header);

// The delimiter an option value names: ",", ";" or "tab"; empty for another.
std::optional<char> DelimiterNamed(std::string_view name);

}  // namespace wirecalc::schedule
