// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/message_text.h"

namespace wirecalc::cli {

// Joins prefix, message and newline as they come; the message is not escaped here.
std::string ErrorLine(std::string_view message)
{
    std::string line = "wirecalc-cli: ";
    line.append(message);
    line += '\n';
    return line;
}

}  // namespace wirecalc::cli
