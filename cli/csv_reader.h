#pragma once
// Splits CSV text into records as RFC 4180 writes them (quoted cells, doubled
// quotes, line breaks inside quotes), accepting LF, CRLF and lone CR line
// ends. The text arrives in blocks of any size; memory stays bounded by the
// longest record kept, however long the input or its lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wirecalc::cli {

enum class CsvFault {
    None,
    StrayQuote,     // a quote inside an unquoted cell, or text after a closing quote
    UnclosedQuote,  // the input ends inside a quoted cell
    TooLong,        // the record is longer than the reader keeps; its cells are dropped
};

struct CsvRecord {
    std::size_t cellCount = 0;  // every cell of the record, also those not kept
    std::uint64_t line = 0;     // the input line on which the record starts, from 1
    CsvFault fault = CsvFault::None;
};

class CsvReader {
public:
    // Keeps the first maxCells cells of each record, and none of a record
    // longer than maxRecordBytes.
    CsvReader(std::size_t maxCells, std::size_t maxRecordBytes);

    // Consumes the front of input until a record is complete and returns
    // true, or returns false when input is used up first. Blank lines make
    // no record. Example: with input "a,\"b,c\"\r\nd", returns true with the
    // cells "a" and "b,c", and leaves "d" in input.
    bool Next(std::string_view& input);

    // Ends the input; true when that completes a last record (one without a
    // line break, or one left inside a quoted cell).
    bool Finish();

    const CsvRecord& Record() const { return record_; }
    // Cell i (i < Record().cellCount) as read; empty when it was not kept.
    std::string_view Cell(std::size_t i) const;

private:
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted };

    void StartRecord();
    // Counts consumedBytes towards the record's length and keeps `kept` in the current cell.
    void Add(std::size_t consumedBytes, std::string_view kept);
    void MarkStrayQuote();
    void EndCell();
    bool EndRecord();
    void CountLineBreaks(std::string_view consumed);

    std::size_t maxRecordBytes_;
    std::vector<std::string> cells_;
    CsvRecord record_;
    State state_ = State::CellStart;
    std::size_t recordBytes_ = 0;
    std::size_t cellIndex_ = 0;
    bool recordDone_ = false;  // Record() holds a finished record; the next call starts anew
    std::uint64_t line_ = 1;
    bool afterCarriageReturn_ = false;
};

}  // namespace wirecalc::cli
