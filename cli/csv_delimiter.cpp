// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_delimiter.h"

namespace wirecalc::cli {
namespace {

// Finds the delimiter of a table from its first line that is not blank, or from an option's name
// for it; both line functions skip leading line breaks through FromHeaderLine, so they look at the
// same line.
constexpr std::string_view kLineBreaks = "\r\n";

// The first line that is not blank, from its start; what follows it too.
std::string_view FromHeaderLine(std::string_view tableStart)
{
    const std::size_t start = tableStart.find_first_not_of(kLineBreaks);
    return start == std::string_view::npos ? std::string_view{} : tableStart.substr(start);
}

}  // namespace

bool HoldsHeaderLine(std::string_view tableStart)
{
    return FromHeaderLine(tableStart).find_first_of(kLineBreaks) != std::string_view::npos;
}

char HeaderDelimiter(std::string_view tableStart)
{
    std::string_view line = FromHeaderLine(tableStart);
    line = line.substr(0, line.find_first_of(kLineBreaks));
    // The order decides when several occur: "a;b,c" gives a comma, although the semicolon stands
    // first.
    for (const char delimiter : {',', ';', '\t'}) {
        if (line.find(delimiter) != std::string_view::npos)
            return delimiter;
    }
    return ',';
}

std::optional<char> DelimiterNamed(std::string_view name)
{
    // Only the whole name matches, so an actual tab character gives nothing.
    if (name == ",")
        return ',';
    if (name == ";")
        return ';';
    if (name == "tab")
        return '\t';
    return std::nullopt;
}

}  // namespace wirecalc::cli
