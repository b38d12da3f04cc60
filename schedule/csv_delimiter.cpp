// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/csv_delimiter.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "schedule/csv_reader.h"
#include "schedule/quoted_text.h"
#include "schedule/table_layout.h"

namespace wirecalc::schedule {
namespace {

// Works out from a table's first bytes how the rest is to be read. ReadFront walks the leading
// lines to the header and ends in a position or a refusal; HoldsHeaderLine and ReadTableStart each
// ask one thing of that walk. Nothing is kept between calls, so a caller can repeat them on a
// longer front. HeaderDelimiter then takes the header itself and splits it with a CsvReader for
// each delimiter in turn.
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kSaveAsUtf8 = "save the table as UTF-8 (in Excel: CSV UTF-8)";
constexpr std::string_view kSepLineStart = "sep=";
// The order matters to HeaderDelimiter: the first is its default, and an earlier one wins a tie.
constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
// Far above the longest header of known names; what is longer names none.
constexpr std::size_t kMaxHeaderBytes = 4096;

// A line of a text: its bytes, and where the next one starts after its line
// break (CR, LF or CRLF); npos when the text holds no line break after it.
struct Line {
    std::string_view text;
    std::size_t next = std::string_view::npos;
};

Line LineAt(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find_first_of(kLineBreaks, start);
    if (end == std::string_view::npos)
        return {text.substr(start)};
    // A CR that is the last byte so far counts as a break by itself. Once more text brings its LF,
    // the next walk starts from the front again and takes the two as one.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {text.substr(start, end - start), end + (crlf ? 2 : 1)};
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// std::tolower would depend on the locale and is undefined for negative char values; here bytes
// outside A to Z pass unchanged.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` equal to `lower`, a lower-case ASCII text, in any case.
bool EqualsInAnyCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() &&
        std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return AsciiLower(a) == b; });
}

// What the front of a table says, and whether more text could change it.
struct Front {
    TableStart start;
    std::optional<TableRefusal> error;
    bool settled = false;  // the header line is whole, or the table is refused for good
};

Front ReadFront(std::string_view text)
{
    Front front;
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        front.error = TableRefusal{1, "the table is UTF-16 text; " + std::string(kSaveAsUtf8)};
        front.settled = true;
        return front;
    }
    front.start.byteOrderMark = text.starts_with(kUtf8ByteOrderMark);
    std::size_t at = front.start.byteOrderMark ? kUtf8ByteOrderMark.size() : 0;
    std::uint64_t lineNumber = 1;
    for (;;) {
        const Line line = LineAt(text, at);
        const bool whole = line.next != std::string_view::npos;
        // Tested before the line is taken as blank, sep= or header. More text cannot remove a NUL,
        // so the refusal is settled even on half a line.
        if (line.text.find('\0') != std::string_view::npos) {
            front.error = TableRefusal{lineNumber, "NUL bytes, as in UTF-16 text; " + std::string(kSaveAsUtf8)};
            front.settled = true;
            return front;
        }
        if (IsBlank(line.text)) {
            if (!whole) {
                // Blank so far: nothing of it is a header's.
                front.start.headerOffset = text.size();
                front.start.headerLine = lineNumber;
                return front;
            }
        } else if (!front.start.sepDelimiter &&
            EqualsInAnyCase(line.text.substr(0, kSepLineStart.size()), kSepLineStart)) {
            const std::string_view named = line.text.substr(kSepLineStart.size());
            // Exactly one delimiter must follow: "sep=" and "sep=;;" are both refused.
            if (named.size() != 1 || std::find(kDelimiters.begin(), kDelimiters.end(), named[0]) == kDelimiters.end()) {
                front.error = TableRefusal{
                    lineNumber, QuoteForMessage(line.text) + " names a delimiter other than ',', ';' and tab"};
                // A front cut off at "sep=" may still grow into "sep=;", so the refusal is final
                // only once the line is whole.
                front.settled = whole;
                return front;
            }
            // Once this is set, a second sep= line is taken as the header.
            front.start.sepDelimiter = named[0];
            if (!whole) {
                front.start.headerOffset = text.size();
                front.start.headerLine = lineNumber;
                return front;
            }
        } else {
            front.start.headerOffset = at;
            front.start.headerLine = lineNumber;
            front.settled = whole;
            return front;
        }
        // Reached only for a whole line, since each branch above returns on one without a break;
        // next is therefore never npos here.
        at = line.next;
        ++lineNumber;
    }
}

}  // namespace

std::optional<InputColumn> ColumnNamed(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " Max_Drop " first is 1 and the last other character is at 8, so 8 + 1 - 1 = 8
    // characters remain. Only spaces are trimmed; a tab stays part of the name.
    const std::string_view name = cell.substr(first, cell.find_last_not_of(' ') + 1 - first);
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (EqualsInAnyCase(name, kInputColumnNames[i]))
            return InputColumn(i);
    }
    return std::nullopt;
}

// Stays false for a header that ends with the text and has no line break, so a caller must also
// stop when its input ends. ReadTableStart still finds such a header.
bool HoldsHeaderLine(std::string_view tableStart)
{
    return ReadFront(tableStart).settled;
}

std::variant<TableStart, TableRefusal> ReadTableStart(std::string_view tableStart)
{
    // On a front that is not settled, the answer is only what the text shows so far.
    Front front = ReadFront(tableStart);
    if (front.error)
        return *std::move(front.error);
    return front.start;
}

char HeaderDelimiter(std::string_view header)
{
    char best = kDelimiters.front();
    std::size_t bestKnown = 0;
    std::size_t bestCells = 0;
    for (const char delimiter : kDelimiters) {
        CsvReader reader(kHeaderColumnCount, kMaxHeaderBytes, delimiter);
        std::string_view rest = header;
        // Next consumes what it reads, hence the copy for each delimiter, and returns true only at
        // a line break; Finish ends a header that has none.
        if (!reader.Next(rest) && !reader.Finish())
            break;  // no header at all
        const CsvRecord& record = reader.Record();
        std::size_t known = 0;
        for (std::size_t cell = 0; cell < std::min(record.cellCount, kHeaderColumnCount); ++cell) {
            if (HeaderColumnNamed(reader.Cell(cell)))
                ++known;
        }
        // Cells past kHeaderColumnCount are counted but not looked up, so a record with more of
        // them cannot match here.
        if (record.fault == CsvFault::None && known == record.cellCount)
            return delimiter;
        // For "length;voltage;current;section," the comma gives two cells and no name, while the
        // semicolon gives four cells with three names and takes over.
        if (known > bestKnown || (known == bestKnown && record.cellCount > bestCells)) {
            best = delimiter;
            bestKnown = known;
            bestCells = record.cellCount;
        }
    }
    return best;
}

// The match is exact: "TAB" or a tab character itself gives nothing.
std::optional<char> DelimiterNamed(std::string_view name)
{
    if (name == ",")
        return ',';
    if (name == ";")
        return ';';
    if (name == "tab")
        return '\t';
    return std::nullopt;
}

}  // namespace wirecalc::schedule
