// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits CSV text into records as RFC 4180 writes them (quoted cells, doubled
// quotes; cells separated by a comma there, or by the ";" or tab that
// spreadsheets also write), accepting LF, CRLF and lone CR line ends. Every line is one record:
// no cell of a wirecalc table holds a line break, so a quoted cell still open
// at the line end makes a malformed record instead of swallowing the lines
// after it. Besides each cell's text, the reader keeps the record's bytes as
// they were, so that a malformed record can be shown as written. The text
// arrives in blocks of any size; memory stays bounded by the longest record
// kept, however long the input or its lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wirecalc::schedule {

enum class CsvFault {
    None,
    StrayQuote,     // a quote inside an unquoted cell, or text after a closing quote
    UnclosedQuote,  // the line ends inside a quoted cell
    TooLong,        // the record is longer than the reader keeps; what is kept is its front
};

struct CsvRecord {
    std::size_t cellCount = 0;  // every cell of the record, also those not kept
    std::uint64_t line = 0;     // the input line on which the record starts, from 1
    CsvFault fault = CsvFault::None;
};

class CsvReader {
public:
    // Keeps the first maxCells cells of each record, and of a record longer
    // than maxRecordBytes only what its first maxRecordBytes bytes hold.
    // Cells are separated by `delimiter`. The input's first line is
    // firstLine (a table's lines before it were read elsewhere).
    CsvReader(std::size_t maxCells, std::size_t maxRecordBytes, char delimiter, std::uint64_t firstLine = 1);

    // Consumes the front of input until a record is complete and returns
    // true, or returns false when input is used up first. Blank lines, also
    // those of only spaces (and tabs, where they do not separate cells), make
    // no record.
    // Example: with input "a,\"b,c\"\r\nd", returns true with the
    // cells "a" and "b,c" (written "a" and "\"b,c\""), and leaves "d" in input.
    bool Next(std::string_view& input);

    // Ends the input; true when that completes a last record (one without a
    // line break).
    bool Finish();

    const CsvRecord& Record() const { return record_; }
    // Cell i (i < Record().cellCount) as read; empty when it was not kept.
    std::string_view Cell(std::size_t i) const;
    // Cell i as written in the input, quotes included; empty when not kept.
    std::string_view WrittenCell(std::size_t i) const;
    // Cells i and after as written, with the delimiters between them.
    std::string_view WrittenCellsFrom(std::size_t i) const;

private:
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted };

    void StartRecord();
    // Counts consumed towards the record, keeps it as written and keeps
    // `kept` in the current cell.
    void Add(std::string_view consumed, std::string_view kept);
    void MarkFault(CsvFault fault);
    void EndCell();
    bool EndRecord();
    void CountLineBreaks(std::string_view consumed);

    std::size_t maxRecordBytes_;
    char delimiter_;
    std::vector<std::string> cells_;
    std::string written_;                  // the record's bytes, up to maxRecordBytes_
    std::vector<std::size_t> cellStarts_;  // where kept cell i (and, last, the rest) starts in written_
    std::vector<std::size_t> cellEnds_;    // where kept cell i ends in written_
    CsvRecord record_;
    State state_ = State::CellStart;
    std::size_t recordBytes_ = 0;
    std::size_t cellIndex_ = 0;
    bool recordDone_ = false;  // Record() holds a finished record; the next call starts anew
    std::uint64_t line_;
    bool afterCarriageReturn_ = false;
};

}  // namespace wirecalc::schedule
