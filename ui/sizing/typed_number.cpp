// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/typed_number.h"

#include <charconv>

#include "numeric_field/field_number.h"
#include "schedule/quoted_text.h"

namespace wirecalc::ui::sizing {

// Converts number texts between the typed spelling and the row's spelling by editing the text.
// RowNumberText normalizes, uses the parse only as a test, and swaps the first decimal separator
// for "."; TypedNumberText makes the reverse swap without testing.
std::optional<std::string> RowNumberText(std::string_view typed, const LocaleSeparators& separators)
{
    if (typed.find_first_not_of(' ') == std::string_view::npos)
        return std::string(typed);
    std::string normalized = NormalizeFieldText(typed, separators);
    if (!ParseFieldNumber(normalized, separators.decimal))
        return std::nullopt;
    const std::size_t at = separators.decimal.empty() ? std::string::npos : normalized.find(separators.decimal);
    if (at == std::string::npos)
        return normalized;
    return normalized.substr(0, at) + '.' + normalized.substr(at + separators.decimal.size());
}

std::string TypedNumberText(std::string_view rowText, const LocaleSeparators& separators)
{
    const std::size_t at = rowText.find('.');
    if (at == std::string_view::npos)
        return std::string(rowText);
    // With "," as the separator, "1234.5" splits at 4 into "1234" and "5" and gives "1234,5".
    return std::string(rowText.substr(0, at)) + separators.decimal + std::string(rowText.substr(at + 1));
}

std::string NotANumberReason(std::string_view typed)
{
    return schedule::QuoteForMessage(typed) + " is not a valid floating point value";
}

std::string ShortestRowText(double value)
{
    // to_chars writes no terminating null, so the returned end pointer bounds the string. No
    // double's shortest form needs 64 characters, hence no error check.
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

}  // namespace wirecalc::ui::sizing
