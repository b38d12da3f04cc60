// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_keystroke.h"

#include "numeric_field/field_number.h"

namespace wirecalc {
namespace {

// Checks the characters and counts the decimals in one pass.
bool HoldsOnlyNumberCharacters(std::string_view text, std::string_view decimal, int decimalPlaces)
{
    int decimals = 0;
    bool inDecimals = false;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            // With two places, the 4 of "1.234" raises the count to 3 and refuses the text.
            if (inDecimals && ++decimals > decimalPlaces)
                return false;
        } else if (!decimal.empty() && c == decimal[0] && text.substr(pos).starts_with(decimal)) {
            inDecimals = true;
            // The separator may be several bytes long; the loop's own step passes its last byte.
            pos += decimal.size() - 1;
        } else if (c == 'E' || c == 'e') {
            // Exponent digits are no decimals: "1.5E10" counts one.
            inDecimals = false;
        } else if (c != '+' && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TypedFieldCharacter(std::string_view typed, const LocaleSeparators& separators)
{
    // With "," as decimal and "." as thousands separator, a typed "." stays as it is.
    if ((typed == "." || typed == ",") && typed != separators.thousands)
        return separators.decimal;
    return std::string(typed);
}

bool AcceptsTypedFieldText(std::string_view text, int decimalPlaces, const LocaleSeparators& separators)
{
    const std::string normalized = NormalizeFieldText(text, separators);
    // The scan alone would let "1-2" through, so the syntax check follows. A lone "-" passes both,
    // because it normalises to "-0".
    return HoldsOnlyNumberCharacters(normalized, separators.decimal, decimalPlaces) &&
        IsFieldNumber(normalized, separators.decimal);
}

}  // namespace wirecalc
