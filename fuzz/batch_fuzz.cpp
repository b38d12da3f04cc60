// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes wirecalc-cli --batch, the CSV reader and the row conversion, on any
// input bytes: every non-blank line after the header gives exactly one
// output row, every output row has as many cells as the header, the cells
// separated as in the output's header, and a byte order mark and a sep= line
// come first exactly when the input had them.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "cli/output_buffer.h"
#include "fuzz/fuzz_support.h"

namespace wirecalc::fuzz {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TableShape {
    std::size_t rows = 0;  // the lines after the header that are not blank
    bool sepLine = false;  // a line "sep=..." before the header
};

// Lines ended by LF, CRLF or a lone CR, the last one also without an end.
// Before the header a line of only spaces and tabs is blank, and the first
// other one that starts with "sep=" in any case is a sep= line; after it a
// line of only spaces and tabs that holds no delimiter is blank.
TableShape ShapeOf(std::string_view text, char delimiter)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    TableShape shape;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        const bool spacesAndTabs = line.find_first_not_of(" \t") == std::string_view::npos;
        if (headerSeen) {
            if (!spacesAndTabs || line.find(delimiter) != std::string_view::npos)
                ++shape.rows;
        } else if (!spacesAndTabs) {
            std::string opening(line.substr(0, 4));
            std::transform(opening.begin(), opening.end(), opening.begin(),
                [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
            if (!shape.sepLine && opening == "sep=")
                shape.sepLine = true;
            else
                headerSeen = true;
        }
    }
    return shape;
}

// The cells of one CSV record written without line breaks; 0 when its quoting is broken.
std::size_t CellCount(std::string_view record, char delimiter)
{
    std::size_t cells = 1;
    bool quoted = false;
    bool cellStart = true;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < record.size() && record[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
        } else if (c == delimiter) {
            ++cells;
            cellStart = true;
            continue;
        } else if (c == '"') {
            if (!cellStart)
                return 0;
            quoted = true;
        } else if (c == '\r' || c == '\n') {
            return 0;
        }
        cellStart = false;
    }
    return quoted ? 0 : cells;
}

// The output header: name and from, the input columns the tool knows, in its
// fixed order, then (separated by the output's delimiter) load_current with
// power, the choice's columns when max_drop,
// installation or fault_current is among them, the capacity's with
// installation, device_i2 with protective_device, the short circuit's with
// fault_current, the line's results, conductor_temperature with temperature
// or a real cable, resistance_20c with a real cable, not_checked with a
// choice, error and, when exact, the exact columns.
bool IsOutputHeader(std::string_view header, bool exact, char delimiter)
{
    static constexpr std::string_view kInputs[] = {"name", "from", "length", "voltage", "current", "section", "entry",
        "material", "conductors", "max_drop", "phases", "power", "power_factor", "temperature", "installation",
        "insulation", "ambient", "circuits", "arrangement", "soil_resistivity", "protective_device", "device_type",
        "reactance", "fault_current", "fault_time"};
    std::size_t next = 0;  // kInputs before it are used up
    bool maxDrop = false;
    bool installation = false;
    bool temperature = false;
    bool device = false;
    bool fault = false;
    bool power = false;
    for (;;) {
        const std::size_t comma = header.find(delimiter);
        const std::string_view name = header.substr(0, comma);
        std::size_t at = next;
        while (at < std::size(kInputs) && kInputs[at] != name)
            ++at;
        if (at == std::size(kInputs))
            break;
        maxDrop = maxDrop || name == "max_drop";
        installation = installation || name == "installation";
        temperature = temperature || name == "temperature";
        device = device || name == "protective_device";
        fault = fault || name == "fault_current";
        power = power || name == "power";
        next = at + 1;
        if (comma == std::string_view::npos)
            return false;
        header.remove_prefix(comma + 1);
    }
    const bool chooses = maxDrop || installation || fault;
    const bool realCable = installation || fault;
    std::string expected;
    if (power)
        expected += "load_current,";
    if (chooses)
        expected += "chosen_section,chosen_diameter,limited_by,";
    if (installation)
        expected += "capacity_rule,table_capacity,ambient_factor,grouping_factor,soil_factor,capacity,capacity_use,";
    if (device)
        expected += "device_i2,";
    if (fault)
        expected += "short_circuit_minimum,k,";
    expected += "resistance,drop,load_voltage,drop_percent,power_loss,";
    if (temperature || realCable)
        expected += "conductor_temperature,";
    if (realCable)
        expected += "resistance_20c,";
    if (chooses)
        expected += "not_checked,";
    expected += "error";
    if (exact)
        expected += ",resistance_exact,drop_exact,load_voltage_exact";
    std::replace(expected.begin(), expected.end(), ',', delimiter);
    return next > 0 && header == expected;
}

int MemoryFile(const char* name)
{
    const int fd = memfd_create(name, 0);
    if (fd < 0)
        Fail("no memory file");
    return fd;
}

std::string Contents(int fd)
{
    std::string text(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
    if (pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        Fail("cannot read back the output");
    return text;
}

void Refill(int fd, std::string_view text)
{
    if (ftruncate(fd, 0) != 0 || pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
        lseek(fd, 0, SEEK_SET) != 0)
        Fail("cannot fill a memory file");
}

}  // namespace
}  // namespace wirecalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wirecalc;
    using namespace wirecalc::fuzz;
    static const int input = MemoryFile("input");
    static const int output = MemoryFile("output");
    static const int errors = MemoryFile("errors");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Refill(input, text);
    Refill(output, {});
    Refill(errors, {});
    const bool exact = size % 2 == 1;
    // Kept from run to run, as their blocks take long to set up under the sanitizers.
    static cli::OutputBuffer out(output, "the output");
    static cli::OutputBuffer err(errors, "the error output");
    // Every third input with a delimiter forced, which its header may not use.
    const std::optional<char> delimiter = size % 3 == 2 ? std::optional<char>(';') : std::nullopt;
    const int status = cli::RunBatch(input, {std::nullopt, exact, true, delimiter}, out, err);
    out.Flush();
    err.Flush();
    const std::string written = Contents(output);
    if (status == 2) {
        if (!written.empty())
            Fail("a refused input still gave rows");
        return 0;
    }
    std::size_t rows = 0;
    std::size_t headerCells = 0;
    std::string_view rest = written;
    const bool byteOrderMark = rest.starts_with(kByteOrderMark);
    if (byteOrderMark != text.starts_with(kByteOrderMark))
        Fail("a byte order mark is not written back exactly when the input has one");
    if (byteOrderMark)
        rest.remove_prefix(kByteOrderMark.size());
    const bool sepLine = rest.starts_with("sep=");
    if (sepLine) {
        if (rest.size() < 7 || rest.substr(5, 2) != "\r\n")
            Fail("the sep= line does not name one delimiter");
        rest.remove_prefix(7);
    }
    // What follows the first column name, one of the input columns.
    const std::size_t afterName = rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz_");
    const char outputDelimiter = afterName == std::string_view::npos ? ',' : rest[afterName];
    if (!IsOutputHeader(rest.substr(0, rest.find("\r\n")), exact, outputDelimiter))
        Fail("the output header is not the expected one");
    if (sepLine && written[kByteOrderMark.size() * byteOrderMark + 4] != outputDelimiter)
        Fail("the sep= line names another delimiter than the output's");
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        if (end == std::string_view::npos)
            Fail("the output does not end with a line end");
        const std::size_t cells = CellCount(rest.substr(0, end), outputDelimiter);
        if (cells == 0)
            Fail("an output row is not valid CSV");
        if (headerCells == 0)
            headerCells = cells;
        else if (cells != headerCells)
            Fail("an output row has not as many cells as the header");
        else
            ++rows;
        rest.remove_prefix(end + 2);
    }
    const TableShape shape = ShapeOf(text, outputDelimiter);
    if (rows != shape.rows)
        Fail("not one output row for each non-blank line after the header");
    if (sepLine != shape.sepLine)
        Fail("a sep= line in the output without one in the input, or the other way round");
    return 0;
}
