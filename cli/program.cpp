// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program.h"

#include <exception>
#include <optional>
#include <variant>

#include "calc/locale_separators.h"
#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/message_text.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/report_file.h"
#include "cli/single_calculation.h"

namespace wirecalc::cli {
namespace {

int Run(std::span<const char* const> arguments, int inputFd, OutputBuffer& out, OutputBuffer& err)
{
    const std::variant<Options, InputError> parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<InputError>(&parsed)) {
        err.Append(ErrorLine(error->reason));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.mode == Options::Mode::Help) {
        out.Append(HelpText());
        return kExitSucceeded;
    }
    if (options.mode == Options::Mode::Version) {
        out.Append(VersionText());
        return kExitSucceeded;
    }
    const bool batch = options.mode == Options::Mode::Batch;
    std::optional<ReportFile> report;
    if (!options.reportPath.empty())
        report.emplace(options.reportPath, batch);
    ReportFile* const reportFile = report ? &*report : nullptr;
    int status = kExitSucceeded;
    if (batch) {
        const std::optional<LocaleSeparators> separators =
            options.localeSeparators ? std::optional(UserLocaleSeparators()) : std::nullopt;
        status =
            RunBatch(inputFd, {separators, options.exact, options.header, options.delimiter, reportFile}, out, err);
    } else {
        status = RunSingleCalculation(
            options, options.localeSeparators ? UserLocaleSeparators() : LocaleSeparators{}, reportFile, out, err);
    }
    // A usage error has nothing to report; a failed write throws.
    if (report && status != kExitUsageError)
        report->Write();
    return status;
}

}  // namespace

int RunProgram(std::span<const char* const> arguments, int inputFd, int outputFd, int errorFd)
{
    OutputBuffer out(outputFd, "the output");
    OutputBuffer err(errorFd, "the error output");
    int status = kExitUsageError;
    try {
        status = Run(arguments, inputFd, out, err);
        out.Flush();
    } catch (const std::exception& error) {
        // A failed read or write, or no memory left: say so instead of dying,
        // after the rows computed so far (a failed write has dropped them).
        try {
            out.Flush();
        } catch (const std::exception&) {}
        err.Append(ErrorLine(error.what()));
        status = kExitUsageError;
    }
    try {
        err.Flush();
    } catch (const std::exception&) {
        // Standard error itself cannot be written: the exit status still tells.
        status = kExitUsageError;
    }
    return status;
}

}  // namespace wirecalc::cli
