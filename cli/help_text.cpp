// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <string>

#include "schedule/line_calculation.h"

namespace wirecalc::cli {

using schedule::InputColumn;
using schedule::kInputColumnCount;
using schedule::kInputColumnNames;
using schedule::StartTextOf;
namespace {

// "{column}" stands for the window's start value in that column.
constexpr std::string_view kHelpPattern = R"(Usage: wirecalc-cli [--length=M] [--voltage=V] [--current=A] [--section=X]
                    [--entry=area|diameter] [--material=copper|aluminium]
                    [--conductors=1|2] [--phases=1|3] [--power=KW]
                    [--power-factor=PF]
                    [--temperature=T] [--reactance=X] [--max-drop=P]
                    [--installation=METHOD] [--insulation=pvc|xlpe]
                    [--ambient=T] [--circuits=N] [--arrangement=ARRANGEMENT]
                    [--soil-resistivity=R] [--protective-device=A]
                    [--device-type=breaker|fuse] [--fault-current=KA]
                    [--fault-time=S] [--earthing=TN|TT]
                    [--circuit=final|distribution] [--curve=B|C|D]
                    [--disconnection-current=A] [--disconnection-time=S]
                    [--rcd=MA] [--earth-electrode-resistance=OHM]
                    [--earth-loop-impedance=OHM] [--voltage-factor=C]
                    [--protective-conductor=S] [--let-through=A2S]
                    [--parallel=N] [--max-parallel=N] [--max-section=S]
                    [--exact] [--locale]
       wirecalc-cli --batch [--exact] [--locale] [--no-header] [--delimiter=,|;|tab]
                    < rows.csv > results.csv

Computes the supply line of an electrical load exactly as the wirecalc window
does: the resistance of the line, the voltage drop along it and the voltage
left at the load, plus the drop as a percentage of the supply voltage and the
power lost in the line. It goes further than the window: it sizes a cable
that is safe (the smallest standard cross-section whose drop, current-carrying
capacity and short-circuit withstand pass, saying which decided), computes
three-phase lines, the reactance and the power factor, and corrects the
resistivity for the conductor's temperature.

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
1.5), a lone "-" is -0, and a value of only spaces is 0 in these four numbers
(length, voltage, current, section) and an error in every other option.

Beyond the window:
  --max-drop=P          choose the smallest standard cross-section (IEC 60228:
                        0.5 0.75 1 1.5 2.5 4 6 10 16 25 35 50 70 95 120 150 185
                        240 300 400 500 630 mm2) whose drop percent is at most
                        P (0 < P < 100); each is computed as the window computes
                        that area typed in (with --installation or
                        --fault-current, as a real cable: see below). With
                        --section it checks that section's drop instead. The
                        output lists each check not made ("not checked:").
  --phases=1|3          1 (default): the window's line. 3: a balanced
                        three-phase line; --conductors does not apply. The
                        resistance R is the window's of one conductor, the
                        power loss 3 x current^2 x R
  --power-factor=PF     the load's power factor, 0 < PF <= 1 (default 1). Below
                        1 the drop takes the reactance in: on one phase
                        current x (R x PF + n x X x L x sin), R the line's
                        resistance, n its conductors, L its length; on three
                        phases sqrt(3) x current x (R x PF + X x L x sin);
                        sin = sqrt(1 - PF^2); the load voltage is the supply
                        voltage less the drop and the power loss current^2 x R
                        (3 x on three phases), all in double precision from the
                        32-bit values. At 1 on one phase the results are the
                        window's own.
  --power=KW            the load's power in kW instead of --current, with
                        --power-factor given (1 is not assumed: below 1 it
                        would understate the current) and --voltage: the
                        current is 1000 x KW / (V x PF) on one phase,
                        1000 x KW / (sqrt(3) x V x PF) on three, in double
                        precision, shown as "load current". It sizes and checks
                        as a typed current; without a sizing or a check the
                        window's calculation takes it rounded to its 32-bit
                        current, as it takes a typed one
  --reactance=X         the conductor's reactance in mOhm per metre, 0 to 10
                        (default 0.08, as IEC 60364-5-52 Annex G gives when
                        nothing else is known; 0 leaves the resistance only)
  --temperature=T       conductor temperature in deg C, -60 to 250: the
                        resistivity becomes rho x (1 + alpha x (T - 20)) in
                        double precision, narrowed to 32 bits, with
                        alpha = 0.00393 /K for copper (annealed copper, IEC
                        60028) and 0.00403 /K for aluminium (IEC 60889). Without
                        it the window's constants hold (about 20 deg C), or with
                        --installation or --fault-current the insulation's
                        limit (70 deg C PVC, 90 deg C XLPE).
The numbers of these options are read as the others, then rounded to double.

Current-carrying capacity (IEC 60364-5-52 Annex B, 2009):
  --installation=METHOD the reference installation method (listed below); it
                        checks the capacity, and without --section chooses
                        the section
  --insulation=pvc|xlpe PVC (70 deg C, default) or XLPE/EPR (90 deg C)
  --ambient=T           the air's temperature in deg C (A1 to C and E, default
                        30), the ground's for D1 and D2 (default 20)
  --circuits=N          circuits run together, this one included (default 1)
  --arrangement=bunched|single-layer-wall|single-layer-perforated-tray
                        how they run (default bunched; single-layer-wall with C,
                        single-layer-perforated-tray with E); D1 and D2 use
                        their own tables of circuits touching in the ground
  --soil-resistivity=R  the soil's thermal resistivity in K.m/W, D1 and D2 only
                        (default 2.5)
  --protective-device=A the overload device's rated current (or an adjustable
                        breaker's setting): I <= In <= Iz and I2 <= 1.45 x Iz
                        (IEC 60364-4-43, 433.1); without it the output says
                        that overload protection was not checked
  --device-type=breaker|fuse
                        I2 is 1.45 x In for a breaker (default); for a gG fuse
                        1.6 x In from 16 A, 1.9 x In above 4 A, 2.1 x In to 4 A
The capacity Iz is the table's value x the ambient temperature factor x the
grouping factor x the soil factor, in double precision. An ambient between two
rows takes the warmer row's factor, one below the table the coldest row's; a
count of circuits between two rows the next larger's, with no further
reduction past 9 circuits in a single layer; a soil resistivity between rows
the next higher one's. Values outside the tables (an ambient above 60 deg C
with PVC, more than 20 circuits bunched, a soil resistivity above 3 K.m/W, an
arrangement or soil resistivity that does not fit the method) are errors, never
extrapolated. Loaded conductors: 2 on one phase, 3 on three phases (a balanced
load with at most 15 % third harmonic). Sections outside the table (below
1.5 mm2 copper or 2.5 mm2 aluminium, above 300 mm2, aluminium below 16 mm2 in
D2) have no capacity: exit status 1. Not covered: other arrangements (under a
ceiling, ladders, several trays, single-core cables in ducts). The earth-fault
loop and the protective conductor: --earthing (below).

Installation methods:
  A1  insulated conductors in a conduit in a thermally insulated wall
  A2  a multi-core cable in a conduit in a thermally insulated wall
  B1  insulated conductors in a conduit on a wooden or masonry wall
  B2  a multi-core cable in a conduit on a wooden or masonry wall
  C   a single- or multi-core cable on a wooden or masonry wall
  D1  a multi-core cable in a duct in the ground
  D2  a sheathed multi-core cable directly in the ground
  E   a multi-core cable in free air (a perforated tray, away from walls)

Short-circuit withstand (IEC 60364-4-43, 434.5.2):
  --fault-current=KA    the prospective fault current in kA, with
  --fault-time=S        the time the device takes to clear it, 0.1 to 5 s
The section must be at least I x sqrt(t) / k, k = 115 (copper PVC up to
300 mm2), 103 (copper PVC above), 143 (copper XLPE), 76 (aluminium PVC up to
300 mm2), 68 (aluminium PVC above), 94 (aluminium XLPE).

A real cable. With --installation or --fault-current the section is a nominal
one of IEC 60228: a given area (or a diameter's area) within 2 % of one takes
it, any other the next smaller; below 0.5 mm2 copper or 10 mm2 aluminium it is
refused. Its resistance is IEC 60228's maximum at 20 deg C (class 2) x
(1 + alpha x (T - 20)) x length x conductors (1 on three phases), in double
precision.

Protection against electric shock by automatic disconnection (IEC 60364-4-41,
411; TN and TT systems, IT systems are not covered). Without --earthing every
sizing output says that it was not checked.
  --earthing=TN|TT      check that an earth fault at the far end makes the
                        device operate in time: Zs x Ia <= c x U0, U0 the
                        supply on one phase, the supply / sqrt(3) on three
  --circuit=final|distribution
                        final (default): IEC 60364-4-41:2005 Table 41.1 by U0
                        for a device up to 32 A (TN 0.8 0.4 0.2 0.1 s, TT 0.3
                        0.2 0.07 0.04 s for U0 above 50, 120, 230, 400 V; a U0
                        at most 1 % above a band's top is in that band);
                        distribution, or a final circuit above 32 A: TN 5 s,
                        TT 1 s; no time at U0 up to 50 V
  --disconnection-time=S
                        the required time instead, 0.01 to 5 s (some national
                        editions extend 0.4 s to socket circuits up to 63 A)
  --curve=B|C|D         a breaker's type (default C): Ia = 5, 10 or 20 x In,
                        IEC 60898-1's upper instantaneous multiple, from 0.1 to
                        5 s; below 0.1 s give Ia or an RCD
                        A gG fuse: at 5 s its Imax(5 s) gate of IEC 60269-1
                        (16 to 1250 A); at a shorter time, or a rating not in
                        the table, give Ia
  --disconnection-current=A
                        Ia from the maker's curve or an adjustable breaker's
                        setting with its tolerance (any device)
  --rcd=MA              an RCD's rated residual current IdN in mA: Ia = IdN
                        in TN; in TT the check is RA x IdN <= 50 V with
  --earth-electrode-resistance=OHM
                        RA, the earth electrode's resistance
  --earth-loop-impedance=OHM
                        Ze, the loop outside this line (measured at its
                        origin, or the supplier's): Zs = Ze + the line's loop.
                        Without it the conventional method: the origin keeps
                        0.8 x U0, so the line's loop x Ia <= 0.8 x c x U0
  --voltage-factor=C    c, 0.9 to 1.1 (default 1, as IEC 60364-4-41 writes
                        it; 0.95 as CENELEC TR 50480 and BS 7671)
The line's loop: line and protective conductor in series at the drop's
conductor temperature (IEC 60228), and their reactance 2 x X x L, as
sqrt(R^2 + X^2). "max. length" is the longest line of this section that still
disconnects in time. A given section that fails is a failed design (exit 1).
The protective conductor (IEC 60364-5-54, 543.1) is a core of the same cable
and material, Table 54.2: S up to 16 mm2, 16 mm2 up to 35, S / 2 above (to the
next nominal section).
  --protective-conductor=S
                        with --section: a smaller core (a flat twin-and-earth
                        cable, 2.5/1.5 mm2), checked by the adiabatic formula
                        S >= sqrt(I^2 t) / k: I the fault current at the far
                        end, t 0.1 s for a breaker, the required time for a
                        fuse; k of a core (115 copper PVC, 143 copper XLPE,
                        76 aluminium PVC, 94 aluminium XLPE)
  --let-through=A2S     the device's I^2 t from its maker instead
Sources: the times, the breakers' multiples, Table 54.2 and these k rest each
on at least two sources. The fuse gates of 16 to 100 A rest on one maker's
document beside open-source transcriptions, those from 125 A on transcriptions
only (the standard's table was not read), and the 2005 scope of Table 41.1
(32 A) on national adoptions (the 2017 amendment reads 63 A for sockets).
Parallel cables (IEC 60364-5-52, 523.7), a real cable only:
  --parallel=N          N equal cables per phase, 1 to 8: N x Iz, each cable a
                        circuit of the group (the grouping factor of circuits
                        - 1 + N), R / N and X / N in the drop and the loop; the
                        short circuit on one cable with the whole fault current
  --max-parallel=N      in a choice, up to N cables when one is not enough: the
                        fewest cables first, then the smallest section ("2 x
                        240 mm2")
  --max-section=S       in a choice, the largest section of one cable

The section chosen. Without --section, with --max-drop, --installation or
--fault-current (a fault level alone chooses too), the tool chooses the
smallest candidate (with --installation only the sections its table holds)
that passes every criterion asked for: the drop, the capacity (with the
overload device) and the short circuit. "limited by" names the criteria the
next smaller candidate failed, joined by "+" (drop+capacity), or "minimum"
when the smallest candidate passes. Sizing or checking needs a length,
voltage and current above 0. When none is enough, or a given section fails a
check (a load above its capacity, overload protection failed, the short
circuit not met, the drop above --max-drop), the output names every failed
check and the exit status is 1.

Other options:
  --batch      read CSV rows on standard input, write CSV on standard output
  --no-header  with --batch: write the output rows without their header line,
               so that parts of a table computed apart can be joined
  --delimiter=,|;|tab
               with --batch: the character between cells, in and out (tab:
               a tab character); without it a sep= line or the header tells
  --exact      also give each result's exact value as the shortest decimal
               text that reads back to the same 32-bit float (the same double
               for the drop and load voltage on three phases or below power
               factor 1)
  --locale     write numbers with the decimal and thousands separators of the
               user's locale (LC_ALL, LC_NUMERIC, LANG) instead of "." and ","
               (in a ";" table: instead of "," and no grouping)
  --report=FILE
               also write a report of the design to FILE, HTML to read or
               print: the inputs, the line, each check made with its formula,
               every table cell and factor with its table's number, the
               figure, the limit and the verdict, what limited the section,
               the checks not made, the version and the date (that of
               SOURCE_DATE_EPOCH when set); with --batch a summary of every
               row first, then a page per row. A file that cannot be written
               is an error (exit status 2); the output stays the same
  -h, --help   show this help
  --version    show the program's version

Results:
  resistance, drop, load voltage: as the window shows them, three decimals
      below 100, five significant digits from 100 up, thousands grouped,
      an exponent form from 100000 on ("1.2346E5"), rounded half away from
      zero from the exact value; on three phases or below power factor 1 the
      drop and the load voltage are doubles written by the same rule
  drop percent = 100 x drop / supply voltage, and power loss = drop x current
      on one phase at power factor 1 (the window's values), otherwise
      current^2 x resistance (3 x that on three phases), both in double
      precision from the 32-bit values; with a supply voltage of 0 the drop
      percent is "n/a" (in CSV an empty cell)
  Every other number (drop percent, power loss, sections, diameters,
  capacities, factors, temperatures) is written with three decimals, thousands
  grouped, rounded half away from zero from its exact value, and from 1E15 on
  with five significant digits in the exponent form ("2.4283E85").

Batch input: CSV in UTF-8 (RFC 4180 quoting; LF or CRLF line ends; a byte order
mark is skipped; UTF-16 is refused) whose header line names the columns, in any
order and any case, spaces around a name ignored:
  name,from,length,voltage,current,section,entry,material,conductors,max_drop,
  phases,power,power_factor,temperature,installation,insulation,ambient,
  circuits,arrangement,soil_resistivity,protective_device,device_type,reactance,
  fault_current,fault_time,earthing,circuit,curve,disconnection_current,
  disconnection_time,rcd,earth_electrode_resistance,earth_loop_impedance,
  voltage_factor,protective_conductor,let_through,parallel,max_parallel,
  max_section
length, voltage, current (or power) and section are needed (max_drop,
installation or fault_current may stand in for it; then a row needs one); each
column means the option of the same name, and a column left out or an empty
cell takes the default above. name and from are the user's own references (the
circuit, what feeds it): any text, passed through, never read; --report names a
circuit by its name. The result and error columns of a table the batch wrote
are read past, so that its output is sized again as it stands. A cell of only
spaces is 0 in the four number columns of the window (length, voltage, current,
section), an error in every other column. Blank lines, also those of only
spaces and tabs, are skipped, before the header and between rows (but in a
table separated by tabs a line with a tab after the header is a row of empty
cells); every other line gives exactly one output row, in order (a quoted cell
cannot span lines). An unknown column name, one named twice, or a missing one
is an error (exit status 2). The cells are separated by ",", or by ";" as
spreadsheets write them where "," is the decimal point, or by a tab: the one
that splits the header line into known names, or the one a first line such as
sep=; names, as Excel writes it (--delimiter chooses it instead of both). A
number cell such as 2,5 reads as 2.5 either way.
Batch output: CSV with CRLF line ends, the cells separated as the input's, a
byte order mark and a sep= line first when the input has them (so that Excel
reads the results as it read the table). The figures of a ";" table, exact
values too, have "," as the decimal point and no grouping, as such a
spreadsheet reads numbers (with --locale the locale's separators). The columns,
named in lower case, come in this fixed order: name and from, then the input
columns the header names, in the order of the list above; then load_current (A)
when power is named; when max_drop, installation or fault_current is named,
chosen_section (the nominal area, empty when none is enough), chosen_diameter
(its round wire's diameter, for rows with the diameter entry) and limited_by;
when installation is named, capacity_rule (the rules the next smaller
candidate failed: I_B<=Iz, In<=Iz, I2<=1.45Iz), table_capacity,
ambient_factor, grouping_factor, soil_factor (D1 and D2), capacity (A) and
capacity_use (%); device_i2 with protective_device; short_circuit_minimum
(mm2) and k with fault_current; then
  resistance,drop,load_voltage,drop_percent,power_loss
then, when temperature, installation or fault_current is named,
conductor_temperature (the deg C the drop was computed at); resistance_20c
(IEC 60228's Ohm/km) with installation or fault_current; not_checked (the
columns whose check was not made) with max_drop, installation or
fault_current; then error, and with --exact
resistance_exact,drop_exact,load_voltage_exact. A failed design keeps its
results and names every failed check in the error cell, joined by "; ".
A row whose calculation fails has empty results and the error's message
("Floating point division by zero") in the error cell; the run goes on. A
malformed row (a bad value, a wrong number of cells, a stray or unclosed
quote, more than 65536 bytes) has empty results and "line N: ..." in the
error cell, and the same message goes to standard error. Its cells are given
back in the order written so that the line can be found and mended: as
written, quotes and all, when a quote is at fault; the cells from the last
column on joined as written into the last; a row cut at 65536 bytes ending in
"[cut]". Lines are counted from the input's first line, line 1, blank lines and
a sep= line before the header included.

Exit status: 0 when every calculation completed; 1 when one failed, no
section was enough, a design failed a check, or a row was malformed; 2 for a
bad option or value, a missing or wrong header, or a read or write error.

Examples:
  $ wirecalc-cli --entry=diameter --section=1 --length=10 --voltage=220 --current=10
  resistance:         0.446 Ohm
  drop:               4.456 V
  load voltage:       215.540 V
  drop percent:       2.026 %
  power loss:         44.563 W
  conductor temp.:    20.000 deg C (the window's constants)
  reactance:          0.080 mOhm/m (no part in the drop at power factor 1)

  $ printf 'length,voltage,current,section,entry,material,conductors\n10,220,10,1,diameter,,\n' |
      wirecalc-cli --batch
  length,voltage,current,section,entry,material,conductors,resistance,drop,load_voltage,drop_percent,power_loss,error
  10,220,10,1,diameter,,,0.446,4.456,215.540,2.026,44.563,
)";

// Puts the start values into a copy of the pattern, one input column after another. The help thus
// asks StartTextOf for these defaults instead of repeating them: if it returned "10" for length,
// "(default {length})" would become "(default 10)". The pattern has such placeholders for length,
// voltage, current, section, entry, material and conductors. The other defaults, such as 0.08 for
// the reactance or 30 for the ambient temperature, are plain text in the pattern and must be
// edited there by hand when they change.
std::string FillStartValues(std::string_view pattern)
{
    // The pattern is a constant view, so the replacing is done on a string of its own.
    std::string text(pattern);
    // Goes through every input column, not just those with a placeholder. A column that gains a
    // "{name}" in the pattern is therefore filled without a change here. The index serves both as
    // the place in kInputColumnNames and as the InputColumn value, so the two must keep the same
    // order; otherwise a default would appear under the wrong option.
    for (std::size_t column = 0; column < kInputColumnCount; ++column) {
        // The braces are part of the text searched for. Without them "length" would first be found
        // in "--length=M" on the usage line, and the option's name would be overwritten. They also
        // keep columns with similar names apart: "{current}" can't match inside "{fault_current}",
        // because the opening brace must stand right before the name.
        std::string placeholder = "{";
        placeholder.append(kInputColumnNames[column]).append("}");
        // The search starts from the front each time, so the placeholders may stand in the pattern
        // in any order. It finds the first occurrence only: a placeholder should be used once, as
        // a second one with the same name would stay in the help with its braces. A name in braces
        // that isn't an input column would stay as well.
        const std::size_t at = text.find(placeholder);
        // Most columns have no placeholder and are passed over here; replace would throw
        // std::out_of_range if it were given npos as the position. The count covers the name and
        // both braces, 8 characters for "{length}", so nothing of the placeholder is left. The
        // lines aren't wrapped again afterwards: a start value longer or shorter than its
        // placeholder changes the length of its line, and line breaks stay where the pattern has
        // them.
        if (at != std::string::npos)
            text.replace(at, placeholder.size(), StartTextOf(InputColumn(column)));
    }
    return text;
}

}  // namespace

// The whole help with its defaults filled in. It starts with "Usage:" and ends with a line break,
// so a caller needs to add neither a heading nor a newline.
std::string_view HelpText()
{
    // Filled on the first call and kept for the rest of the run; later calls return the same text
    // without searching again. It must stay static, because the returned view points into this
    // string and would dangle if the string ended with the call. Being local to the function, it's
    // also built only when help is asked for, not at program start, and the language makes sure
    // that this happens once even if several threads call at the same time. Should the filling
    // throw, the next call tries again.
    static const std::string text = FillStartValues(kHelpPattern);
    return text;
}

// The program's name and version on one line, line break included. Unlike the help it needs no
// stored string: the view points at a literal, which lasts as long as the program.
std::string_view VersionText()
{
    // The three pieces are joined by the compiler, which works only if WIRECALC_VERSION is a macro
    // that expands to a string literal, quotes included. A bare number or a variable in its place
    // wouldn't compile. Example: a definition of "1.0" would give "wirecalc-cli 1.0" and a line
    // break.
    return "wirecalc-cli " WIRECALC_VERSION "\n";
}

}  // namespace wirecalc::cli
