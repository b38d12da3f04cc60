// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/exit_status.h"
#include "cli/message_text.h"
#include "platform/standard_streams.h"
#include "schedule/csv_delimiter.h"
#include "schedule/csv_reader.h"
#include "schedule/csv_writer.h"
#include "schedule/table_layout.h"
#include "schedule/table_rows.h"

namespace wirecalc::cli {

using schedule::CsvFault;
using schedule::CsvReader;
using schedule::CsvRecord;
using schedule::EndCsvRecord;
using schedule::HeaderDelimiter;
using schedule::HoldsHeaderLine;
using schedule::InputError;
using schedule::kHeaderColumnCount;
using schedule::kInputColumnCount;
using schedule::kMaxRowBytes;
using schedule::LineResults;
using schedule::ReadTableHeader;
using schedule::ReadTableStart;
using schedule::RowTexts;
using schedule::RowVerdict;
using schedule::TableLayout;
using schedule::TableRefusal;
using schedule::TableRowWriter;
using schedule::TableStart;

namespace {

// One MiB (1,048,576 bytes), the size of the single buffer in RunBatch. ReadBlock subtracts its
// offset from this figure, so a read that continues a partly filled block asks for no more than
// the room left.
constexpr std::size_t kReadBytes = 1 << 20;

std::string LineMessage(std::uint64_t line, std::string_view reason)
{
    return "line " + std::to_string(line) + ": " + std::string(reason);
}

// Turns records into output rows, the first record being the header.
class RowWriter {
public:
    // Keeps references to settings, out and err, which must outlive the writer; start is copied.
    RowWriter(
        const BatchSettings& settings, char delimiter, const TableStart& start, OutputBuffer& out, OutputBuffer& err)
        : settings_(settings), delimiter_(delimiter), start_(start), out_(out), err_(err)
    {}

    // False when the first record is not a valid header; nothing is written then.
    bool Take(const CsvReader& reader)
    {
        // rows_ is empty until a header has been accepted, so it also tells whether a record is
        // the header or a row. A bad row doesn't stop the run: from here on Take returns true.
        if (rows_) {
            WriteRow(reader);
            return true;
        }
        // Set before the header is checked, since Finish only asks whether there was any record at
        // all.
        headerSeen_ = true;
        std::variant<TableLayout, InputError> header = ReadTableHeader(reader);
        if (const auto* problem = std::get_if<InputError>(&header)) {
            err_.Append(ErrorLine(LineMessage(reader.Record().line, problem->reason)));
            return false;
        }
        // Stored in the member before rows_ is built from it; the local variant is gone when this
        // call ends, while WriteRow needs the layout for every later row.
        layout_ = std::get<TableLayout>(std::move(header));
        rows_.emplace(layout_, delimiter_, settings_.separators, settings_.exact);
        // Done before the early return below, so that the report gets the separators even when no
        // header line is written, and before its first row is added.
        if (settings_.report)
            settings_.report->UseSeparators(rows_->Separators());
        if (!settings_.header)
            return true;
        line_.clear();
        // Written back as it came, so that a spreadsheet reads the results' names as UTF-8 too.
        if (start_.byteOrderMark)
            line_.append(schedule::kUtf8ByteOrderMark);
        // Only the presence of a sep= line is passed on. The delimiter in use is already in rows_,
        // and settings may have chosen another than the one that line named.
        rows_->AppendHeader(line_, start_.sepDelimiter.has_value());
        out_.Append(line_);
        return true;
    }

    // Call once after the last record. An input without any record is a usage error; otherwise one
    // failed row is enough for the failure status. Example: with 2 failures in 5 rows, err gets "2
    // of 5 rows failed".
    int Finish()
    {
        if (!headerSeen_) {
            err_.Append(ErrorLine(schedule::kEmptyTableText));
            return kExitUsageError;
        }
        if (failedRows_ == 0)
            return kExitSucceeded;
        err_.Append(ErrorLine(std::to_string(failedRows_) + " of " + std::to_string(rowCount_) + " rows failed"));
        return kExitCalculationFailed;
    }

private:
    void WriteRow(const CsvReader& reader)
    {
        const CsvRecord& record = reader.Record();
        ++rowCount_;
        // Filled before the row is checked, because a malformed row is reported with its name and
        // inputs too. Columns the header doesn't name keep the value RowTexts starts with.
        RowTexts texts;
        if (layout_.nameCell)
            texts.name = reader.Cell(*layout_.nameCell);
        if (layout_.fromCell)
            texts.from = reader.Cell(*layout_.fromCell);
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (layout_.cellOf[i])
                texts.inputs[i] = reader.Cell(*layout_.cellOf[i]);
        }
        line_.clear();
        // The cell count must match the header's exactly: a row that is too short is refused just
        // like one that is too long, and neither is calculated.
        if (record.fault != CsvFault::None || record.cellCount != layout_.cellCount) {
            AppendEcho(reader);
            const std::string message = LineMessage(record.line,
                record.fault != CsvFault::None ? schedule::CsvFaultText(record.fault)
                                               : "expected " + std::to_string(layout_.cellCount) + " cells, found " +
                        std::to_string(record.cellCount));
            err_.Append(ErrorLine(message));
            ReportRow(texts, record.line, message);
            ++failedRows_;
            rows_->AppendFailure(line_, message);
        } else {
            // line_ is built from left to right, so the input cells must go in before AppendSized
            // adds what follows them.
            rows_->AppendInputCells(line_, texts);
            const RowVerdict verdict = rows_->AppendSized(line_, texts, record.line);
            // Only a refused row gets a message on err. A row with another verdict than Sound
            // still counts as failed below, which decides the exit status.
            if (verdict == RowVerdict::Refused)
                err_.Append(ErrorLine(rows_->Message()));
            if (verdict != RowVerdict::Sound)
                ++failedRows_;
            // Chosen by what the outcome holds, not by the verdict, so a row that counts as failed
            // still reaches the report with its figures when it has them.
            if (const auto* results = std::get_if<LineResults>(&rows_->Outcome())) {
                ReportRow(texts, record.line, *results);
            } else {
                ReportRow(texts, record.line, std::string_view(rows_->Message()));
            }
        }
        EndCsvRecord(line_);
        out_.Append(line_);
    }

    // The cells of a malformed row in the order written (EchoCells).
    void AppendEcho(const CsvReader& reader)
    {
        const std::vector<std::string> echo = schedule::EchoCells(reader, layout_.cellCount);
        for (std::size_t i = 0; i < echo.size(); ++i) {
            // Delimiters go between the cells only; none follows the last one, after which
            // WriteRow lets AppendFailure continue the line.
            if (i > 0)
                line_ += delimiter_;
            schedule::AppendCsvCell(line_, echo[i], delimiter_);
        }
    }

    // The row for --report, named by its name, else by its number and its line in the input.
    template<typename Outcome> void ReportRow(const RowTexts& texts, std::uint64_t line, const Outcome& outcome)
    {
        if (!settings_.report)
            return;
        std::string name = texts.name.empty()
            ? "row " + std::to_string(rowCount_) + " (line " + std::to_string(line) + ")"
            : std::string(texts.name);
        settings_.report->Add(std::move(name), texts.inputs, outcome);
    }

    const BatchSettings& settings_;
    const char delimiter_;
    const TableStart start_;
    OutputBuffer& out_;
    OutputBuffer& err_;
    bool headerSeen_ = false;
    TableLayout layout_;
    std::optional<TableRowWriter> rows_;  // once the header is read
    // Counts the records after the header, malformed ones included.
    std::uint64_t rowCount_ = 0;
    std::uint64_t failedRows_ = 0;
    std::string line_;  // the row being written, reused
};

// Reads into block from offset on; 0 at the end of the input.
std::size_t ReadBlock(int fd, char* block, std::size_t offset)
{
    return platform::ReadSome(fd, block + offset, kReadBytes - offset, "cannot read the input");
}

}  // namespace

// Finds the header in the first block, settles the delimiter, then feeds block after block through
// the reader to the writer. Only one block is held at a time, so the input's length doesn't matter
// to the buffer.
int RunBatch(int inputFd, const BatchSettings& settings, OutputBuffer& out, OutputBuffer& err)
{
    // Left unfilled: only the bytes read are looked at.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kReadBytes);
    char* const block = buffer.get();
    // The first block holds the header line, which tells the delimiter, and
    // so also what may stand before it: the byte order mark that spreadsheet
    // programs put before UTF-8 text, blank lines, a sep= line.
    std::size_t size = ReadBlock(inputFd, block, 0);
    // A pipe may deliver the header in pieces. Each further read is placed behind the bytes
    // already there, until the header line is complete, the block is full or the input ends.
    while (size > 0 && size < kReadBytes && !HoldsHeaderLine(std::string_view(block, size))) {
        const std::size_t more = ReadBlock(inputFd, block, size);
        if (more == 0)
            break;
        size += more;
    }
    std::string_view input(block, size);
    const std::variant<TableStart, TableRefusal> front = ReadTableStart(input);
    if (const auto* refused = std::get_if<TableRefusal>(&front)) {
        err.Append(ErrorLine(LineMessage(refused->line, refused->message)));
        return kExitUsageError;
    }
    const TableStart& start = std::get<TableStart>(front);
    // Skips what stands before the header. The reader is given start.headerLine below so that its
    // line numbers still count the skipped lines.
    input.remove_prefix(start.headerOffset);
    char delimiter = ',';
    // The user's option wins over a sep= line, and that over the guess from the header, which
    // needs input to begin at the header by now.
    if (settings.delimiter) {
        delimiter = *settings.delimiter;
    } else if (start.sepDelimiter) {
        delimiter = *start.sepDelimiter;
    } else {
        delimiter = HeaderDelimiter(input);
    }
    CsvReader reader(kHeaderColumnCount, kMaxRowBytes, delimiter, start.headerLine);
    RowWriter writer(settings, delimiter, start, out, err);
    while (size > 0) {
        // The block must be used up before the next read overwrites it. A record cut off at its
        // end is carried on inside the reader.
        while (reader.Next(input)) {
            if (!writer.Take(reader))
                return kExitUsageError;
        }
        size = ReadBlock(inputFd, block, 0);
        input = std::string_view(block, size);
    }
    // Completes a last record that has no line break after it. This may be the header itself, so
    // Take can still refuse it here.
    if (reader.Finish() && !writer.Take(reader))
        return kExitUsageError;
    return writer.Finish();
}

}  // namespace wirecalc::cli
