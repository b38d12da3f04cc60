// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of wirecalc-cli's messages; untrusted input goes into them
// quoted, bounded and printable.
#include <string>
#include <string_view>

namespace wirecalc::cli {

// The text in single quotes, bytes outside printable ASCII as \xNN, cut
// after 40 bytes with "...". Example: QuoteForMessage("a\tb") == "'a\\x09b'".
std::string QuoteForMessage(std::string_view text);

// One line for standard error: "wirecalc-cli: " + message + "\n".
std::string ErrorLine(std::string_view message);

// The hint that follows a bad command line.
inline constexpr std::string_view kTryHelp = "Try 'wirecalc-cli --help' for more information.\n";

}  // namespace wirecalc::cli
