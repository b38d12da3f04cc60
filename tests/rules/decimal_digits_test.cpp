// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/decimal_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace wirecalc {
namespace {

// Adds one to a string of digits in place and checks the string and the returned flag, which is
// true only when the text got longer: "999" becomes "1000", while "0099" becomes "0100" at the
// same length.
TEST(AddUnitInLastPlace, CarriesThroughNinesAndOutOfTheFirstDigit)
{
    const struct {
        const char* name;
        const char* digits;
        const char* sum;
        bool grew;
    } rows[] = {
        {"last digit only", "123", "124", false},
        {"carry through nines", "1299", "1300", false},
        {"leading zeros stay", "0099", "0100", false},
        {"carry out of the first digit", "999", "1000", true},
        {"single nine", "9", "10", true},
        {"single zero", "0", "1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh string, as the call changes its argument.
        std::string digits = row.digits;
        EXPECT_EQ(AddUnitInLastPlace(digits), row.grew);
        EXPECT_EQ(digits, row.sum);
    }
}

}  // namespace
}  // namespace wirecalc
