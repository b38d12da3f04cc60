// wirecalc-cli: the wire calculation of the wirecalc window for scripts and
// batches. Reads its options, then runs one calculation or a CSV batch.
#include <exception>
#include <span>
#include <variant>

#include <unistd.h>

#include "calc/locale_separators.h"
#include "cli/batch.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/message_text.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/single_calculation.h"
#include "platform/standard_streams.h"

namespace wirecalc::cli {
namespace {

int Run(std::span<const char* const> arguments, OutputBuffer& out, OutputBuffer& err) {
    const std::variant<Options, OptionsError> parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        err.Append(ErrorLine(error->message));
        err.Append(kTryHelp);
        return kExitUsageError;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.mode == Options::Mode::Help) {
        out.Append(HelpText());
        return kExitSucceeded;
    }
    LocaleSeparators separators;
    if (options.localeSeparators) {
        ReadLocaleSeparators();
        separators = ProgramLocaleSeparators();
    }
    if (options.mode == Options::Mode::Batch) {
        return RunBatch(STDIN_FILENO, separators, options.exact, out, err);
    }
    return RunSingleCalculation(options, separators, out, err);
}

}  // namespace
}  // namespace wirecalc::cli

int main(int argc, char** argv) {
    using namespace wirecalc::cli;
    wirecalc::platform::PrepareStandardStreams();
    OutputBuffer out(STDOUT_FILENO, "the output");
    OutputBuffer err(STDERR_FILENO, "the error output");
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0);
    int status = kExitUsageError;
    try {
        status = Run(arguments, out, err);
        out.Flush();
    } catch (const std::exception& error) {
        // A failed read or write, or no memory left: say so instead of dying.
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
