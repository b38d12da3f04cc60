// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/calculator_engine.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "calc/float_errors.h"

namespace wirecalc {
namespace {

// Drives the calculator by strings of key characters and checks the text shown, the beeps, the
// error state and the value behind the text. PressAll turns each character into a key and presses
// it; the tests then query the engine. Two sets of separators show that the decimal mark follows
// the locale, here the first of each pair. CalculatorText, which writes a number without an
// engine, is tested on its own at the end.
const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaPoint{",", "."};

// Presses the keys that the characters stand for ("<" is Backspace) and
// counts the presses that call for a beep.
int PressAll(CalculatorEngine& engine, std::string_view keys, const LocaleSeparators& separators)
{
    int beeps = 0;
    for (char c : keys) {
        const std::optional<CalculatorKey> key =
            c == '<' ? CalculatorKey::Backspace : CalculatorKeyFor(std::string_view(&c, 1), separators);
        // A character without a key fails the test but does not stop it; the check below keeps the
        // empty key from being pressed.
        EXPECT_TRUE(key.has_value()) << "no key for '" << c << "'";
        if (key && !engine.Press(*key))
            ++beeps;
    }
    return beeps;
}

// A start value, the keys pressed after it, and the text and number of beeps they must lead to.
struct SequenceRow {
    double start;
    const char* keys;
    LocaleSeparators separators;
    const char* text;
    int beeps;
};

// Percent depends on the pending operator. For + and - it is a share of the first operand: 200+10%
// adds 20 and gives 220. For * and / it is a plain fraction: 200/10% is 200 / 0.1 = 2000. A
// refused key beeps and leaves the text alone, so in "1/0=5+" the division, the 5 and the + make
// three beeps.
TEST(CalculatorEngine, ComputesByImmediateExecution)
{
    const SequenceRow rows[] = {
        {0, "1/3=", kPointComma, "0.333333333333333", 0},
        {0, "2+3*4=", kPointComma, "20", 0},  // left to right, no precedence
        {0, "10-4/2=", kPointComma, "3", 0},
        {0, "2+3*", kPointComma, "5", 0},    // each operator shows the running result
        {0, "5+*2=", kPointComma, "10", 0},  // the later of two operators counts
        {0, "9Q", kPointComma, "3", 0},
        {0, "9q", kPointComma, "3", 0},
        {0, "4R", kPointComma, "0.25", 0},
        {0, "5_", kPointComma, "-5", 0},
        {0, "5__", kPointComma, "5", 0},
        {0, "1.5", kPointComma, "1.5", 0},
        {0, "1..5", kPointComma, "1.5", 1},
        {0, "1,5", kPointComma, "1.5", 0},  // "," is a decimal key too
        {0, "1,5", kCommaPoint, "1,5", 0},
        {0, "1/4=", kCommaPoint, "0,25", 0},
        {0, "200+10%", kPointComma, "220", 0},
        {0, "200-10%", kPointComma, "180", 0},
        {0, "200*10%", kPointComma, "20", 0},
        {0, "200/10%", kPointComma, "2000", 0},
        {0, "50%", kPointComma, "0.5", 0},
        {0, "123<", kPointComma, "12", 0},
        {0, "1<", kPointComma, "0", 0},
        {0, "1<<", kPointComma, "0", 0},
        {0, "1234567890123456", kPointComma, "123456789012345", 1},  // 15 digits at most
        {0, "0.0000000000000012", kPointComma, "0.000000000000001", 1},
        {0, "1/10000000=", kPointComma, "1E-7", 0},
        {0, "99999999*99999999*99999999=", kPointComma, "9.9999997E23", 0},
        {0, "1/0=", kPointComma, "Error", 1},
        {0, "0R", kPointComma, "Error", 1},
        {0, "4_Q", kPointComma, "Error", 1},
        {0, "1/0=5+", kPointComma, "Error", 3},  // only C leaves the error state
        {0, "1/0=C7", kPointComma, "7", 1},
        {0, "1/0=c", kPointComma, "0", 1},
        {12.5, "", kPointComma, "12.5", 0},
        {12.5, "3", kPointComma, "3", 0},  // typing replaces the start value
        {12.5, "+1=", kPointComma, "13.5", 0},
        {12.5, "_", kPointComma, "-12.5", 0},
        {0.1, "+0.2=", kPointComma, "0.3", 0},
    };
    for (const SequenceRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << " then '" << row.keys << "'");
        // A new engine for each row, so that no error state or pending operator carries over.
        CalculatorEngine engine(row.start);
        EXPECT_EQ(PressAll(engine, row.keys, row.separators), row.beeps);
        EXPECT_EQ(engine.Text(row.separators), row.text);
        // The error flag has to agree with the text in both directions.
        EXPECT_EQ(engine.IsError(), std::string_view(row.text) == "Error");
    }
}

// The value keeps the full double quotient although the text stops at 15 digits. The second
// sequence goes on in the same engine, where its first digit begins a new number after the "=";
// the error it ends in reads as 0.
TEST(CalculatorEngine, ValueIsTheNumberShown)
{
    CalculatorEngine engine(0);
    PressAll(engine, "1/3=", kPointComma);
    EXPECT_EQ(engine.Value(), 1.0 / 3);
    PressAll(engine, "1/0=", kPointComma);
    EXPECT_EQ(engine.Value(), 0.0);
}

// Unlike a division by zero, which beeps and shows "Error", a result too large for a double is
// thrown. With no second operand typed, "=" uses the number shown: 1.5e308 + 1.5e308 is 3e308,
// above the limit of about 1.8e308. In the percent row, 99 percent of 1e308 on top of 1e308 would
// be 1.99e308.
TEST(CalculatorEngine, RaisesOverflowBeyondTheDoubleRange)
{
    const struct {
        double start;
        const char* keys;
        CalculatorKey failing;
        const char* textAfter;
    } rows[] = {
        {1e308, "*10", CalculatorKey::Equals, "10"},
        {1e200, "*", CalculatorKey::Equals, "1E200"},
        {1.5e308, "+", CalculatorKey::Equals, "1.5E308"},
        {1e308, "+99", CalculatorKey::Percent, "99"},
        {DBL_TRUE_MIN, "", CalculatorKey::Reciprocal, "4.94065645841247E-324"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << " then '" << row.keys << "'");
        CalculatorEngine engine(row.start);
        // These keys must all succeed; the overflow belongs to the failing key pressed next.
        PressAll(engine, row.keys, kPointComma);
        EXPECT_THROW(engine.Press(row.failing), EOverflow);
        EXPECT_EQ(engine.Text(kPointComma), row.textAfter) << "a failed step changes nothing";
        EXPECT_FALSE(engine.IsError());
    }
}

// An integer of 15 digits, such as 1e14, is still written out, while 1e15 needs 16 and turns
// scientific. Trailing zeros are dropped, and negative zero shows no sign.
TEST(CalculatorText, WritesFifteenSignificantDigits)
{
    const std::pair<double, const char*> rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e-7, "-1.5E-7"},
        {123456789012345678.0, "1.23456789012346E17"},
        {DBL_MAX, "1.79769313486232E308"},
        {DBL_TRUE_MIN, "4.94065645841247E-324"},
    };
    for (const auto& [value, text] : rows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CalculatorText(value, kPointComma), text);
    }
    // The locale's decimal mark is used in the scientific form as well.
    EXPECT_EQ(CalculatorText(-1.5e-7, kCommaPoint), "-1,5E-7");
}

}  // namespace
}  // namespace wirecalc
