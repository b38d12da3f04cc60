// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a child process with its standard streams on files: one file a
// platform.
#include <filesystem>
#include <string>
#include <vector>

namespace wirecalc::test {

// What a child's environment and arguments can tell it here: on Linux the
// locale variables choose its locale and an argument is any bytes; on
// Windows the user's regional settings do, and arguments are UTF-16 text.
bool LocaleFollowsEnvironment();
bool ArgumentsCarryAnyBytes();

// The names and values of this process's environment, "NAME=value" each.
std::vector<std::string> CurrentEnvironment();

// Runs argv[0] with the arguments argv and exactly the environment given,
// standard input read from `in`, output and error written to `out` and `err`;
// waits for it and gives its exit code (the negated signal when a signal
// ended it). Throws when the program cannot start.
int SpawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
    const std::filesystem::path& in, const std::filesystem::path& out, const std::filesystem::path& err);

}  // namespace wirecalc::test
