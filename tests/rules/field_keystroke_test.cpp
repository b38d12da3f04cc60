// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric_field/field_keystroke.h"

#include <gtest/gtest.h>

namespace wirecalc {
namespace {

// Exercises two rules for typing into a numeric field, each as a table of rows run against a free
// function. TypedFieldCharacter maps one typed character to the text that goes into the field, and
// AcceptsTypedFieldText judges a whole resulting text against the number of decimal places and the
// separators. The rows share no state, so their order does not matter.
const LocaleSeparators kPointComma{".", ","};
const LocaleSeparators kCommaPoint{",", "."};
const LocaleSeparators kCommaBlank{",", " "};

TEST(TypedFieldCharacter, MapsPointAndCommaToTheDecimalSeparator)
{
    const struct {
        const char* typed;
        LocaleSeparators separators;
        const char* put;
    } rows[] = {
        {".", kPointComma, "."},
        {",", kPointComma, ","},  // the thousands separator stays itself
        {".", kCommaBlank, ","},
        {",", kCommaBlank, ","},
        {".", kCommaPoint, "."},
        {",", kCommaPoint, ","},
        {".", {"\u066b", "\u066c"}, "\u066b"},
        {"5", kCommaBlank, "5"},
        {"e", kCommaBlank, "e"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("'") + row.typed + "' with decimal '" + row.separators.decimal + "'");
        EXPECT_EQ(TypedFieldCharacter(row.typed, row.separators), row.put);
    }
}

struct KeystrokeRow {
    const char* text;
    int places;
    LocaleSeparators separators;
    bool accepted;
};

TEST(AcceptsTypedFieldText, JudgesTheTextThatWouldResult)
{
    // Beginnings of a number such as "-", "." and "1.2E" have to pass, or the user could never
    // type the rest. The places limit counts only the digits between separator and exponent, so
    // "1.23E5" fits two places.
    const KeystrokeRow rows[] = {
        {"1", 2, kPointComma, true},
        {"-", 2, kPointComma, true},
        {"-1", 2, kPointComma, true},
        {".", 2, kPointComma, true},
        {"+", 2, kPointComma, false},  // "+" alone is no number
        {"E", 2, kPointComma, false},
        {"1.23", 2, kPointComma, true},
        {"1.234", 2, kPointComma, false},  // a third decimal in a two-place field
        {"1.2E", 2, kPointComma, true},
        {"1.2E5", 2, kPointComma, true},
        {"1.23E5", 2, kPointComma, true},
        {"1E+", 2, kPointComma, true},
        {"1E-5", 2, kPointComma, true},
        {"1E500", 2, kPointComma, true},
        {"1E5000", 2, kPointComma, false},  // exponent digits stop at 500
        {"1E4932", 2, kPointComma, true},
        {"1E4933", 2, kPointComma, false},  // beyond the extended range
        {"1.2.", 2, kPointComma, false},
        {"1,", 2, kPointComma, true},  // thousands separators are dropped
        {"1,234.5", 2, kPointComma, true},
        {"1 ", 2, kPointComma, true},  // trailing spaces are trimmed
        {"1 2", 2, kPointComma, false},
        {"1a", 2, kPointComma, false},
        {"1\t", 2, kPointComma, false},
        {"0x1", 2, kPointComma, false},
        {"1.", 0, kPointComma, true},
        {"1.5", 0, kPointComma, false},
        {"0.001", 3, kPointComma, true},
        {"0.0001", 3, kPointComma, false},
        {"1,55", 2, kCommaPoint, true},
        {"1,555", 2, kCommaPoint, false},
        {"1.5", 2, kCommaPoint, true},  // "." is the thousands separator: 15
        {"1,5", 2, kCommaBlank, true},
        {"1.5", 2, kCommaBlank, true},  // "." becomes ","
        {"1\u066b55", 2, {"\u066b", "\u066c"}, true},
        {"1\u066b555", 2, {"\u066b", "\u066c"}, false},
    };
    for (const KeystrokeRow& row : rows) {
        SCOPED_TRACE(std::string("'") + row.text + "' with " + std::to_string(row.places) + " places, decimal '" +
            row.separators.decimal + "'");
        EXPECT_EQ(AcceptsTypedFieldText(row.text, row.places, row.separators), row.accepted);
    }
}

TEST(AcceptsTypedFieldText, TakesLongTexts)
{
    const std::string digits(1 << 20, '7');
    // The 1000 decimals just fill the 1000 places, and "e-3" does not count towards them. One
    // digit more, on the next line, is refused.
    EXPECT_TRUE(AcceptsTypedFieldText("0." + digits.substr(0, 1000) + "e-3", 1000, kPointComma));
    EXPECT_FALSE(AcceptsTypedFieldText("0." + digits.substr(0, 1001), 1000, kPointComma));
    // 1,048,576 sevens make a number near 7.8E1048575, while the table above ends at exponent
    // 4932.
    EXPECT_FALSE(AcceptsTypedFieldText(digits, 2, kPointComma));  // far beyond the extended range
}

}  // namespace
}  // namespace wirecalc
