// SPDX-License-Identifier: GPL-3.0-or-later
// CSV writing: which cells are quoted and how, and that every written record
// reads back to the same cells, with each delimiter.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "schedule/csv_reader.h"
#include "schedule/csv_writer.h"
#include "support/case_name.h"

namespace wirecalc::schedule {
namespace {

// One cell and its exact form in the file. `written` leaves out the delimiter in front, which the
// test adds itself.
struct CellCase {
    const char* name;
    std::string cell;
    std::string written;
    char delimiter = ',';
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

// A cell is quoted when it holds a quote, a line feed, a carriage return or the delimiter of its
// own table, and quotes inside are doubled: 2" becomes "2""". So "1,5" is quoted in a comma table
// and not in a tab table. In the NUL row the literal is split because "\02" would be read as one
// octal escape, and the length 3 keeps the NUL in the string.
const CellCase kCellCases[] = {
    {"empty", "", ""},
    {"plain_number", "35.000", "35.000"},
    {"grouped_number", "1,234.600", "\"1,234.600\""},
    {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
    {"lone_quote", "\"", "\"\"\"\""},
    {"line_feed", "a\nb", "\"a\nb\""},
    {"carriage_return", "a\rb", "\"a\rb\""},
    {"spaces_stay_unquoted", " 12 ", " 12 "},
    {"nul_byte_unquoted",
        std::string("1\0"
                    "2",
            3),
        std::string("1\0"
                    "2",
            3)},
    {"semicolon_in_comma_table", "a;b", "a;b"},
    {"decimal_comma_in_semicolon_table", "1 234,600", "1 234,600", ';'},
    {"semicolon_in_semicolon_table", "a;b", "\"a;b\"", ';'},
    {"quote_in_semicolon_table", "2\"", "\"2\"\"\"", ';'},
    {"comma_in_tab_table", "1,5", "1,5", '\t'},
    {"tab_in_tab_table", "a\tb", "\"a\tb\"", '\t'},
};

class CsvCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(CsvCellTest, QuotesWhenNeeded)
{
    // Starts with a cell already in the line, so the test sees both that the delimiter is put in
    // front of the new cell and that the earlier text stays.
    std::string line = "x";
    AppendCsvNextCell(line, GetParam().cell, GetParam().delimiter);
    std::string expected = "x";
    expected += GetParam().delimiter;
    EXPECT_EQ(line, expected.append(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvCellTest, testing::ValuesIn(kCellCases), wirecalc::test::CaseName{});

TEST(CsvWriterTest, EndsRecordsWithCrlf)
{
    std::string line;
    AppendCsvCell(line, "a", ',');
    AppendCsvNextCell(line, "b", ',');
    EndCsvRecord(line);
    EXPECT_EQ(line, "a,b\r\n");
}

// Random cells drawn mostly from the characters that need quoting; no line
// breaks, which the reader takes as the end of the record even in quotes.
TEST(CsvWriterTest, RandomRecordsReadBack)
{
    // A constant seed, so that a failing round comes back on the next run with the same standard
    // library.
    std::mt19937 random(20240607);
    // The length is given because the last of the ten characters is a NUL, where a plain literal
    // would end. The quote stands in it twice and is therefore drawn twice as often.
    const std::string alphabet(",;\t\"\" a1\xFF\0", 10);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is included, so empty cells and records of nothing but delimiters come up too.
    std::uniform_int_distribution<std::size_t> length(0, 6);
    const char delimiters[] = {',', ';', '\t'};
    for (int round = 0; round < 30000; ++round) {
        // The three delimiters take turns, 10000 rounds for each.
        const char delimiter = delimiters[round % 3];
        std::vector<std::string> cells(3);
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The length is drawn once, in the loop's first part, and n then counts down.
            for (std::size_t n = length(random); n > 0; --n)
                cells[i] += alphabet[pick(random)];
            // Only the first cell goes without a delimiter in front.
            if (i == 0)
                AppendCsvCell(text, cells[i], delimiter);
            else
                AppendCsvNextCell(text, cells[i], delimiter);
        }
        EndCsvRecord(text);

        // 1024 is far above the longest record: a cell of six quotes is written as 14 bytes, so
        // three cells with two delimiters and the line end take at most 46. TooLong therefore
        // cannot hide a quoting error.
        CsvReader reader(cells.size(), 1024, delimiter);
        std::string_view input = text;
        ASSERT_TRUE(reader.Next(input)) << testing::PrintToString(text);
        ASSERT_EQ(reader.Record().fault, CsvFault::None);
        ASSERT_EQ(reader.Record().cellCount, cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_EQ(reader.Cell(i), cells[i]) << testing::PrintToString(text);
        }
        // The single record must have used up the whole text, and Finish must find nothing left
        // over; a line break written inside a record would show here as a second one.
        EXPECT_FALSE(reader.Next(input));
        EXPECT_FALSE(reader.Finish());
    }
}

}  // namespace
}  // namespace wirecalc::schedule
