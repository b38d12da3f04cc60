// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of wirecalc-cli --help and --version.
#include <string_view>

namespace wirecalc::cli {

std::string_view HelpText();

// "wirecalc-cli 1.0.0\n", with the version the build and the package carry.
std::string_view VersionText();

}  // namespace wirecalc::cli
