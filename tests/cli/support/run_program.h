// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a child process with given standard input and
// environment, and collects its outputs and exit status.
#include <string>
#include <string_view>
#include <vector>

namespace wirecalc::test {

struct ProgramRun {
    int exitStatus = -1;  // the exit code, or -signal when a signal ended it
    std::string out;
    std::string err;
};

struct ProgramInput {
    std::vector<std::string> arguments;
    std::string stdinText;
    std::vector<std::string> environment;  // "NAME=value", replacing the same names of this process
    std::string stdoutPath;                // where standard output goes; a file the run collects when empty
};

ProgramRun RunProgram(const std::string& program, const ProgramInput& input);

}  // namespace wirecalc::test
