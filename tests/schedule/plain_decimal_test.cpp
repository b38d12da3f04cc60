// SPDX-License-Identifier: GPL-3.0-or-later
// The quick reading of plain decimals against the numeric field's own
// conversion (correctly rounded by the C library), which it must equal bit
// for bit wherever it reads a text, and the texts it leaves to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "calc/locale_separators.h"
#include "numeric_field/field_number.h"
#include "schedule/plain_decimal.h"

namespace wirecalc::schedule {
namespace {

const LocaleSeparators kPoint{".", ""};

// The 80 bits of an extended value (the rest of its storage is padding).
bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

void ExpectAsTheField(const std::string& text)
{
    const std::optional<Extended> quick = PlainDecimal(text);
    ASSERT_TRUE(quick.has_value()) << text;
    const std::optional<Extended> field = ConvertFieldText(text, kPoint);
    ASSERT_TRUE(field.has_value()) << text;
    EXPECT_TRUE(SameBits(*quick, *field)) << text;
}

TEST(PlainDecimalTest, ReadsAsTheFieldAtTheEdges)
{
    // 19 significant digits, the most below 2^64; 27 decimals, the most whose
    // power of ten is exact; ties of the extended format (2^64 + 1 halves);
    // a negative zero.
    for (const char* text : {"0", "-0", "0.0", "230", "0.1", "0.75", "1.45", "15.6", "9999999999999999999",
             "1844674407370955161", "0.000000000000000000000000001", "123456789.0123456789", "18446744073709551617",
             "000000000000000000000000001.5", "-400.25", "0.3", "2.4997"}) {
        const std::string plain(text);
        if (!PlainDecimal(plain))
            continue;  // left to the field: checked below
        ExpectAsTheField(plain);
    }
    EXPECT_TRUE(std::signbit(*PlainDecimal("-0")));
}

TEST(PlainDecimalTest, LeavesEveryOtherTextToTheField)
{
    for (const char* text : {"", "-", ".", "5.", ".5", "+5", "1e3", "1,5", " 1", "1 ", "1.2.3", "--1", "0x10",
             "12345678901234567890", "0.0000000000000000000000000001", "inf", "nan"}) {
        EXPECT_FALSE(PlainDecimal(text).has_value()) << text;
    }
}

TEST(PlainDecimalTest, ReadsRandomDecimalsAsTheField)
{
    std::mt19937_64 random(60228);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const int count = digitCount(random);
        std::uniform_int_distribution<int> pointAt(0, count - 1);
        const int before = 1 + pointAt(random);  // digits before the point
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < count; ++d) {
            if (d == before)
                text += '.';
            text += char('0' + digit(random));
        }
        ExpectAsTheField(text);
    }
}

}  // namespace
}  // namespace wirecalc::schedule
