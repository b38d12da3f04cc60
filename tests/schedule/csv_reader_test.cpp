// SPDX-License-Identifier: GPL-3.0-or-later
// CSV splitting: quoting, line ends, line numbers and the faults, each input
// fed whole and in small blocks, which must not change what is read; and the
// other delimiters spreadsheets write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/csv_reader.h"

namespace wirecalc::schedule {
namespace {

// Small limits, so that dropped cells and long records show in short inputs.
constexpr std::size_t kKeptCells = 3;
// The limit covers a record as written, quotes and delimiters included: an opening quote followed
// by twenty x keeps 15 of them, and fourteen a with a comma leave room for one more byte.
constexpr std::size_t kMaxBytes = 16;

// A copy of one record that owns its texts, so that records gathered over many calls of the reader
// can be compared together with the expected list.
struct ReadRecord {
    std::uint64_t line;
    CsvFault fault;
    // Counts the cells beyond kKeptCells too, so it can be larger than keptCells.size():
    // "1,2,3,4,5" gives 5 here and three texts.
    std::size_t cellCount;
    std::vector<std::string> keptCells;
    // Lets EXPECT_EQ compare whole vectors of records, member by member.
    friend bool operator==(const ReadRecord&, const ReadRecord&) = default;
};

void PrintTo(const ReadRecord& record, std::ostream* os)
{
    *os << "{line " << record.line << ", fault " << static_cast<int>(record.fault) << ", " << record.cellCount
        << " cells:";
    // PrintToString escapes control bytes, so a stray "\r" or NUL in a cell is visible in the
    // failure text.
    for (const std::string& cell : record.keptCells)
        *os << " [" << testing::PrintToString(cell) << "]";
    *os << "}";
}

// Must run before the reader is fed again, as it takes the reader's current record and cells.
ReadRecord Snapshot(const CsvReader& reader)
{
    const CsvRecord& record = reader.Record();
    ReadRecord read{record.line, record.fault, record.cellCount, {}};
    // Only the first kKeptCells cells have a text to ask for; the count alone may go further, as
    // for a record of five cells.
    for (std::size_t i = 0; i < std::min(record.cellCount, kKeptCells); ++i) {
        read.keptCells.emplace_back(reader.Cell(i));
    }
    return read;
}

// blockSize 0 feeds the whole text at once.
std::vector<ReadRecord> ReadAll(std::string_view text, std::size_t blockSize, char delimiter, std::uint64_t firstLine)
{
    // The caller's part of the reader's protocol: feed blocks in order, take the records each one
    // completes, then call Finish once at the end. With blocks of one byte a "\r\n" or a doubled
    // quote is cut in two, and the records must come out the same.
    CsvReader reader(kKeptCells, kMaxBytes, delimiter, firstLine);
    std::vector<ReadRecord> records;
    const std::size_t step = blockSize == 0 ? std::max<std::size_t>(text.size(), 1) : blockSize;
    for (std::size_t start = 0; start < text.size(); start += step) {
        // substr stops at the end of the text, so the last block may be shorter than the step.
        std::string_view block = text.substr(start, step);
        // Next takes the block by reference and moves its start past what it has read. One block
        // can hold several records, so it is called until it returns false, which means that the
        // block is used up.
        while (reader.Next(block))
            records.push_back(Snapshot(reader));
    }
    // Gives the record still open when the text ends without a line break ("b,c" in "a\nb,c");
    // after a closed line it returns false and nothing is added.
    if (reader.Finish())
        records.push_back(Snapshot(reader));
    return records;
}

// One text with the records it must give. Rows name the delimiter and the first line only where
// they differ from a comma and 1.
struct ReaderCase {
    const char* name;
    std::string text;
    std::vector<ReadRecord> records;
    char delimiter = ',';
    std::uint64_t firstLine = 1;
};

void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr CsvFault kOk = CsvFault::None;

const ReaderCase kReaderCases[] = {
    {"plain_cells", "a,b,c\n", {{1, kOk, 3, {"a", "b", "c"}}}},
    {"crlf_line_ends", "a,b\r\nc,d\r\n", {{1, kOk, 2, {"a", "b"}}, {2, kOk, 2, {"c", "d"}}}},
    {"quoted_comma_and_doubled_quote", "\"x,y\",\"a\"\"b\"\n", {{1, kOk, 2, {"x,y", "a\"b"}}}},
    {"quoted_cell_ends_at_the_line_end", "\"1\r\n2\",b\nc\n",
        {{1, CsvFault::UnclosedQuote, 1, {"1"}}, {2, CsvFault::StrayQuote, 2, {"2\"", "b"}}, {3, kOk, 1, {"c"}}}},
    {"stray_opening_quote_swallows_no_line", "\"2,,\n3\n\n4\r5\n",
        {{1, CsvFault::UnclosedQuote, 1, {"2,,"}}, {2, kOk, 1, {"3"}}, {4, kOk, 1, {"4"}}, {5, kOk, 1, {"5"}}}},
    {"last_record_without_line_break", "a\nb,c", {{1, kOk, 1, {"a"}}, {2, kOk, 2, {"b", "c"}}}},
    {"empty_cells", ",,\n", {{1, kOk, 3, {"", "", ""}}}},
    {"quoted_empty_cell_is_no_blank_line", "\"\"\n", {{1, kOk, 1, {""}}}},
    {"blank_lines_skipped_but_counted", "\n\r\n\na\n\nb", {{4, kOk, 1, {"a"}}, {6, kOk, 1, {"b"}}}},
    {"lines_of_spaces_and_tabs_are_blank", "a\n  \n\t \r\n \rb", {{1, kOk, 1, {"a"}}, {5, kOk, 1, {"b"}}}},
    {"quoted_spaces_are_no_blank_line", "\" \"\n", {{1, kOk, 1, {" "}}}},
    {"counted_from_the_first_line_given", "a\n\nb\n", {{3, kOk, 1, {"a"}}, {5, kOk, 1, {"b"}}}, ',', 3},
    {"lone_carriage_returns", "a\rb\r", {{1, kOk, 1, {"a"}}, {2, kOk, 1, {"b"}}}},
    {"cells_beyond_the_kept_ones_are_counted", "1,2,3,4,5\n", {{1, kOk, 5, {"1", "2", "3"}}}},
    {"too_long_record_keeps_its_front", "aaaaaaaaaaaaaaaaaaaa,b\nc\n",
        {{1, CsvFault::TooLong, 2, {"aaaaaaaaaaaaaaaa", ""}}, {2, kOk, 1, {"c"}}}},
    {"too_long_open_quote_ends_at_its_line", "\"xxxxxxxxxxxxxxxxxxxx\nx\"\nz\n",
        {{1, CsvFault::TooLong, 1, {"xxxxxxxxxxxxxxx"}}, {2, CsvFault::StrayQuote, 1, {"x\""}}, {3, kOk, 1, {"z"}}}},
    {"quote_inside_unquoted_cell", "ab\"c,d\n", {{1, CsvFault::StrayQuote, 2, {"ab\"c", "d"}}}},
    {"text_after_closing_quote", "\"ab\"c,d\ne\n", {{1, CsvFault::StrayQuote, 2, {"abc", "d"}}, {2, kOk, 1, {"e"}}}},
    {"unclosed_quote_at_the_line_end", "a,\"bc\nd", {{1, CsvFault::UnclosedQuote, 2, {"a", "bc"}}, {2, kOk, 1, {"d"}}}},
    {"unclosed_quote_at_the_end", "a,\"bc", {{1, CsvFault::UnclosedQuote, 2, {"a", "bc"}}}},
    {"nul_and_high_bytes_are_text", std::string("a\0b,\xFF\xFE\n", 7),
        {{1, kOk, 2, {std::string("a\0b", 3), "\xFF\xFE"}}}},
    {"empty_input", "", {}},
    {"semicolons_leave_decimal_commas_in_cells", "50;2,5;\"a;b\"\r\n", {{1, kOk, 3, {"50", "2,5", "a;b"}}}, ';'},
    {"semicolon_after_closing_quote", "\"2,5\";x\n", {{1, kOk, 2, {"2,5", "x"}}}, ';'},
    {"comma_after_closing_quote_is_stray_in_semicolon_table", "\"a\",b;c\n",
        {{1, CsvFault::StrayQuote, 2, {"a,b", "c"}}}, ';'},
    {"tabs", "a\tb,c\t\"d\te\"\n", {{1, kOk, 3, {"a", "b,c", "d\te"}}}, '\t'},
    {"line_of_tabs_is_a_row_of_a_tab_table", "a\n \n\t\n", {{1, kOk, 1, {"a"}}, {3, kOk, 2, {"", ""}}}, '\t'},
};

// Combine pairs each case with each block size, so the parameter is a tuple and a case runs three
// times.
class CsvReaderTest : public testing::TestWithParam<std::tuple<ReaderCase, std::size_t>> {};

TEST_P(CsvReaderTest, ReadsRecords)
{
    const auto& [readerCase, blockSize] = GetParam();
    EXPECT_EQ(ReadAll(readerCase.text, blockSize, readerCase.delimiter, readerCase.firstLine), readerCase.records);
}

// 0 stands for the whole text at once; 1 cuts between any two bytes, and 5 makes blocks that can
// hold the end of one record and the start of the next.
INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderTest,
    testing::Combine(testing::ValuesIn(kReaderCases), testing::Values(0, 1, 5)),
    [](const testing::TestParamInfo<CsvReaderTest::ParamType>& info) {
        // The block size has to be part of the name, because GoogleTest requires unique names
        // within a suite and the case name alone would appear three times.
        const std::size_t blockSize = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
            (blockSize == 0 ? "_whole" : "_blocks_of_" + std::to_string(blockSize));
    });

// The cells as written, quotes and all, which a malformed record is shown by.
struct WrittenCase {
    const char* name;
    std::string text;
    // Unlike ReadRecord's cells these keep their quotes: "\"a,b\"" is expected with both quotes,
    // where Cell would give a,b.
    std::vector<std::string> writtenCells;  // the kept ones
    // One string with its delimiters, but without the line break that ends the record.
    std::string writtenRest;                // from the first cell not kept on
    char delimiter = ',';
};

void PrintTo(const WrittenCase& c, std::ostream* os)
{
    *os << c.name;
}

// In the second row the three kept cells are 1, an empty one and 3, and the rest is 4,"5,6",7 in
// one piece. The record that is too long is cut at kMaxBytes = 16: fourteen a, the comma and one
// b.
const WrittenCase kWrittenCases[] = {
    {"quotes_kept", "\"2\"x,\"a,b\",\"\"\"\"\n", {"\"2\"x", "\"a,b\"", "\"\"\"\""}, ""},
    {"cells_beyond_the_kept_ones", "1,,3,4,\"5,6\",7\r\n", {"1", "", "3"}, "4,\"5,6\",7"},
    {"open_quote_to_the_line_end", "\"2,,,,\nx\n", {"\"2,,,,"}, ""},
    {"too_long_record_cut", "aaaaaaaaaaaaaa,bbbbbbbb\n", {"aaaaaaaaaaaaaa", "b"}, ""},
    {"semicolons_between_the_rest", "1;;3;4;\"5;6\";7\r\n", {"1", "", "3"}, "4;\"5;6\";7", ';'},
};

class CsvWrittenTest : public testing::TestWithParam<std::tuple<WrittenCase, std::size_t>> {};

TEST_P(CsvWrittenTest, KeepsCellsAsWritten)
{
    const auto& [writtenCase, blockSize] = GetParam();
    CsvReader reader(kKeptCells, kMaxBytes, writtenCase.delimiter);
    const std::string& text = writtenCase.text;
    bool read = false;
    // Stops at the first finished record, since the cells are read from the reader's current
    // record and feeding it more would move it on. Lines after the first are there only to show
    // that they stay out of the written text.
    for (std::size_t start = 0; start < text.size() && !read; start += blockSize) {
        std::string_view block = std::string_view(text).substr(start, blockSize);
        read = reader.Next(block);
    }
    // Every row's text has a line break, so Next must report a record without a call of Finish.
    ASSERT_TRUE(read);
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < std::min(reader.Record().cellCount, kKeptCells); ++i) {
        cells.emplace_back(reader.WrittenCell(i));
    }
    EXPECT_EQ(cells, writtenCase.writtenCells);
    // For a record of no more than kKeptCells cells there is nothing from that index on, and the
    // result must be empty.
    EXPECT_EQ(reader.WrittenCellsFrom(kKeptCells), writtenCase.writtenRest);
}

// 1000 is longer than the texts above and so feeds them whole. The 0 used for CsvReaderTest would
// not do here, as the loop steps by the block size and would never move forward.
INSTANTIATE_TEST_SUITE_P(Cases, CsvWrittenTest,
    testing::Combine(testing::ValuesIn(kWrittenCases), testing::Values(1000, 1, 5)),
    [](const testing::TestParamInfo<CsvWrittenTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_blocks_of_" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace wirecalc::schedule
