// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/quoted_text.h"

namespace wirecalc::schedule {

namespace {
// Enough to recognise a value; a whole 64 KiB cell would drown the message.
constexpr std::size_t kShownBytes = 40;
}  // namespace

std::string QuoteForMessage(std::string_view text)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string quoted = "'";
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            quoted += c;
        } else {
            quoted += "\\x";
            quoted += kHexDigits[byte >> 4];
            quoted += kHexDigits[byte & 0xF];
        }
    }
    if (text.size() > kShownBytes)
        quoted += "...";
    quoted += '\'';
    return quoted;
}

}  // namespace wirecalc::schedule
