// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of wirecalc-cli's messages (untrusted input goes into them
// through schedule/quoted_text.h).
#include <string>
#include <string_view>

namespace wirecalc::cli {

// One line for standard error: "wirecalc-cli: " + message + "\n".
std::string ErrorLine(std::string_view message);

// The hint that follows a bad command line.
inline constexpr std::string_view kTryHelp = "Try 'wirecalc-cli --help' for more information.\n";

}  // namespace wirecalc::cli
