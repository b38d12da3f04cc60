// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

#include <unistd.h>

#include "calc/format_result.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/exit_status.h"
#include "cli/line_calculation.h"
#include "cli/message_text.h"
#include "cli/number_text.h"

namespace wirecalc::cli {

namespace {

constexpr std::size_t kReadBytes = 1 << 20;
// Far above any real row; it bounds the memory a hostile line can take.
constexpr std::size_t kMaxRowBytes = 65536;
// Ends the echo of a row cut at kMaxRowBytes.
constexpr std::string_view kCutMark = "[cut]";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kResultColumns[] = {
    "resistance", "drop", "load_voltage", "drop_percent", "power_loss", "error"};
constexpr std::string_view kExactColumns[] = {"resistance_exact", "drop_exact", "load_voltage_exact"};

std::string FaultText(CsvFault fault)
{
    switch (fault) {
    case CsvFault::StrayQuote:
        return "a quote stands inside an unquoted cell or after a closing quote";
    case CsvFault::UnclosedQuote:
        return "a quoted cell is not closed before the end of the line";
    case CsvFault::TooLong:
        return "the row is longer than " + std::to_string(kMaxRowBytes) + " bytes and is cut at " +
            std::string(kCutMark);
    case CsvFault::None:
        break;
    }
    return {};
}

std::string ExpectedHeader()
{
    std::string header;
    for (const std::string_view name : kInputColumnNames) {
        if (!header.empty())
            header += ',';
        header.append(name);
    }
    return header;
}

bool IsHeader(const CsvReader& reader)
{
    const CsvRecord& record = reader.Record();
    if (record.fault != CsvFault::None || record.cellCount != kInputColumnCount)
        return false;
    for (std::size_t i = 0; i < kInputColumnCount; ++i) {
        if (reader.Cell(i) != kInputColumnNames[i])
            return false;
    }
    return true;
}

// Turns records into output rows, the first record being the header.
class RowWriter {
public:
    RowWriter(const LocaleSeparators& separators, bool exact, OutputBuffer& out, OutputBuffer& err)
        : separators_(separators), exact_(exact), out_(out), err_(err)
    {}

    // False when the first record is not the header; nothing is written then.
    bool Take(const CsvReader& reader)
    {
        if (headerSeen_) {
            WriteRow(reader);
            return true;
        }
        headerSeen_ = true;
        if (!IsHeader(reader)) {
            err_.Append(
                ErrorLine("line " + std::to_string(reader.Record().line) + ": the header must be " + ExpectedHeader()));
            return false;
        }
        line_ = ExpectedHeader();
        for (const std::string_view name : kResultColumns)
            AppendCsvNextCell(line_, name);
        if (exact_) {
            for (const std::string_view name : kExactColumns)
                AppendCsvNextCell(line_, name);
        }
        EndCsvRecord(line_);
        out_.Append(line_);
        return true;
    }

    int Finish()
    {
        if (!headerSeen_) {
            err_.Append(ErrorLine("the input is empty; its first line must be the header " + ExpectedHeader()));
            return kExitUsageError;
        }
        if (failedRows_ == 0)
            return kExitSucceeded;
        err_.Append(ErrorLine(std::to_string(failedRows_) + " of " + std::to_string(rows_) + " rows failed"));
        return kExitCalculationFailed;
    }

private:
    void WriteRow(const CsvReader& reader)
    {
        const CsvRecord& record = reader.Record();
        ++rows_;
        LineTexts texts{};
        for (std::size_t i = 0; i < kInputColumnCount; ++i)
            texts[i] = reader.Cell(i);
        line_.clear();
        if (record.fault != CsvFault::None || record.cellCount != kInputColumnCount) {
            AppendEcho(reader);
        } else {
            AppendCsvCell(line_, texts[0]);
            for (std::size_t i = 1; i < kInputColumnCount; ++i)
                AppendCsvNextCell(line_, texts[i]);
        }

        if (record.fault != CsvFault::None) {
            Malformed(record, FaultText(record.fault));
        } else if (record.cellCount != kInputColumnCount) {
            Malformed(record,
                "expected " + std::to_string(kInputColumnCount) + " cells, found " + std::to_string(record.cellCount));
        } else {
            const LineOutcome outcome = CalculateLine(texts);
            if (const auto* results = std::get_if<LineResults>(&outcome)) {
                AppendResults(*results);
            } else if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
                AppendFailure(failed->message);
            } else {
                const BadValue& bad = std::get<BadValue>(outcome);
                Malformed(
                    record, std::string(kInputColumnNames[static_cast<std::size_t>(bad.column)]) + ": " + bad.reason);
            }
        }
        EndCsvRecord(line_);
        out_.Append(line_);
    }

    // The input cells of a malformed row, as the user needs them to find and
    // mend its line: cells of a row with a quote fault as they were written,
    // the cells from the last column on joined as written into that column,
    // and a cut row marked where it was cut.
    void AppendEcho(const CsvReader& reader)
    {
        const CsvRecord& record = reader.Record();
        const bool asWritten = record.fault != CsvFault::None;
        std::array<std::string_view, kInputColumnCount> echo{};
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (i + 1 == kInputColumnCount && record.cellCount > kInputColumnCount) {
                echo[i] = reader.WrittenCellsFrom(i);
            } else {
                echo[i] = asWritten ? reader.WrittenCell(i) : reader.Cell(i);
            }
        }
        std::size_t cutColumn = kInputColumnCount;
        if (record.fault == CsvFault::TooLong) {
            cutColumn = 0;
            for (std::size_t i = 0; i < kInputColumnCount; ++i) {
                if (!echo[i].empty())
                    cutColumn = i;
            }
        }
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (i > 0)
                line_ += ',';
            if (i == cutColumn) {
                figure_.assign(echo[i]);
                figure_.append(kCutMark);
                AppendCsvCell(line_, figure_);
            } else {
                AppendCsvCell(line_, echo[i]);
            }
        }
    }

    void Malformed(const CsvRecord& record, std::string_view problem)
    {
        const std::string message = "line " + std::to_string(record.line) + ": " + std::string(problem);
        err_.Append(ErrorLine(message));
        AppendFailure(message);
    }

    void AppendFailure(std::string_view message)
    {
        ++failedRows_;
        line_.append(",,,,,");  // five empty results
        AppendCsvNextCell(line_, message);
        if (exact_)
            line_.append(",,,");
    }

    void AppendResults(const LineResults& results)
    {
        AppendCsvNextCell(line_, FormatResult(results.resistance, separators_));
        AppendCsvNextCell(line_, FormatResult(results.drop, separators_));
        AppendCsvNextCell(line_, FormatResult(results.loadVoltage, separators_));
        figure_.clear();
        if (const std::optional<double> percent = DropPercent(results)) {
            AppendThreeDecimals(figure_, *percent, separators_.decimal);
        }
        AppendCsvNextCell(line_, figure_);
        figure_.clear();
        AppendThreeDecimals(figure_, PowerLoss(results), separators_.decimal);
        AppendCsvNextCell(line_, figure_);
        line_ += ',';  // no error
        if (exact_) {
            for (const float value : {results.resistance, results.drop, results.loadVoltage}) {
                line_ += ',';
                AppendShortestFloat(line_, value);
            }
        }
    }

    const LocaleSeparators& separators_;
    bool exact_;
    OutputBuffer& out_;
    OutputBuffer& err_;
    bool headerSeen_ = false;
    std::uint64_t rows_ = 0;
    std::uint64_t failedRows_ = 0;
    std::string line_;    // the row being written, reused
    std::string figure_;  // one derived figure, reused
};

// Reads into block from offset on; 0 at the end of the input.
std::size_t ReadBlock(int fd, char* block, std::size_t offset)
{
    for (;;) {
        const ssize_t n = ::read(fd, block + offset, kReadBytes - offset);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read the input");
    }
}

}  // namespace

int RunBatch(int inputFd, const LocaleSeparators& separators, bool exact, OutputBuffer& out, OutputBuffer& err)
{
    CsvReader reader(kInputColumnCount, kMaxRowBytes);
    RowWriter writer(separators, exact, out, err);
    // Left unfilled: only the bytes read are looked at.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kReadBytes);
    char* const block = buffer.get();
    // The first block holds at least the length of a byte order mark, which
    // spreadsheet programs put before UTF-8 text, so that it can be dropped.
    std::size_t size = ReadBlock(inputFd, block, 0);
    while (size > 0 && size < kByteOrderMark.size()) {
        const std::size_t more = ReadBlock(inputFd, block, size);
        if (more == 0)
            break;
        size += more;
    }
    std::string_view input(block, size);
    if (input.starts_with(kByteOrderMark))
        input.remove_prefix(kByteOrderMark.size());
    while (size > 0) {
        while (reader.Next(input)) {
            if (!writer.Take(reader))
                return kExitUsageError;
        }
        size = ReadBlock(inputFd, block, 0);
        input = std::string_view(block, size);
    }
    if (reader.Finish() && !writer.Take(reader))
        return kExitUsageError;
    return writer.Finish();
}

}  // namespace wirecalc::cli
