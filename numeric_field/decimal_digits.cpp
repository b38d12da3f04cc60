// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/decimal_digits.h"

namespace wirecalc {

// Carries from the last digit leftwards, turning 9s into 0s until a smaller digit absorbs the
// unit: "1299" becomes "1300".
bool AddUnitInLastPlace(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace wirecalc
