// SPDX-License-Identifier: GPL-3.0-or-later
// wirecalc-cli: the wire calculation of the wirecalc window for scripts and
// batches. Reads its options, then runs one calculation or a CSV batch.
#include <span>

#include "cli/program.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv)
{
    wirecalc::platform::PrepareStandardStreams();
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0);
    return wirecalc::cli::RunProgram(arguments, wirecalc::platform::kStandardInput, wirecalc::platform::kStandardOutput,
        wirecalc::platform::kStandardError);
}
