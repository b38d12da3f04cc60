// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes wirecalc-cli --batch, the CSV reader and the row conversion, on any
// input bytes: every non-blank line after the header gives exactly one
// output row, and every output row has as many cells as the header, the
// cells separated as in the output's header.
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

// Lines ended by LF, CRLF or a lone CR, the last one also without an end;
// counts the non-empty ones after the first non-empty one.
std::size_t RowsAfterHeader(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::size_t nonEmpty = 0;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') {
            ++lineLength;
            continue;
        }
        if (lineLength > 0)
            ++nonEmpty;
        lineLength = 0;
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
    }
    return nonEmpty == 0 ? 0 : nonEmpty - 1;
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

// The output header: input columns the tool knows, in its fixed order, then
// (separated by the output's delimiter) chosen_section, chosen_diameter and
// limited_by exactly when max_drop, installation or fault_current is among
// them; capacity_rule, the capacity's table value, factors, capacity and
// capacity_use exactly with installation; device_i2 with protective_device;
// short_circuit_minimum and k with fault_current; the line's results;
// conductor_temperature exactly with temperature, installation or
// fault_current; resistance_20c with installation or fault_current;
// not_checked when a section can be chosen; error and, when exact, the exact
// columns.
bool IsOutputHeader(std::string_view header, bool exact, char delimiter)
{
    static constexpr std::string_view kInputs[] = {"length", "voltage", "current", "section", "entry", "material",
        "conductors", "max_drop", "phases", "power_factor", "temperature", "installation", "insulation", "ambient",
        "circuits", "arrangement", "soil_resistivity", "protective_device", "device_type", "reactance", "fault_current",
        "fault_time"};
    std::size_t next = 0;  // kInputs before it are used up
    bool maxDrop = false;
    bool installation = false;
    bool temperature = false;
    bool device = false;
    bool fault = false;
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
        next = at + 1;
        if (comma == std::string_view::npos)
            return false;
        header.remove_prefix(comma + 1);
    }
    const bool chooses = maxDrop || installation || fault;
    const bool realCable = installation || fault;
    std::string expected;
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
    const int status = cli::RunBatch(input, {LocaleSeparators{}, exact, true, delimiter}, out, err);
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
    // What follows the first column name, one of the input columns.
    const std::size_t afterName = rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz_");
    const char outputDelimiter = afterName == std::string_view::npos ? ',' : rest[afterName];
    if (!IsOutputHeader(rest.substr(0, rest.find("\r\n")), exact, outputDelimiter))
        Fail("the output header is not the expected one");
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
    if (rows != RowsAfterHeader(text))
        Fail("not one output row for each non-blank line after the header");
    return 0;
}
