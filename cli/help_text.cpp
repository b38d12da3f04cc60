// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <string>

#include "cli/line_calculation.h"

namespace wirecalc::cli {
namespace {

// "{column}" stands for the window's start value in that column.
constexpr std::string_view kHelpPattern = R"(Usage: wirecalc-cli [--length=M] [--voltage=V] [--current=A] [--section=X]
                    [--entry=area|diameter] [--material=copper|aluminium]
                    [--conductors=1|2] [--exact] [--locale]
       wirecalc-cli --batch [--exact] [--locale] < rows.csv > results.csv

Computes the supply line of an electrical load exactly as the wirecalc window
does: the resistance of the line, the voltage drop along it and the voltage
left at the load, plus the drop as a percentage of the supply voltage and the
power lost in the line.

One calculation. An option not given, or given empty, takes the window's
start value:
  --length=M            wire length in metres (default {length})
  --voltage=V           supply voltage in volts (default {voltage})
  --current=A           load current in amperes (default {current})
  --section=X           conductor cross-section (default {section})
  --entry=area|diameter X is an area in mm2 or a diameter in mm (default {entry})
  --material=copper|aluminium
                        conductor material (default {material})
  --conductors=1|2      conductors in the line (default {conductors})
A value may also follow its option as the next argument: --current -1.
Numbers are read in the "C" locale: "." as the decimal point, no digit
grouping, an optional exponent (1.5e3); they are converted as the window's
numeric fields convert them, then stored and computed as the window does:
spaces around a number are ignored, "," is read as the decimal point (1,5 is
1.5), a lone "-" is -0, and a value of only spaces is 0 (for the entry,
material and conductors it is an error).

Other options:
  --batch      read CSV rows on standard input, write CSV on standard output
  --exact      also give each result's 32-bit value as the shortest decimal
               text that reads back to the same float
  --locale     write results with the decimal and thousands separators of the
               user's locale (LC_ALL, LC_NUMERIC, LANG) instead of "." and ","
  -h, --help   show this help
  --version    show the program's version

Results:
  resistance, drop, load voltage: as the window shows them, three decimals
      below 100, five significant digits from 100 up, thousands grouped,
      an exponent form from 100000 on ("1.2346E5")
  drop percent = 100 x drop / supply voltage, and power loss = drop x current,
      both in double precision from the 32-bit values, written with three
      decimals; with a supply voltage of 0 the drop percent is "n/a" (in CSV
      an empty cell)

Batch input: CSV (RFC 4180 quoting; LF or CRLF line ends) whose first line is
  length,voltage,current,section,entry,material,conductors
then one row per calculation. An empty cell takes the default above; a cell
of only spaces is 0 in a number column, an error in the others (see above).
Blank lines are skipped; every other line gives exactly one output row, in
order (a quoted cell cannot span lines). Batch output: CSV with CRLF line
ends, each row's cells followed by
  resistance,drop,load_voltage,drop_percent,power_loss,error
and with --exact by resistance_exact,drop_exact,load_voltage_exact.
A row whose calculation fails has empty results and the error's message
("Floating point division by zero") in the error cell; the run goes on. A
malformed row (a bad value, a wrong number of cells, a stray or unclosed
quote, more than 65536 bytes) has empty results and "line N: ..." in the
error cell, and the same message goes to standard error. Its cells are given
back so that the line can be found and mended: as written, quotes and all,
when a quote is at fault; the cells from the seventh on joined as written into
the seventh; a row cut at 65536 bytes ending in "[cut]". Lines are counted
from the header, line 1.

Exit status: 0 when every calculation completed; 1 when one failed or a row
was malformed; 2 for a bad option or value, a missing or wrong header, or a
read or write error.

Examples:
  $ wirecalc-cli --entry=diameter --section=1 --length=10 --voltage=220 --current=10
  resistance:         0.446 Ohm
  drop:               4.456 V
  load voltage:       215.540 V
  drop percent:       2.026 %
  power loss:         44.563 W

  $ printf 'length,voltage,current,section,entry,material,conductors\n10,220,10,1,diameter,,\n' |
      wirecalc-cli --batch
  length,voltage,current,section,entry,material,conductors,resistance,drop,load_voltage,drop_percent,power_loss,error
  10,220,10,1,diameter,,,0.446,4.456,215.540,2.026,44.563,
)";

std::string FillStartValues(std::string_view pattern)
{
    std::string text(pattern);
    for (std::size_t column = 0; column < kInputColumnCount; ++column) {
        std::string placeholder = "{";
        placeholder.append(kInputColumnNames[column]).append("}");
        const std::size_t at = text.find(placeholder);
        if (at != std::string::npos)
            text.replace(at, placeholder.size(), StartTextOf(InputColumn(column)));
    }
    return text;
}

}  // namespace

std::string_view HelpText()
{
    static const std::string text = FillStartValues(kHelpPattern);
    return text;
}

std::string_view VersionText()
{
    return "wirecalc-cli " WIRECALC_VERSION "\n";
}

}  // namespace wirecalc::cli
