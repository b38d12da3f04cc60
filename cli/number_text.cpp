// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_text.h"

#include <charconv>
#include <system_error>

namespace wirecalc::cli {

void AppendThreeDecimals(std::string& text, double value, std::string_view decimalSeparator)
{
    // Room for the largest double written in full: 309 digits, sign, point, decimals.
    char buffer[320];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
    if (digits == "-0.000")
        digits.remove_prefix(1);
    const std::size_t point = digits.size() - 4;
    text.append(digits.substr(0, point));
    text.append(decimalSeparator);
    text.append(digits.substr(point + 1));
}

void AppendShortestFloat(std::string& text, float value)
{
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, written.ptr);
}

}  // namespace wirecalc::cli
