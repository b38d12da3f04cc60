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
#include "schedule/line_calculation.h"
#include "schedule/line_findings.h"
#include "schedule/line_report.h"
#include "schedule/quoted_text.h"

namespace wirecalc::cli {

using schedule::AppendCsvCell;
using schedule::AppendCsvNextCell;
using schedule::AssembleResults;
using schedule::CalculateLine;
using schedule::CalculationFailed;
using schedule::ColumnNamed;
using schedule::CsvFault;
using schedule::CsvReader;
using schedule::CsvRecord;
using schedule::EndCsvRecord;
using schedule::FailedChecksText;
using schedule::HeaderDelimiter;
using schedule::HoldsHeaderLine;
using schedule::InputColumn;
using schedule::InputError;
using schedule::kInputColumnCount;
using schedule::kInputColumnNames;
using schedule::kResultFieldNames;
using schedule::LineOutcome;
using schedule::LineResults;
using schedule::LineTexts;
using schedule::QuoteForMessage;
using schedule::ReadTableStart;
using schedule::ResultField;
using schedule::ResultTexts;
using schedule::TableStart;
using schedule::ValueError;

namespace {

constexpr std::size_t kReadBytes = 1 << 20;
// Far above any real row; it bounds the memory a hostile line can take.
constexpr std::size_t kMaxRowBytes = 65536;
// Ends the echo of a row cut at kMaxRowBytes.
constexpr std::string_view kCutMark = "[cut]";
constexpr std::string_view kErrorColumn = "error";
constexpr std::array<ResultField, 3> kExactFields = {
    ResultField::ResistanceExact, ResultField::DropExact, ResultField::LoadVoltageExact};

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

std::string JoinedNames(std::span<const std::string_view> names)
{
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty())
            joined += ',';
        joined.append(name);
    }
    return joined;
}

const std::string& KnownColumns()
{
    static const std::string known = JoinedNames(kInputColumnNames);
    return known;
}

// Where each input column stands in the table, as its header names them.
struct Layout {
    std::array<std::optional<std::size_t>, kInputColumnCount> cellOf{};
    std::size_t cellCount = 0;
    // The result columns before the error cell, in their fixed order.
    std::vector<ResultField> fields;

    bool Has(InputColumn column) const { return cellOf[static_cast<std::size_t>(column)].has_value(); }
    bool ChoosesSection() const
    {
        return Has(InputColumn::MaxDrop) || Has(InputColumn::Installation) || Has(InputColumn::FaultCurrent) ||
            Has(InputColumn::Earthing);
    }
    bool RealCable() const
    {
        return Has(InputColumn::Installation) || Has(InputColumn::FaultCurrent) || Has(InputColumn::Earthing);
    }
};

// A result column and the input columns that bring it, in the output's order.
struct FieldRule {
    ResultField field;
    bool (*shown)(const Layout&);
};
constexpr std::array<FieldRule, 29> kFieldRules = {{
    {ResultField::ChosenSection, [](const Layout& l) { return l.ChoosesSection(); }},
    {ResultField::ChosenDiameter, [](const Layout& l) { return l.ChoosesSection(); }},
    {ResultField::LimitedBy, [](const Layout& l) { return l.ChoosesSection(); }},
    {ResultField::CapacityRule, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::TableCapacity, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::AmbientFactor, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::GroupingFactor, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::SoilFactor, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::Capacity, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::CapacityUse, [](const Layout& l) { return l.Has(InputColumn::Installation); }},
    {ResultField::DeviceI2, [](const Layout& l) { return l.Has(InputColumn::ProtectiveDevice); }},
    {ResultField::ShortCircuitMinimum, [](const Layout& l) { return l.Has(InputColumn::FaultCurrent); }},
    {ResultField::K, [](const Layout& l) { return l.Has(InputColumn::FaultCurrent); }},
    {ResultField::Resistance, [](const Layout&) { return true; }},
    {ResultField::Drop, [](const Layout&) { return true; }},
    {ResultField::LoadVoltage, [](const Layout&) { return true; }},
    {ResultField::DropPercent, [](const Layout&) { return true; }},
    {ResultField::PowerLoss, [](const Layout&) { return true; }},
    {ResultField::ConductorTemperature,
        [](const Layout& l) { return l.Has(InputColumn::Temperature) || l.RealCable(); }},
    {ResultField::Resistance20C, [](const Layout& l) { return l.RealCable(); }},
    {ResultField::NotChecked, [](const Layout& l) { return l.ChoosesSection(); }},
    {ResultField::ChosenParallel, [](const Layout& l) { return l.Has(InputColumn::MaxParallel); }},
    {ResultField::PeSection, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::LoopImpedance, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::MaxLoopImpedance, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::OperatingCurrent, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::RequiredTime, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::MaxLength, [](const Layout& l) { return l.Has(InputColumn::Earthing); }},
    {ResultField::TouchVoltage,
        [](const Layout& l) { return l.Has(InputColumn::Earthing) && l.Has(InputColumn::Rcd); }},
}};

// The layout the header gives, or what is wrong with it.
std::variant<Layout, InputError> ReadHeader(const CsvReader& reader)
{
    const CsvRecord& record = reader.Record();
    if (record.fault != CsvFault::None)
        return InputError{"the header is not valid CSV: " + FaultText(record.fault)};
    if (record.cellCount > kInputColumnCount) {
        return InputError{"the header has " + std::to_string(record.cellCount) + " cells, more than the " +
            std::to_string(kInputColumnCount) + " known columns " + KnownColumns()};
    }
    Layout layout;
    layout.cellCount = record.cellCount;
    for (std::size_t cell = 0; cell < record.cellCount; ++cell) {
        const std::optional<InputColumn> column = ColumnNamed(reader.Cell(cell));
        if (!column)
            return InputError{
                "unknown column " + QuoteForMessage(reader.Cell(cell)) + "; the known columns are " + KnownColumns()};
        std::optional<std::size_t>& at = layout.cellOf[static_cast<std::size_t>(*column)];
        if (at)
            return InputError{
                "the column " + std::string(kInputColumnNames[static_cast<std::size_t>(*column)]) + " is named twice"};
        at = cell;
    }
    for (const InputColumn required : {InputColumn::Length, InputColumn::Voltage, InputColumn::Current}) {
        if (!layout.Has(required))
            return InputError{
                "the header has no column " + std::string(kInputColumnNames[static_cast<std::size_t>(required)])};
    }
    if (!layout.Has(InputColumn::Section) && !layout.ChoosesSection())
        return InputError{
            "the header has no column section (nor max_drop, installation or fault_current, to choose it)"};
    for (const FieldRule& rule : kFieldRules) {
        if (rule.shown(layout))
            layout.fields.push_back(rule.field);
    }
    return layout;
}

// Turns records into output rows, the first record being the header.
class RowWriter {
public:
    // sepLine: the input's first line named its delimiter ("sep=;").
    RowWriter(const BatchSettings& settings, char delimiter, bool sepLine, OutputBuffer& out, OutputBuffer& err)
        : settings_(settings),
          delimiter_(delimiter),
          decimalComma_(!settings.separators && delimiter == ';'),
          separators_(settings.separators.value_or(decimalComma_ ? LocaleSeparators{",", ""} : LocaleSeparators{})),
          sepLine_(sepLine),
          out_(out),
          err_(err)
    {
        if (settings.report)
            settings.report->UseSeparators(separators_);
    }

    // False when the first record is not a valid header; nothing is written then.
    bool Take(const CsvReader& reader)
    {
        if (layout_) {
            WriteRow(reader);
            return true;
        }
        headerSeen_ = true;
        std::variant<Layout, InputError> header = ReadHeader(reader);
        if (const auto* problem = std::get_if<InputError>(&header)) {
            err_.Append(ErrorLine("line " + std::to_string(reader.Record().line) + ": " + problem->reason));
            return false;
        }
        layout_ = std::get<Layout>(header);
        if (!settings_.header)
            return true;
        line_.clear();
        // Written back, so that the Excel the input was made for opens the
        // results split as it split the input, whatever its list separator.
        if (sepLine_) {
            line_.append("sep=");
            line_ += delimiter_;
            EndCsvRecord(line_);
        }
        const std::size_t headerStart = line_.size();
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (layout_->cellOf[i]) {
                if (line_.size() > headerStart)
                    line_ += delimiter_;
                line_.append(kInputColumnNames[i]);
            }
        }
        for (const ResultField field : layout_->fields)
            AppendCsvNextCell(line_, kResultFieldNames[static_cast<std::size_t>(field)], delimiter_);
        AppendCsvNextCell(line_, kErrorColumn, delimiter_);
        if (settings_.exact) {
            for (const ResultField field : kExactFields)
                AppendCsvNextCell(line_, kResultFieldNames[static_cast<std::size_t>(field)], delimiter_);
        }
        EndCsvRecord(line_);
        out_.Append(line_);
        return true;
    }

    int Finish()
    {
        if (!headerSeen_) {
            err_.Append(ErrorLine("the input is empty; its first line must be the header naming the columns, such as "
                                  "length,voltage,current,section"));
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
        const Layout& layout = *layout_;
        ++rows_;
        LineTexts texts{};
        for (std::size_t i = 0; i < kInputColumnCount; ++i) {
            if (layout.cellOf[i])
                texts[i] = reader.Cell(*layout.cellOf[i]);
        }
        row_ = {&texts, record.line};
        line_.clear();
        if (record.fault != CsvFault::None || record.cellCount != layout.cellCount) {
            AppendEcho(reader);
        } else {
            bool first = true;
            for (std::size_t i = 0; i < kInputColumnCount; ++i) {
                if (!layout.cellOf[i])
                    continue;
                if (!first)
                    line_ += delimiter_;
                first = false;
                AppendCsvCell(line_, texts[i], delimiter_);
            }
        }

        if (record.fault != CsvFault::None) {
            Malformed(record, FaultText(record.fault));
        } else if (record.cellCount != layout.cellCount) {
            Malformed(record,
                "expected " + std::to_string(layout.cellCount) + " cells, found " + std::to_string(record.cellCount));
        } else if (!layout.Has(InputColumn::Section) && texts[std::size_t(InputColumn::MaxDrop)].empty() &&
            texts[std::size_t(InputColumn::Installation)].empty() &&
            texts[std::size_t(InputColumn::FaultCurrent)].empty() &&
            texts[std::size_t(InputColumn::Earthing)].empty()) {
            Malformed(record,
                "max_drop: is empty, and without a section column a row needs a maximum drop, an "
                "installation or a fault current to choose its section by");
        } else {
            const LineOutcome outcome = CalculateLine(texts);
            if (const auto* results = std::get_if<LineResults>(&outcome)) {
                AppendResults(*results, texts[static_cast<std::size_t>(InputColumn::Entry)] == "diameter");
            } else if (const auto* failed = std::get_if<CalculationFailed>(&outcome)) {
                AppendFailure(failed->message);
            } else {
                const ValueError& bad = std::get<ValueError>(outcome);
                Malformed(
                    record, std::string(kInputColumnNames[static_cast<std::size_t>(bad.column)]) + ": " + bad.reason);
            }
        }
        EndCsvRecord(line_);
        out_.Append(line_);
    }

    // The cells of a malformed row in the order written, as the user needs
    // them to find and mend its line: cells of a row with a quote fault as
    // they were written, the cells from the last column on joined as written
    // into that column, and a cut row marked where it was cut.
    void AppendEcho(const CsvReader& reader)
    {
        const CsvRecord& record = reader.Record();
        const std::size_t columns = layout_->cellCount;
        const bool asWritten = record.fault != CsvFault::None;
        std::array<std::string_view, kInputColumnCount> echo{};
        for (std::size_t i = 0; i < columns; ++i) {
            if (i + 1 == columns && record.cellCount > columns) {
                echo[i] = reader.WrittenCellsFrom(i);
            } else {
                echo[i] = asWritten ? reader.WrittenCell(i) : reader.Cell(i);
            }
        }
        std::size_t cutColumn = columns;
        if (record.fault == CsvFault::TooLong) {
            cutColumn = 0;
            for (std::size_t i = 0; i < columns; ++i) {
                if (!echo[i].empty())
                    cutColumn = i;
            }
        }
        for (std::size_t i = 0; i < columns; ++i) {
            if (i > 0)
                line_ += delimiter_;
            if (i == cutColumn) {
                figure_.assign(echo[i]);
                figure_.append(kCutMark);
                AppendCsvCell(line_, figure_, delimiter_);
            } else {
                AppendCsvCell(line_, echo[i], delimiter_);
            }
        }
    }

    void Malformed(const CsvRecord& record, std::string_view problem)
    {
        const std::string message = "line " + std::to_string(record.line) + ": " + std::string(problem);
        err_.Append(ErrorLine(message));
        AppendFailure(message);
    }

    // The row for --report, named by its number and its line in the input.
    template<typename Outcome> void ReportRow(const Outcome& outcome)
    {
        if (settings_.report) {
            settings_.report->Add(
                "row " + std::to_string(rows_) + " (line " + std::to_string(row_.line) + ")", *row_.texts, outcome);
        }
    }

    void AppendFailure(std::string_view message)
    {
        ReportRow(message);
        ++failedRows_;
        line_.append(layout_->fields.size(), delimiter_);  // no results
        AppendCsvNextCell(line_, message, delimiter_);
        if (settings_.exact)
            line_.append(kExactFields.size(), delimiter_);
    }

    void AppendResults(const LineResults& results, bool diameterEntry)
    {
        ReportRow(results);
        AssembleResults(results, {separators_, settings_.exact, diameterEntry, decimalComma_ ? ',' : '.'}, report_);
        for (const ResultField field : layout_->fields)
            AppendCsvNextCell(line_, report_[field], delimiter_);
        if (sizing::Sound(results)) {
            line_ += delimiter_;
        } else {
            ++failedRows_;
            AppendCsvNextCell(line_, FailedChecksText(results), delimiter_);
        }
        if (settings_.exact) {
            for (const ResultField field : kExactFields)
                AppendCsvNextCell(line_, report_[field], delimiter_);
        }
    }

    const BatchSettings& settings_;
    const char delimiter_;
    // A ";" table without --locale: every figure, the exact values too, with
    // "," as its decimal point and no grouping. A spreadsheet writes ";" where
    // its locale's decimal point is ",", and reads "10.000" as ten thousand
    // and "4,986.354" as text. (--locale leaves the exact values with ".".)
    const bool decimalComma_;
    const LocaleSeparators separators_;
    const bool sepLine_;
    OutputBuffer& out_;
    OutputBuffer& err_;
    bool headerSeen_ = false;
    std::optional<Layout> layout_;
    std::uint64_t rows_ = 0;
    std::uint64_t failedRows_ = 0;
    struct {
        const LineTexts* texts = nullptr;
        std::uint64_t line = 0;
    } row_;               // the row being written
    std::string line_;    // the row being written, reused
    std::string figure_;  // a cut cell's echo, reused
    ResultTexts report_;  // one row's results, reused
};

// Reads into block from offset on; 0 at the end of the input.
std::size_t ReadBlock(int fd, char* block, std::size_t offset)
{
    return platform::ReadSome(fd, block + offset, kReadBytes - offset, "cannot read the input");
}

}  // namespace

int RunBatch(int inputFd, const BatchSettings& settings, OutputBuffer& out, OutputBuffer& err)
{
    // Left unfilled: only the bytes read are looked at.
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kReadBytes);
    char* const block = buffer.get();
    // The first block holds the header line, which tells the delimiter, and
    // so also what may stand before it: the byte order mark that spreadsheet
    // programs put before UTF-8 text, blank lines, a sep= line.
    std::size_t size = ReadBlock(inputFd, block, 0);
    while (size > 0 && size < kReadBytes && !HoldsHeaderLine(std::string_view(block, size))) {
        const std::size_t more = ReadBlock(inputFd, block, size);
        if (more == 0)
            break;
        size += more;
    }
    std::string_view input(block, size);
    const std::variant<TableStart, InputError> front = ReadTableStart(input);
    if (const auto* refused = std::get_if<InputError>(&front)) {
        err.Append(ErrorLine(refused->reason));
        return kExitUsageError;
    }
    const TableStart& start = std::get<TableStart>(front);
    input.remove_prefix(start.headerOffset);
    char delimiter = ',';
    if (settings.delimiter) {
        delimiter = *settings.delimiter;
    } else if (start.sepDelimiter) {
        delimiter = *start.sepDelimiter;
    } else {
        delimiter = HeaderDelimiter(input);
    }
    CsvReader reader(kInputColumnCount, kMaxRowBytes, delimiter, start.headerLine);
    RowWriter writer(settings, delimiter, start.sepDelimiter.has_value(), out, err);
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
