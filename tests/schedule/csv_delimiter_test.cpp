// SPDX-License-Identifier: GPL-3.0-or-later
// The front of a table: the delimiter its header's names are split by, the
// names in any case, and what may stand before the header (a byte order
// mark, blank lines, Excel's sep= line) or make the table unreadable (UTF-16).
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "schedule/csv_delimiter.h"
#include "support/case_name.h"

namespace wirecalc::schedule {
namespace {

using namespace std::string_literals;

// One row of the table below: `header` is handed to HeaderDelimiter as it stands, line break and
// any rows under it included, and the answer must be `delimiter`.
struct DelimiterCase {
    const char* name;
    std::string header;
    char delimiter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DelimiterCase. Without it a failing case is shown as a dump of the struct's bytes instead of its
// name.
void PrintTo(const DelimiterCase& c, std::ostream* os)
{
    *os << c.name;
}

// Worked example: "length;voltage;current;section,entry" gives three known names when split at
// semicolons and only one ("entry") at commas, so the semicolon wins. In
// "length,voltage,current;section" commas give two names and the semicolon one. "a;b" holds no
// name under either split, so the count of cells decides, two against one. With nothing to split,
// as in "length" or an empty text, the comma is the answer.
const DelimiterCase kDelimiterCases[] = {
    {"commas", "length,voltage,current,section\r\n5,", ','},
    {"semicolons_with_decimal_commas_below", "length;voltage;current;section\n1;2,5\n", ';'},
    {"tabs", "length\tvoltage\tcurrent\tsection\n", '\t'},
    {"names_trimmed_in_any_case", " Length ; VOLTAGE;current;Section\n", ';'},
    {"quoted_names", "\"length\";\"voltage\";current;section\n", ';'},
    {"without_line_break", "length;voltage", ';'},
    // Where no split gives only names, the one with the most names is taken,
    // so that the error names the cell at fault ("section,", "current,section").
    {"semicolons_around_a_stray_comma", "length;voltage;current;section,\n", ';'},
    {"semicolons_around_a_comma_for_one", "length;voltage;current;section,entry\n", ';'},
    {"tabs_around_a_comma_for_one", "length\tvoltage\tcurrent,section\n", '\t'},
    {"commas_around_a_semicolon_for_one", "length,voltage,current;section\n", ','},
    {"no_names_split_into_the_most_cells", "a;b\n", ';'},
    {"a_row_for_a_header_splits_at_commas", "1,12,0.01,0.001\n", ','},
    {"one_name", "length\n", ','},
    {"nothing", "", ','},
};

class HeaderDelimiterTest : public testing::TestWithParam<DelimiterCase> {};

TEST_P(HeaderDelimiterTest, SplitsIntoKnownNames)
{
    EXPECT_EQ(HeaderDelimiter(GetParam().header), GetParam().delimiter);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderDelimiterTest, testing::ValuesIn(kDelimiterCases), test::CaseName{});

TEST(ColumnNamedTest, TrimsSpacesAndIgnoresCase)
{
    EXPECT_EQ(ColumnNamed("length"), InputColumn::Length);
    EXPECT_EQ(ColumnNamed(" Max_Drop  "), InputColumn::MaxDrop);
    EXPECT_EQ(ColumnNamed("FAULT_TIME"), InputColumn::FaultTime);
    // Near misses: a space where the name has an underscore, one letter too many or too few, and a
    // letter outside ASCII. The tab and the carriage return show that only spaces are trimmed.
    // PrintToString escapes such bytes, so that a failure shows which text it was.
    for (const char* notAName : {"", "   ", "max drop", "lengths", "lengt", "\tlength", "length\r", "l\xC3\xA9ngth"})
        EXPECT_EQ(ColumnNamed(notAName), std::nullopt) << testing::PrintToString(notAName);
}

// Where the header starts; or, with `refusal` set, the message that refuses
// the table on line headerLine.
struct StartCase {
    const char* name;
    std::string text;
    // Counted in bytes from the start of the text, with the byte order mark, blank lines and sep=
    // line before the header included. A refused table has no offset to compare, so those rows
    // just write 0.
    std::size_t headerOffset = 0;
    // Counted from 1; for a refused table it is the line the refusal must name.
    std::uint64_t headerLine = 1;
    std::optional<char> sepDelimiter = std::nullopt;
    // Empty means that the table is accepted; any other text makes the test expect a refusal with
    // exactly this message.
    std::string refusal = {};
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

// Has to stay above kStartCases: both are initialised at run time in the order they are defined,
// and the rows there append this string to their messages.
const std::string kSaveAsUtf8 = "save the table as UTF-8 (in Excel: CSV UTF-8)";

const StartCase kStartCases[] = {
    {"header_first", "length,voltage\n", 0, 1},
    {"byte_order_mark", "\xEF\xBB\xBFlength;voltage\r\n", 3, 1},
    // "\n", " \r\n", "\t\t\r" (a lone CR), " \n": four lines before the header.
    {"lines_of_spaces_and_tabs", "\n \r\n\t\t\r \nlength\n", 9, 5},
    {"spaces_before_the_header_are_its_own", "  length\n", 0, 1},
    {"sep_line", "sep=;\r\nlength;voltage\r\n", 7, 2, ';'},
    {"sep_line_after_byte_order_mark", "\xEF\xBB\xBFsep=,\nlength\n", 9, 2, ','},
    {"sep_line_tab_in_capitals", "SEP=\t\nlength\n", 6, 2, '\t'},
    {"sep_line_after_a_blank_line", "\nsep=;\n\nlength\n", 8, 4, ';'},
    {"second_sep_line_is_the_header", "sep=;\nsep=,\n", 6, 2, ';'},
    {"sep_line_alone", "sep=;", 5, 1, ';'},
    {"blank_to_the_end", "\n  ", 3, 2},
    {"nul_after_the_header_is_no_matter_here", "length\n\0\n"s, 0, 1},
    {"utf16_little_endian", "\xFF\xFEl\0e\0"s, 0, 1, std::nullopt, "the table is UTF-16 text; " + kSaveAsUtf8},
    {"utf16_big_endian", "\xFE\xFF\0l\0e"s, 0, 1, std::nullopt, "the table is UTF-16 text; " + kSaveAsUtf8},
    {"nul_in_the_first_line_not_blank", "\n l\0e\0\n\0"s, 0, 2, std::nullopt,
        "NUL bytes, as in UTF-16 text; " + kSaveAsUtf8},
    {"sep_line_other_delimiter", "sep=|\n", 0, 1, std::nullopt,
        "'sep=|' names a delimiter other than ',', ';' and tab"},
    {"sep_line_two_delimiters", "\r\nsep=;;\r\n", 0, 2, std::nullopt,
        "'sep=;;' names a delimiter other than ',', ';' and tab"},
};

class ReadTableStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(ReadTableStartTest, FindsTheHeader)
{
    const StartCase& expected = GetParam();
    const std::variant<TableStart, TableRefusal> start = ReadTableStart(expected.text);
    if (!expected.refusal.empty()) {
        ASSERT_TRUE(std::holds_alternative<TableRefusal>(start));
        EXPECT_EQ(std::get<TableRefusal>(start).message, expected.refusal);
        EXPECT_EQ(std::get<TableRefusal>(start).line, expected.headerLine);
        // The checks below read a TableStart, which a refused table does not hold; std::get would
        // throw.
        return;
    }
    // The message after << is evaluated only when the assertion fails, which is when the variant
    // does hold a TableRefusal.
    ASSERT_TRUE(std::holds_alternative<TableStart>(start)) << std::get<TableRefusal>(start).message;
    // Worked out from the text itself, so the rows need no field for it.
    EXPECT_EQ(std::get<TableStart>(start).byteOrderMark, expected.text.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(std::get<TableStart>(start).headerOffset, expected.headerOffset);
    EXPECT_EQ(std::get<TableStart>(start).headerLine, expected.headerLine);
    EXPECT_EQ(std::get<TableStart>(start).sepDelimiter, expected.sepDelimiter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadTableStartTest, testing::ValuesIn(kStartCases), test::CaseName{});

TEST(HoldsHeaderLineTest, WaitsForTheWholeHeaderLine)
{
    // A lone carriage return ends a line too. The UTF-16 mark is enough by its two bytes, and
    // "sep=|" by its line end, since the table is refused whatever follows. After a usable sep=
    // line the header is still to come, so "sep=;\n" is too short, as is "sep=;\r\nlength" with
    // its header line still open.
    for (const char* enough : {"length\n", "\n \t\nlength\r", "sep=;\nlength\n", "\xFF\xFE", "sep=|\n"})
        EXPECT_TRUE(HoldsHeaderLine(enough)) << testing::PrintToString(enough);
    // "sep=" may yet become "sep=;".
    for (const char* tooShort : {"", "length", "\n  \n", " \t", "sep=;\n", "sep=", "sep=;\r\nlength"})
        EXPECT_FALSE(HoldsHeaderLine(tooShort)) << testing::PrintToString(tooShort);
}

}  // namespace
}  // namespace wirecalc::schedule
