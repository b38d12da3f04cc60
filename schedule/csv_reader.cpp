// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/csv_reader.h"

#include <algorithm>

namespace wirecalc::schedule {

namespace {
// Length of the front of text that holds no delimiter, quote or line break.
std::size_t PlainRun(std::string_view text, char delimiter)
{
    std::size_t n = 0;
    while (n < text.size()) {
        const char c = text[n];
        if (c == delimiter || c == '"' || c == '\r' || c == '\n')
            break;
        ++n;
    }
    return n;
}
}  // namespace

CsvReader::CsvReader(std::size_t maxCells, std::size_t maxRecordBytes, char delimiter, std::uint64_t firstLine)
    : maxRecordBytes_(maxRecordBytes),
      delimiter_(delimiter),
      cells_(maxCells),
      cellStarts_(maxCells + 1),
      cellEnds_(maxCells),
      line_(firstLine)
{
    StartRecord();
}

std::string_view CsvReader::Cell(std::size_t i) const
{
    if (i >= record_.cellCount || i >= cells_.size())
        return {};
    return cells_[i];
}

std::string_view CsvReader::WrittenCell(std::size_t i) const
{
    if (i >= record_.cellCount || i >= cells_.size())
        return {};
    return std::string_view(written_).substr(cellStarts_[i], cellEnds_[i] - cellStarts_[i]);
}

std::string_view CsvReader::WrittenCellsFrom(std::size_t i) const
{
    if (i >= record_.cellCount || i > cells_.size())
        return {};
    return std::string_view(written_).substr(cellStarts_[i]);
}

void CsvReader::StartRecord()
{
    record_ = CsvRecord{0, line_, CsvFault::None};
    state_ = State::CellStart;
    recordBytes_ = 0;
    cellIndex_ = 0;
    if (!cells_.empty())
        cells_[0].clear();
    written_.clear();
    recordDone_ = false;
}

void CsvReader::Add(std::string_view consumed, std::string_view kept)
{
    const std::size_t room = maxRecordBytes_ - std::min(recordBytes_, maxRecordBytes_);
    recordBytes_ += consumed.size();
    if (consumed.size() > room) {
        MarkFault(CsvFault::TooLong);
        consumed = consumed.substr(0, room);
        // A run of text keeps what fits; a quote is kept whole or not at all.
        kept = kept.data() == consumed.data() ? kept.substr(0, room) : std::string_view{};
    }
    written_.append(consumed);
    if (cellIndex_ < cells_.size())
        cells_[cellIndex_].append(kept);
}

void CsvReader::MarkFault(CsvFault fault)
{
    // The first fault is named, but a cut record always says it was cut.
    if (record_.fault == CsvFault::None || fault == CsvFault::TooLong)
        record_.fault = fault;
}

void CsvReader::EndCell()
{
    if (cellIndex_ < cellEnds_.size())
        cellEnds_[cellIndex_] = written_.size();
    Add(std::string_view(&delimiter_, 1), {});
    ++cellIndex_;
    if (cellIndex_ < cells_.size())
        cells_[cellIndex_].clear();
    if (cellIndex_ < cellStarts_.size())
        cellStarts_[cellIndex_] = written_.size();
    state_ = State::CellStart;
}

void CsvReader::CountLineBreaks(std::string_view consumed)
{
    for (const char c : consumed) {
        if (c == '\r') {
            ++line_;
            afterCarriageReturn_ = true;
        } else {
            if (c == '\n' && !afterCarriageReturn_)
                ++line_;
            afterCarriageReturn_ = false;
        }
    }
}

bool CsvReader::EndRecord()
{
    // A line with nothing on it, also the empty one between CR and LF, or
    // only spaces and tabs: no delimiter, no quote. Rows have several cells,
    // so the scan is for the rare line of one.
    if (cellIndex_ == 0 && record_.fault == CsvFault::None && written_.find_first_not_of(" \t") == std::string::npos) {
        StartRecord();
        return false;
    }
    if (cellIndex_ < cellEnds_.size())
        cellEnds_[cellIndex_] = written_.size();
    record_.cellCount = cellIndex_ + 1;
    recordDone_ = true;
    return true;
}

bool CsvReader::Next(std::string_view& input)
{
    if (recordDone_)
        StartRecord();
    while (!input.empty()) {
        const char c = input.front();
        if (state_ == State::Quoted) {
            std::size_t n = input.find_first_of("\"\r\n");
            if (n == std::string_view::npos)
                n = input.size();
            const std::string_view run = input.substr(0, n);
            Add(run, run);
            input.remove_prefix(n);
            if (input.empty())
                continue;
            if (input.front() != '"') {  // the line ends inside the quotes
                MarkFault(CsvFault::UnclosedQuote);
                state_ = State::Unquoted;
                continue;
            }
            Add(input.substr(0, 1), {});
            input.remove_prefix(1);
            state_ = State::QuoteInQuoted;
            continue;
        }
        if (state_ == State::QuoteInQuoted) {
            if (c == '"') {  // a doubled quote stands for one
                Add(input.substr(0, 1), "\"");
                input.remove_prefix(1);
                state_ = State::Quoted;
                continue;
            }
            if (c != delimiter_ && c != '\r' && c != '\n')
                MarkFault(CsvFault::StrayQuote);
            state_ = State::Unquoted;  // what follows the closing quote is read as unquoted text
        }
        CountLineBreaks(input.substr(0, 1));
        if (c == delimiter_) {
            input.remove_prefix(1);
            EndCell();
        } else if (c == '\r' || c == '\n') {
            input.remove_prefix(1);
            if (EndRecord())
                return true;
        } else if (c == '"') {
            if (state_ == State::CellStart) {
                Add(input.substr(0, 1), {});
                state_ = State::Quoted;
            } else {  // kept as text, so the record still ends at its line break
                MarkFault(CsvFault::StrayQuote);
                Add(input.substr(0, 1), "\"");
            }
            input.remove_prefix(1);
        } else {
            const std::size_t n = PlainRun(input, delimiter_);
            Add(input.substr(0, n), input.substr(0, n));
            input.remove_prefix(n);
            state_ = State::Unquoted;
        }
    }
    return false;
}

bool CsvReader::Finish()
{
    if (recordDone_)
        StartRecord();
    if (state_ == State::Quoted)
        MarkFault(CsvFault::UnclosedQuote);
    return EndRecord();
}

}  // namespace wirecalc::schedule
