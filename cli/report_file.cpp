// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/message_text.h"
#include "report/html_writer.h"
#include "report/run_date.h"
#include "schedule/quoted_text.h"
#include "schedule/report_circuit.h"

namespace wirecalc::cli {

using schedule::GivenInputs;
using schedule::LineResults;
using schedule::LineTexts;
using schedule::QuoteForMessage;

// Collects the circuits of a run in memory and writes them as one HTML file at the end. Each Add
// keeps the given inputs with either the results or the text of a refusal. Write builds the whole
// document before it opens the file.
void ReportFile::Add(std::string name, std::string_view from, const LineTexts& texts, const LineResults& results)
{
    circuits_.push_back({std::move(name), GivenInputs(from, texts), results});
}

void ReportFile::Add(std::string name, std::string_view from, const LineTexts& texts, std::string_view refusal)
{
    circuits_.push_back({std::move(name), GivenInputs(from, texts), std::string(refusal)});
}

void ReportFile::Write() const
{
    const report::ReportFacts facts{"wirecalc-cli " WIRECALC_VERSION, report::RunDate(), separators_};
    // A report that is no schedule takes the first circuit, so Add must have been called before.
    const std::string html = report::WriteHtml(
        schedule_ ? report::ScheduleReport(circuits_, facts) : report::CircuitReport(circuits_.front(), facts));
    // The path is UTF-8 as the arguments are; a wide one on Windows.
    const std::filesystem::path path(std::u8string(path_.begin(), path_.end()));
    // Cleared so that an older error is not reported; EIO stands in when the stream leaves errno
    // at 0.
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(html.data(), static_cast<std::streamsize>(html.size()));
    // Closing flushes the buffered rest, so a full disk shows here and not unnoticed in the
    // destructor.
    if (file)
        file.close();
    if (!file) {
        const int error = errno != 0 ? errno : EIO;
        throw std::system_error(error, std::generic_category(), "cannot write the report " + QuoteForMessage(path_));
    }
}

}  // namespace wirecalc::cli
