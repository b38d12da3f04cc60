// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Untrusted input in a message: quoted, bounded and printable.
#include <string>
#include <string_view>

namespace wirecalc::schedule {

// The text in single quotes, bytes outside printable ASCII as \xNN, cut
// after 40 bytes with "...". Example: QuoteForMessage("a\tb") == "'a\\x09b'".
std::string QuoteForMessage(std::string_view text);

}  // namespace wirecalc::schedule
