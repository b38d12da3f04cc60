// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole of wirecalc-cli behind main, on given descriptors.
#include <span>

namespace wirecalc::cli {

// Runs the program with the arguments after its name, reading the batch from
// inputFd and writing to outputFd and errorFd. Returns the exit status. Rows
// already computed are written out before a read or write error is reported.
int RunProgram(std::span<const char* const> arguments, int inputFd, int outputFd, int errorFd);

}  // namespace wirecalc::cli
