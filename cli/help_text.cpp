// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <string>

#include "cli/line_calculation.h"

namespace wirecalc::cli {
namespace {

// "{column}" stands for the window's start value in that column.
constexpr std::string_view kHelpPattern = R"(Usage: wirecalc-cli [--length=M] [--voltage=V] [--current=A] [--section=X]
                    [--entry=area|diameter] [--material=copper|aluminium]
                    [--conductors=1|2] [--phases=1|3] [--power-factor=PF]
                    [--temperature=T] [--max-drop=P] [--exact] [--locale]
       wirecalc-cli --batch [--exact] [--locale] [--no-header] [--delimiter=,|;|tab]
                    < rows.csv > results.csv

Computes the supply line of an electrical load exactly as the wirecalc window
does: the resistance of the line, the voltage drop along it and the voltage
left at the load, plus the drop as a percentage of the supply voltage and the
power lost in the line. It goes further than the window: it chooses the
standard cross-section for a maximum drop, computes three-phase lines, and
corrects the resistivity for the conductor's temperature.

One calculation. An option not given, or given empty, takes the window's
start value:
  --length=M            wire length in metres (default {length})
  --voltage=V           supply voltage in volts (default {voltage}); line-to-line
                        on three phases
  --current=A           load current in amperes (default {current}); the line
                        current on three phases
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

Beyond the window:
  --max-drop=P          choose the smallest standard cross-section (IEC 60228:
                        0.5 0.75 1 1.5 2.5 4 6 10 16 25 35 50 70 95 120 150 185
                        240 300 400 500 630 mm2) whose drop percent is at most
                        P (0 < P < 100); each is computed as the window computes
                        that area typed in. The output names the section (with
                        --entry=diameter also the round wire's diameter), its
                        results, and the next smaller section's drop. When not
                        even 630 mm2 is enough it says so, exit status 1.
                        --section cannot be given with it.
  --phases=1|3          1 (default): the window's line. 3: a balanced
                        three-phase line; --conductors does not apply. The
                        resistance is the window's of one conductor (R), the
                        drop is sqrt(3) x current x R x PF, the load voltage the
                        supply voltage less the drop, the power loss
                        3 x current^2 x R, all in double precision from the
                        32-bit values
  --power-factor=PF     the load's power factor on three phases, 0 < PF <= 1
                        (default 1). Reactance is not modelled: the drop is
                        that of the conductors' resistance only.
  --temperature=T       conductor temperature in deg C, -60 to 250: the
                        resistivity becomes rho x (1 + alpha x (T - 20)) in
                        double precision, narrowed to 32 bits, with
                        alpha = 0.00393 /K for copper (annealed copper, IEC
                        60028) and 0.00403 /K for aluminium (IEC 60889). Without
                        it the window's constants hold (about 20 deg C).
The numbers of these options are read as the others, then rounded to double.

Other options:
  --batch      read CSV rows on standard input, write CSV on standard output
  --no-header  with --batch: write the output rows without their header line,
               so that parts of a table computed apart can be joined
  --delimiter=,|;|tab
               with --batch: the character between cells, in and out (tab:
               a tab character); without it the header line tells
  --exact      also give each result's exact value as the shortest decimal
               text that reads back to the same 32-bit float (the same double
               for the three-phase drop and load voltage)
  --locale     write numbers with the decimal and thousands separators of the
               user's locale (LC_ALL, LC_NUMERIC, LANG) instead of "." and ","
  -h, --help   show this help
  --version    show the program's version

Results:
  resistance, drop, load voltage: as the window shows them, three decimals
      below 100, five significant digits from 100 up, thousands grouped,
      an exponent form from 100000 on ("1.2346E5"), rounded half away from
      zero from the exact value; on three phases the drop and the load
      voltage are doubles written by the same rule
  drop percent = 100 x drop / supply voltage, and power loss = drop x current
      (3 x current^2 x resistance on three phases), both in double precision
      from the 32-bit values; with a supply voltage of 0 the drop percent is
      "n/a" (in CSV an empty cell)
  Every other number (drop percent, power loss, sections, diameters) is
  written with three decimals, thousands grouped, rounded half away from zero
  from its exact value, and from 1E15 on with five significant digits in the
  exponent form ("2.4283E85").

Batch input: CSV (RFC 4180 quoting; LF or CRLF line ends; a UTF-8 byte order
mark is skipped) whose first line names the columns, in any order:
  length,voltage,current,section,entry,material,conductors,max_drop,phases,power_factor,temperature
length, voltage, current and section are needed (max_drop may stand in for
section); each column means the option of the same name, and a column left
out or an empty cell takes the default above. A cell of only spaces is 0 in a
number column of the window, an error in the others. Blank lines are
skipped; every other line gives exactly one output row, in order (a quoted
cell cannot span lines). An unknown column name, one named twice, or a
missing one is an error (exit status 2). The cells are separated by ",", or
by ";" as spreadsheets write them where "," is the decimal point, or by a tab:
the first of these in the header line is the one (--delimiter chooses it
instead). A number cell such as 2,5 reads as 2.5 either way.
Batch output: CSV with CRLF line ends, the cells separated as the input's
(with --locale where "," is the decimal point, a ";" table needs no quotes
around its figures), in this fixed order: the input columns
the header names, in the order of the list above; then, when max_drop is
named, chosen_section (the nominal area, empty when none is enough) and
chosen_diameter (its round wire's diameter, for rows with the diameter entry);
then
  resistance,drop,load_voltage,drop_percent,power_loss,error
and with --exact resistance_exact,drop_exact,load_voltage_exact.
A row whose calculation fails has empty results and the error's message
("Floating point division by zero") in the error cell; the run goes on. A
malformed row (a bad value, a wrong number of cells, a stray or unclosed
quote, more than 65536 bytes) has empty results and "line N: ..." in the
error cell, and the same message goes to standard error. Its cells are given
back in the order written so that the line can be found and mended: as
written, quotes and all, when a quote is at fault; the cells from the last
column on joined as written into the last; a row cut at 65536 bytes ending in
"[cut]". Lines are counted from the header, line 1.

Exit status: 0 when every calculation completed; 1 when one failed, no
section was enough, or a row was malformed; 2 for a bad option or value, a
missing or wrong header, or a read or write error.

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
