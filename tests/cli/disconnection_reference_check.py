# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks wirecalc-cli's protection against electric shock against a reference of its own.

The reference is written from the rules of the standards, not from the
program: automatic disconnection of IEC 60364-4-41 411 (Zs x Ia <= c U0, the
times of Table 41.1 by system and U0 for a final circuit up to the scope's
rated current, 5 s in TN and 1 s in TT otherwise, RA x IdN <= 50 V in TT with
an RCD), Ia from IEC 60898-1's upper instantaneous multiple or IEC 60269-1's
Imax(5 s) gate of a gG fuse-link, the conventional method (the origin of the
faulty circuit at 0.8 U0, as UTE C 15-105 takes it) or a given Ze, the
protective conductor of IEC 60364-5-54 (Table 54.2, the adiabatic formula of
543.1.2 with the k of Annex A for a core of a cable) and parallel cables of
IEC 60364-5-52 523.7 (N x Iz, and N circuits in the group by the notes to
B.52.18 and B.52.19). The drop, the capacity's table and factors and the
short circuit are those of sizing_reference_check.py, whose data reading and
comparison rules this reference takes; its rows are judged by its own order
of checks.

Every decimal a row types and every table value is read into a Fraction from
its text. The loop's resistance and reactance are exact; on one phase the
disconnection condition Ze + sqrt(R^2 + X^2) <= c U0 / Ia is decided exactly
(squared), on three phases U0 = U / sqrt 3 and the loop's root are 60-digit
decimals. Figures pass when they are the exact value rounded half away from
zero, or either neighbour within 1e-9 of a rounding edge; random rows within
1e-9 (relative) of a decision (the loop at its largest, U0 at a band's edge,
the protective conductor at its adiabatic minimum, and those of the sizing
reference) are drawn again.

One --batch run holds HAND_ROWS, whose expected cells are literals worked out
by hand (the reference must agree with them too), and ROWS random rows from
SEED, printed.

Usage: disconnection_reference_check.py [--emulator=WINE] [--rows=N] [--seed=S]
           path/to/wirecalc-cli CABLE_DATA_DIR PROTECTION_DATA_DIR
CABLE_DATA_DIR holds the capacity tables and IEC 60228's conductor-resistance.csv
(sizing/data); PROTECTION_DATA_DIR the disconnection times, the breakers'
instantaneous multiples, the gG gates, Table 54.2 and the k factors of
protective conductors (sizing/data too).
"""
import argparse
import csv
import functools
import multiprocessing
import os
import random
import sys
import time
from decimal import Decimal
from fractions import Fraction

sys.dont_write_bytecode = True  # no __pycache__ in the source tree the tests run from
import sizing_reference_check as sizing  # noqa: E402
from sizing_reference_check import Ambiguous, Refused, as_decimal, decimal_text, near, number  # noqa: E402

NEW_COLUMNS = ["earthing", "circuit", "curve", "disconnection_current", "disconnection_time", "rcd",
               "earth_electrode_resistance", "earth_loop_impedance", "voltage_factor", "protective_conductor",
               "let_through", "parallel", "max_parallel", "max_section"]
INPUT_COLUMNS = sizing.INPUT_COLUMNS + NEW_COLUMNS
# A load given as a power is the sizing reference's: these rows give their current, and leave the column out.
BATCH_COLUMNS = [c for c in INPUT_COLUMNS if c != "power"]
OUTPUT_COLUMNS = ["chosen_parallel", "pe_section", "loop_impedance", "max_loop_impedance", "operating_current",
                  "required_time", "max_length", "touch_voltage"]
CRITERIA = sizing.CRITERIA + ["disconnection"]
LOOP_FAULT = "disconnection not met: the fault loop is above the largest the device allows"
TOUCH_FAULT = "disconnection not met: RA x IdN is above 50 V"
PE_FAULT = "protective conductor below the adiabatic minimum"
NONE_ENOUGH = "no standard section up to "
# UTE C 15-105's conventional method: the upstream loop takes 20 % of U0.
CONVENTIONAL_SHARE = Fraction(4, 5)
# 411.5.3: RA x IdN <= 50 V, the conventional touch voltage limit (a.c.).
TOUCH_LIMIT = 50
# 543.1.2: a breaker's instantaneous range clears in at most 0.1 s, the formula's lower limit.
INSTANTANEOUS_TIME = Fraction("0.1")
# Table 41.1's bands are for nominal voltages: a U0 at most 1 % above a band's upper limit is in that band.
BAND_TOLERANCE = Fraction(101, 100)
PE_INSULATION = {"pvc70": "pvc", "xlpe_epr90": "xlpe"}


class Usage(Exception):
    """A row the tool cannot judge without another value: the error names that column."""

    def __init__(self, column):
        super().__init__(column)
        self.column = column


class Protection:
    """The protection data (sizing/data, from the team's protection-data with its sources)."""

    def __init__(self, folder):
        def rows(name):
            with open(os.path.join(folder, name), newline="") as f:
                return list(csv.DictReader(f))
        self.final_bands = {}  # system -> [(above, up_to or None, seconds)], IEC 60364-4-41 Table 41.1 a.c.
        self.other_time = {}  # 411.3.2.3 / 411.3.2.4: distribution circuits and final ones beyond the scope
        for r in rows("disconnection-times.csv"):
            if r["circuit"] == "final" and r["supply"] == "ac":
                up_to = Fraction(r["u0_up_to_v"]) if r["u0_up_to_v"] else None
                self.final_bands.setdefault(r["system"], []).append(
                    (Fraction(r["u0_above_v"]), up_to, Fraction(r["max_time_s"])))
            elif r["circuit"] == "distribution_or_other":
                self.other_time[r["system"]] = Fraction(r["max_time_s"])
        for bands in self.final_bands.values():
            bands.sort()
        self.final_scope = next(Fraction(r["value"]) for r in rows("disconnection-rules.csv")
                                if r["id"] == "scope_2005")
        self.multiple = {r["curve"]: Fraction(r["upper_multiple"]) for r in rows("breaker-instantaneous.csv")
                         if r["standard"] == "IEC 60898-1"}
        self.gate_5s = {Fraction(r["rated_current_a"]): Fraction(r["imax_5s_a"]) for r in rows("fuse-gG-gates.csv")}
        # the fuse systems' own ratings (IEC 60269-2/-3): whether a tool takes them as IEC 60269-1's is its choice
        self.system_ratings = {Fraction(r["rated_current_a"]) for r in rows("fuse-gG-gates-small.csv")}
        self.pe_rules = [(Fraction(r["s_line_above_mm2"]),
                          Fraction(r["s_line_up_to_mm2"]) if r["s_line_up_to_mm2"] else None,
                          r["pe_min_same_material"]) for r in rows("pe-min-section.csv")]
        self.pe_k = {}  # Annex A, a protective conductor that is a core of a cable
        for r in rows("pe-k-factors.csv"):
            if r["pe_kind"] == "core_or_bunched" and r["insulation"] in PE_INSULATION:
                self.pe_k[(r["material"], PE_INSULATION[r["insulation"]], r["size_class"])] = Fraction(r["k"])

    def final_time(self, system, u0):
        """Table 41.1's time for U0, None at 50 V or less."""
        if u0 <= 50:
            return None
        if u0 <= 50 * BAND_TOLERANCE:
            raise Ambiguous("U0 at most 1 % above 50 V: Table 41.1 or none")
        for above, up_to, seconds in self.final_bands[system]:
            if up_to is None:
                return seconds
            edge = up_to * BAND_TOLERANCE
            if isinstance(u0, Decimal):
                edge = as_decimal(edge)
            if near(u0, edge) and u0 != edge:
                raise Ambiguous("U0 at a band's edge")
            if u0 <= edge:
                return seconds

    @functools.lru_cache(maxsize=None)
    def table_54_2(self, material, section):
        """The smallest nominal section of the material at least Table 54.2's minimum."""
        for above, up_to, rule in self.pe_rules:
            if section > above and (up_to is None or section <= up_to):
                minimum = section if rule == "S" else section / 2 if rule == "S/2" else Fraction(rule)
        return min(s for s in sizing.DATA.nominal[material] if s >= minimum)

    def k(self, material, insulation, section):
        for size_class in ("all", "le300" if section <= 300 else "gt300"):
            if (material, insulation, size_class) in self.pe_k:
                return self.pe_k[(material, insulation, size_class)]


def decimal_of(x):
    return x if isinstance(x, Decimal) else as_decimal(x)


def bounded(row, column, low, high, whole=False):
    """An optional typed value within [low, high] (None when blank)."""
    if not row[column]:
        return None
    value = number(row[column], column)
    if (low is not None and value < low) or (high is not None and value > high) or \
            (whole and value.denominator != 1):
        raise Refused(column)
    return value


def positive(row, column):
    value = bounded(row, column, 0, None)
    if value == 0:
        raise Refused(column)
    return value


class Design:
    """One row that is a real cable, with the new checks."""

    def __init__(self, row, exact_ties):
        self.row = row
        self.exact_ties = exact_ties
        self.cables = {}
        self.base = self.cable(1)  # the capacity's, drop's and short circuit's inputs, refused as before
        self.given = self.base.given_section() if row["section"] else None
        self.parallel = int(bounded(row, "parallel", 1, 8, whole=True) or 1)
        self.max_parallel = bounded(row, "max_parallel", 1, 8, whole=True)
        nominal = sizing.DATA.nominal[self.base.material]
        self.max_section = bounded(row, "max_section", 0, None)
        if self.max_section is not None and self.max_section not in nominal:
            raise Refused("max_section")
        self.pe_given = bounded(row, "protective_conductor", 0, None)
        if self.pe_given is not None and (self.pe_given not in nominal or self.given is None):
            raise Refused("protective_conductor")
        self.let_through = positive(row, "let_through")
        self.system = row["earthing"] or None
        if self.system not in (None, "TN", "TT"):
            raise Refused("earthing")
        if row["circuit"] not in ("", "final", "distribution"):
            raise Refused("circuit")
        if row["curve"] not in ("", "B", "C", "D"):
            raise Refused("curve")
        self.user_ia = positive(row, "disconnection_current")
        self.time_given = bounded(row, "disconnection_time", Fraction("0.01"), 5)
        self.rcd = positive(row, "rcd")
        self.ra = positive(row, "earth_electrode_resistance")
        self.ze = bounded(row, "earth_loop_impedance", 0, None)
        self.c = bounded(row, "voltage_factor", Fraction("0.9"), Fraction("1.1"))
        if self.c is None:
            self.c = Fraction(1)
        self.checked = False
        if self.system:
            self.read_disconnection()

    def cable(self, parallel):
        """The sizing reference's cable for N in parallel: its group counts N - 1 more circuits."""
        if parallel not in self.cables:
            row = self.row
            if parallel > 1 and row["installation"]:
                row = dict(row, circuits=str(int(row["circuits"] or "1") - 1 + parallel))
            self.cables[parallel] = sizing.Cable(row, self.exact_ties)
        return self.cables[parallel]

    def read_disconnection(self):
        base = self.base
        self.u0 = as_decimal(base.voltage) / sizing.SQRT3 if base.three else base.voltage
        rated = base.device[0] if base.device else None
        if rated is None:
            raise Ambiguous("no protective device: the circuit's scope is not known")
        table_time = PROTECTION.final_time(self.system, self.u0)
        if table_time is None:
            raise Ambiguous("U0 at most 50 V")
        self.checked = True
        if self.row["circuit"] == "distribution" or rated > PROTECTION.final_scope:
            table_time = PROTECTION.other_time[self.system]
        self.time = self.time_given if self.time_given is not None else table_time
        self.fuse = self.row["device_type"] == "fuse"
        self.touch = None
        self.ia = None
        if self.system == "TT" and self.rcd is not None:
            if self.user_ia is not None or self.pe_given is not None:
                raise Ambiguous("an RCD in TT beside another Ia or a given protective conductor")
            if self.ra is None:
                raise Usage("earth_electrode_resistance")
            self.touch = self.ra * self.rcd / 1000
            return
        if self.user_ia is not None:
            self.ia = self.user_ia
        elif self.rcd is not None:
            self.ia = self.rcd / 1000
        elif not self.fuse:
            # IEC 60898-1: the upper instantaneous multiple trips within 0.1 s
            if self.time < INSTANTANEOUS_TIME:
                raise Usage("disconnection_current")
            self.ia = PROTECTION.multiple[self.row["curve"] or "C"] * rated
        elif self.time == 5 and rated in PROTECTION.gate_5s:
            self.ia = PROTECTION.gate_5s[rated]
        elif self.time == 5 and rated in PROTECTION.system_ratings:
            raise Ambiguous("a rating of a fuse system's own table")
        else:
            raise Usage("disconnection_current")
        if self.system == "TT" and self.ze is None:
            raise Ambiguous("TT without an RCD and without the loop's Ze")
        share = 1 if self.ze is not None else CONVENTIONAL_SHARE
        if isinstance(self.u0, Decimal):
            self.limit = as_decimal(share * self.c / self.ia) * self.u0
            self.margin = self.limit - as_decimal(self.ze or 0)
        else:
            self.limit = share * self.c * self.u0 / self.ia
            self.margin = self.limit - (self.ze or 0)

    # --- the checks of one candidate -------------------------------------------

    def evaluate(self, parallel, section, full=True):
        """The checks of one candidate; all of them when full, else up to the first that fails."""
        cable = self.cable(parallel)
        line = {"section": section, "parallel": parallel, "failed": [], "rules": [], "faults": []}
        line["resistance_20c"] = sizing.DATA.r20[cable.material][section]
        line["per_metre"] = sizing.resistance_per_metre(cable.material, section, cable.temperature)
        checks = [self.drop, self.capacity if cable.method else None, self.short_circuit if cable.fault else None,
                  self.disconnection if self.checked else None]
        for check in filter(None, checks):
            check(cable, line)
            if line["failed"] and not full:
                break
        return line

    def drop(self, cable, line):
        line["drop"] = (cable.drop_a * as_decimal(line["per_metre"]) + cable.drop_b) / line["parallel"]
        line["drop_percent"] = 100 * line["drop"] / as_decimal(cable.voltage)
        if cable.max_drop is not None:
            if near(line["drop_percent"], as_decimal(cable.max_drop)):
                raise Ambiguous("the drop percent lies at its maximum")
            if line["drop_percent"] > cable.max_drop:
                line["failed"].append("drop")

    def capacity(self, cable, line):
        parallel = line["parallel"]
        table = cable.column.get(line["section"])
        if table is None:
            line["failed"].append("capacity")
            line["faults"].append("no_capacity")
            if cable.device and cable.current > cable.device[0]:
                line["faults"].append("I_B<=In")
            return
        iz = parallel * table * cable.factors  # 523.7: N equal cables carry N x Iz of one
        line.update(table_capacity=table, capacity=iz, ambient_factor=cable.ambient_factor,
                    grouping_factor=cable.grouping_factor, soil_factor=cable.soil_factor)
        broken = []
        if cable.current > iz:
            broken.append("I_B<=Iz")
        if cable.device:
            rated, i2 = cable.device
            if cable.current > rated:
                broken.append("I_B<=In")  # fails the design whatever the section
            if rated > iz:
                broken.append("In<=Iz")
            if i2 > Fraction("1.45") * iz:
                broken.append("I2<=1.45Iz")
        line["faults"] += broken
        line["rules"] = [rule for rule in sizing.CAPACITY_RULES if rule in broken]
        if line["rules"]:
            line["failed"].append("capacity")

    def short_circuit(self, cable, line):
        """434.5.2 on one cable: a fault inside it is fed from both ends, so it carries the whole current."""
        section = line["section"]
        amperes, seconds = cable.fault
        k = (sizing.K_LARGE if section > 300 else sizing.K_SMALL)[(cable.material, cable.insulation)]
        line["k"] = Fraction(k)
        line["short_circuit_minimum"] = as_decimal(amperes) * as_decimal(seconds).sqrt() / k
        withstand, asked = section * section * k * k, amperes * amperes * seconds
        if near(line["short_circuit_minimum"], as_decimal(section)) and not (self.exact_ties and withstand == asked):
            raise Ambiguous("the short-circuit minimum lies at the section")
        if withstand < asked:
            line["failed"].append("short_circuit")

    def disconnection(self, cable, line):
        section, parallel = line["section"], line["parallel"]
        pe = self.pe_given if self.pe_given is not None else PROTECTION.table_54_2(cable.material, section)
        line["pe_section"] = pe
        line["required_time"] = self.time
        if self.touch is not None:
            line["touch_voltage"] = self.touch
            line["operating_current"] = self.rcd / 1000  # printed or not beside RA x IdN
            if self.touch > TOUCH_LIMIT:
                line["failed"].append("disconnection")
                line["faults"].append("touch")
            return
        line["operating_current"] = self.ia
        # the line conductor and the protective conductor in series, each at the drop's temperature
        length = cable.length
        r_pe = sizing.resistance_per_metre(cable.material, pe, cable.temperature)
        resistance = (line["per_metre"] + r_pe) * length / parallel
        reactance = 2 * cable.reactance * length / parallel
        squared = resistance * resistance + reactance * reactance
        z_line = as_decimal(squared).sqrt()
        ze = as_decimal(self.ze or 0)
        line["loop_impedance"] = ze + z_line if self.ze is not None else z_line
        line["max_loop_impedance"] = self.limit
        margin = self.margin
        line["max_length"] = decimal_of(margin) / (z_line / as_decimal(length)) if margin > 0 else None
        if isinstance(margin, Fraction):
            met = margin >= 0 and squared <= margin * margin
            tie = margin >= 0 and squared == margin * margin
        else:
            met, tie = margin >= 0 and z_line <= margin, False
        if near(z_line, decimal_of(margin)) and not (self.exact_ties and tie):
            raise Ambiguous("the fault loop lies at its largest")
        if not met:
            line["failed"].append("disconnection")
            line["faults"].append("loop")
        if self.pe_given is not None:
            if not met:
                raise Ambiguous("a given protective conductor beside a loop that does not disconnect in time")
            self.adiabatic(cable, line, z_line, ze)

    def adiabatic(self, cable, line, z_line, ze):
        """543.1.2: S >= sqrt(I^2 t) / k, compared as S^2 k^2 >= I^2 t."""
        pe = line["pe_section"]
        k = PROTECTION.k(cable.material, cable.insulation, pe)
        withstand = (pe * k) ** 2
        if self.let_through is not None:
            asked, tie = self.let_through, withstand == self.let_through
        else:
            current = decimal_of(self.limit) * as_decimal(self.ia) / (ze + z_line)
            seconds = self.time if self.fuse else INSTANTANEOUS_TIME
            asked, tie = current * current * as_decimal(seconds), False
        if near(as_decimal(withstand), decimal_of(asked)) and not (self.exact_ties and tie):
            raise Ambiguous("the protective conductor at its adiabatic minimum")
        if withstand < asked:
            line["faults"].append("pe")

    # --- the outcome ---------------------------------------------------------------

    def figures(self, line):
        cable = self.cable(line["parallel"])
        line["resistance"] = line["per_metre"] * cable.length * cable.conductors / line["parallel"]
        line["load_voltage"] = as_decimal(cable.voltage) - line["drop"]
        line["power_loss"] = (3 if cable.three else 1) * cable.current ** 2 * line["resistance"]
        if cable.device:
            line["device_i2"] = cable.device[1]
        if "capacity" in line:
            line["capacity_use"] = 100 * cable.current / line["capacity"]
        if "pe_section" not in line:  # no disconnection checked: Table 54.2's conductor printed or not
            line["table_54_2"] = PROTECTION.table_54_2(cable.material, line["section"])
        return line

    def candidates(self, parallel):
        sections = self.cable(parallel).candidates()
        return [s for s in sections if self.max_section is None or s <= self.max_section]

    def outcome(self):
        if self.given is not None:
            line = self.figures(self.evaluate(self.parallel, self.given))
            texts = {"loop": LOOP_FAULT, "touch": TOUCH_FAULT, "pe": PE_FAULT, **sizing.FAULTS}
            faults = line["faults"] + (["short_circuit"] if "short_circuit" in line["failed"] else [])
            line["error"] = sorted([texts[f] for f in faults] + ([sizing.DROP_FAULT] if "drop" in line["failed"]
                                                                 else []))
            return "given", line
        counts = range(1, int(self.max_parallel) + 1) if self.max_parallel else [self.parallel]
        previous = None
        for parallel in counts:
            for position, section in enumerate(self.candidates(parallel)):
                line = self.evaluate(parallel, section, full=False)
                if "touch" in line["faults"]:
                    raise Ambiguous("RA x IdN fails every section of a choice")
                if not line["failed"]:
                    if previous:  # the criteria it failed name what decided
                        previous = self.evaluate(previous["parallel"], previous["section"])
                    limited = [c for c in CRITERIA if previous and c in previous["failed"]]
                    line["limited_by"] = "+".join(limited) if previous else "minimum"
                    line["capacity_rule"] = "+".join(previous["rules"]) if "capacity" in limited else ""
                    if position == 0 and previous:
                        line["limited_by"] = None  # the first section of more cables: no smaller one of its kind
                    line["error"] = [sizing.FAULTS["I_B<=In"]] if "I_B<=In" in line["faults"] else []
                    return "chosen", self.figures(line)
                previous = line
        if any(self.row[c] for c in NEW_COLUMNS):
            return "failed", None  # the text names the largest section and the remedy in its own words
        largest = self.candidates(self.parallel)[-1]
        previous = self.evaluate(previous["parallel"], previous["section"])
        return "failed", sizing.none_enough(largest, [c for c in self.base.asked if c in previous["failed"]])


def expected(row, exact_ties=False):
    """("refused"/"usage", column), ("failed", text or None), ("given"/"chosen", figures) or None."""
    try:
        if row["installation"] or row["fault_current"]:
            return Design(row, exact_ties).outcome()
        if row["max_drop"]:
            return sizing.drop_only(row)
    except Refused as refusal:
        return "refused", refusal.column
    except Usage as usage:
        return "usage", usage.column
    return None


def not_checked(row):
    return " ".join(c for c in sizing.CHECKED_COLUMNS + ["earthing"] if not row[c])


# --- comparing the output --------------------------------------------------------

FIGURES = {**sizing.FIGURES, **dict.fromkeys(["pe_section", "loop_impedance", "max_loop_impedance",
                                              "operating_current", "required_time", "max_length",
                                              "touch_voltage"], "figure")}
# TT with an RCD checks RA x IdN: whether Ia and the time are printed beside it is the tool's choice
EITHER_WITH_TOUCH = ("operating_current", "required_time")


def problems_of(row, out, outcome):
    """(column, text) for every cell of out that is not what outcome says."""
    kind, value = outcome
    checks = sizing.CellChecks(out, FIGURES)
    problems, expect_text, expect_figure = checks.problems, checks.text, checks.figure
    if kind == "refused":
        checks.refusal(value)
        return problems
    if kind == "usage":
        if value not in out["error"]:
            problems.append(("error", f"error {out['error']!r}, expected one asking for {value}"))
        return problems
    if kind == "failed":
        if value is None:
            if not out["error"].startswith(NONE_ENOUGH):
                problems.append(("error", f"error {out['error']!r}, expected one beginning {NONE_ENOUGH!r}"))
        else:
            expect_text("error", value)
        return problems
    expect_text("not_checked", not_checked(row))
    if kind == "chosen":
        expect_text("chosen_section", f"{float(value['section']):,.3f}")
        if value["limited_by"] is not None:
            expect_text("limited_by", value["limited_by"])
        if row["max_parallel"] and out.get("chosen_parallel") not in (None, str(value["parallel"]),
                                                                     f"{value['parallel']}.000"):
            problems.append(("chosen_parallel", f"chosen_parallel {out['chosen_parallel']!r}, expected "
                                                f"{value['parallel']}"))
    got_errors = sorted(out["error"].split("; ")) if out.get("error") else []
    want_errors = value["error"]
    if len(got_errors) != len(want_errors) or not all(
            g == w or (w == sizing.DROP_FAULT and g.startswith(sizing.DROP_FAULT))
            for g, w in zip(got_errors, want_errors)):
        problems.append(("error", f"error {out['error']!r}, expected {'; '.join(want_errors)!r}"))
    if "resistance" not in value:  # a drop-only row: the window's figures are another check's
        return problems
    if kind == "chosen" and row["installation"] and value["limited_by"] is not None:
        expect_text("capacity_rule", value["capacity_rule"])
    for column in FIGURES:
        if column in sizing.INSTALLATION_FIGURES and row["installation"] and "no_capacity" in value["faults"] \
                and column not in ("table_capacity", "capacity", "capacity_use"):
            continue  # factors beside a missing table value: either way
        if column == "pe_section" and "table_54_2" in value and out.get(column) == "":
            continue
        if column == "pe_section" and "table_54_2" in value:
            expect_figure(column, value["table_54_2"])
            continue
        if column in EITHER_WITH_TOUCH and "touch_voltage" in value and out.get(column) == "":
            continue
        if column == "max_length" and "max_length" in value and value["max_length"] is None \
                and out.get(column) == "none":
            continue
        expect_figure(column, value.get(column))
    return problems


# --- the hand-worked rows ----------------------------------------------------------

def hand(note, want, **cells):
    return note, {**dict.fromkeys(INPUT_COLUMNS, ""), **cells}, want


# Sources: R_20 of IEC 60228 Table 2 (class 2) taken to 70 degC, x (1 + 0.00393 x 50) = x 1.1965 for copper
# (90 degC: x 1.2751); the loop is line + protective conductor in series, its reactance 2 x 0.08 mohm/m x L
# (IEC 60364-5-52 Annex G), Z = sqrt(R^2 + X^2). Table 41.1 and 411.3.2.3/4 of IEC 60364-4-41:2005; IEC 60898-1
# upper instantaneous multiples B 5, C 10, D 20 x In; IEC 60269-1 gG Imax(5 s): 32 A 150, 40 A 190; Table 54.2 of
# IEC 60364-5-54:2011; k of a core of a cable (Table A.54.4): copper PVC 115; B.52.x of IEC 60364-5-52 as in the
# sizing reference (C copper PVC 2 loaded: 2.5 mm2 27 A, 4 mm2 36 A, 6 mm2 46 A, 16 mm2 85 A; E copper XLPE 3
# loaded: 150 mm2 399 A, 185 mm2 456 A, 300 mm2 621 A; E copper PVC 3 loaded 95 mm2 238 A; B.52.17 bunched:
# 2 circuits 0.80, 3 circuits 0.70). Every row is TN with a breaker of curve C unless it says otherwise.
LINE = dict(length="10", voltage="230", current="10", section="2.5", installation="C", protective_device="16",
            earthing="TN", earth_loop_impedance="0.1")
HAND_ROWS = [
    # The largest Zs of a B32 breaker with c = 0.95: 0.95 x 230 / (5 x 32) = 218.5 / 160 = 1.365625 ohm.
    # 6 mm2 (3.08 x 1.1965 = 3.68522 mohm/m, PE 6 by Table 54.2), 20 m: R 2 x 3.68522 x 0.02 = 0.1474088,
    # X 0.0032, Z 0.1474435; Zs 0.4474435; max. length (1.365625 - 0.3) / (0.1474435 / 20) = 144.547 m.
    hand("B32 largest Zs at c 0.95", {"max_loop_impedance": "1.366", "operating_current": "160.000",
                                      "loop_impedance": "0.447", "max_length": "144.547", "pe_section": "6.000",
                                      "required_time": "0.400", "error": ""},
         length="20", voltage="230", current="25", section="6", installation="C", protective_device="32",
         curve="B", earthing="TN", earth_loop_impedance="0.3", voltage_factor="0.95"),
    # Twin and earth 2.5/1.5 mm2, 30 m, Ze 0.35, B16: (7.41 + 12.1) x 1.1965 = 8.866065 + 14.47765
    # = 23.343715 mohm/m; R 0.70031145, X 0.0048, Z 0.7003279; Zs 1.0503279 <= 230 / 80 = 2.875: met;
    # max. length (2.875 - 0.35) / (0.7003279 / 30) = 108.164 m (the approximations gave about 108).
    # The PE: I = 230 / 1.0503279 = 218.98 A, I^2 x 0.1 s = 4795 A2s <= (1.5 x 115)^2 = 29756.25.
    hand("twin and earth 2.5/1.5, c 1", {"loop_impedance": "1.050", "max_loop_impedance": "2.875",
                                         "max_length": "108.164", "operating_current": "80.000",
                                         "pe_section": "1.500", "touch_voltage": "", "error": ""},
         length="30", voltage="230", current="13", section="2.5", installation="C", protective_device="16",
         curve="B", earthing="TN", earth_loop_impedance="0.35", protective_conductor="1.5"),
    # c 0.95: 218.5 / 80 = 2.73125 ohm; (2.73125 - 0.35) / (0.7003279 / 30) = 102.006 m.
    hand("twin and earth 2.5/1.5, c 0.95", {"max_loop_impedance": "2.731", "max_length": "102.006", "error": ""},
         length="30", voltage="230", current="13", section="2.5", installation="C", protective_device="16",
         curve="B", earthing="TN", earth_loop_impedance="0.35", protective_conductor="1.5", voltage_factor="0.95"),
    # A 1.5 mm2 PE on 16 mm2 behind a gG 40 A (above 32 A: 5 s in TN, Ia = Imax(5 s) 190 A), 10 m, Ze 0.05:
    # (1.15 + 12.1) x 1.1965 = 15.853625 mohm/m, R 0.15853625, X 0.0016, Zs 0.2085443; 0.2085 x 190 = 39.6 V <= 230.
    # I = 230 / 0.2085443 = 1102.88 A, I^2 x 5 s = 6.08e6 A2s > 29756.25: below the adiabatic minimum.
    hand("1.5 mm2 PE behind a gG 40 A", {"operating_current": "190.000", "required_time": "5.000",
                                         "loop_impedance": "0.209", "error": PE_FAULT},
         length="10", voltage="230", current="35", section="16", installation="C", protective_device="40",
         device_type="fuse", earthing="TN", earth_loop_impedance="0.05", protective_conductor="1.5"),
    # The maker's I^2 t instead: exactly (1.5 x 115)^2 = 29756.25 A2s passes, 29756.26 does not.
    hand("let-through at the adiabatic limit", {"error": ""},
         length="10", voltage="230", current="35", section="16", installation="C", protective_device="40",
         device_type="fuse", earthing="TN", earth_loop_impedance="0.05", protective_conductor="1.5",
         let_through="29756.25"),
    hand("let-through above the adiabatic limit", {"error": PE_FAULT},
         length="10", voltage="230", current="35", section="16", installation="C", protective_device="40",
         device_type="fuse", earthing="TN", earth_loop_impedance="0.05", protective_conductor="1.5",
         let_through="29756.26"),
    # The D32 line, conventional method (origin at 0.8 x 230 = 184 V), Ia 20 x 32 = 640 A. 4 mm2
    # (36 A, drop 25 x 2 x 40 x 5.515865 mohm/m = 11.03 V = 4.80 %): loop 0.44127 -> 282 V; 6 mm2: R 0.2948176,
    # X 0.0064, Z 0.2948871 -> 188.7 V > 184 V; 10 mm2: Z 0.1752845 -> 112.2 V: 10 mm2, limited by disconnection.
    # Its max. length 0.2875 / (0.1752845 / 40) = 65.608 m.
    hand("D32 chooses 10 mm2 by disconnection", {"chosen_section": "10.000", "limited_by": "disconnection",
                                                 "loop_impedance": "0.175", "operating_current": "640.000",
                                                 "required_time": "0.400", "pe_section": "10.000",
                                                 "max_length": "65.608", "error": "",
                                                 "not_checked": "fault_current"},
         length="40", voltage="230", current="25", max_drop="5", installation="C", protective_device="32",
         curve="D", earthing="TN"),
    # 6 mm2 given: 0.2948871 ohm; max. length 0.2875 / (0.2948871 / 40) = 38.998 m.
    hand("D32 on 6 mm2 fails", {"loop_impedance": "0.295", "max_length": "38.998", "error": LOOP_FAULT},
         length="40", voltage="230", current="25", section="6", max_drop="5", installation="C",
         protective_device="32", curve="D", earthing="TN"),
    # With a maximum drop of 3 % 6 mm2 fails both (7.37 V = 3.20 %); 10 mm2 drops 1.90 %.
    hand("drop and disconnection decide", {"chosen_section": "10.000", "limited_by": "drop+disconnection",
                                           "error": ""},
         length="40", voltage="230", current="25", max_drop="3", installation="C", protective_device="32",
         curve="D", earthing="TN"),
    # Ze 0.4 ohm alone is above 230 / 640 = 0.359375 ohm: no section disconnects in time.
    hand("D32 behind Ze 0.4: none", {"error": NONE_ENOUGH},
         length="40", voltage="230", current="25", max_drop="5", installation="C", protective_device="32",
         curve="D", earthing="TN", earth_loop_impedance="0.4"),
    hand("D32 behind Ze 0.4 on 10 mm2", {"loop_impedance": "0.575", "max_loop_impedance": "0.359",
                                         "error": LOOP_FAULT},
         length="40", voltage="230", current="25", section="10", installation="C", protective_device="32",
         curve="D", earthing="TN", earth_loop_impedance="0.4"),
    # 700 A over 80 m, XLPE in E: 1 x 300 mm2 carries 621 A; 2 cables are 2 circuits (0.80): 2 x 150 mm2
    # 2 x 399 x 0.8 = 638.4 A, 2 x 185 mm2 2 x 456 x 0.8 = 729.6 A. R 0.0991 x 1.2751 / 1000 x 80 / 2 =
    # 0.0050545 ohm, drop sqrt3 x 700 x 0.0050545 = 6.128 V = 1.532 %, loss 3 x 700^2 x 0.0050545 = 7,430.110 W.
    hand("700 A: 2 x 185 mm2", {"chosen_section": "185.000", "limited_by": "capacity", "capacity_rule": "I_B<=Iz",
                                "grouping_factor": "0.800", "capacity": "729.600", "resistance": "0.005",
                                "drop": "6.128", "drop_percent": "1.532", "power_loss": "7,430.110", "error": ""},
         length="80", voltage="400", phases="3", current="700", max_drop="4", installation="E", insulation="xlpe",
         max_parallel="3"),
    hand("700 A in one cable: none", {"error": "no standard section up to 300 mm2 is enough: at 300 mm2 the "
                                               "capacity fails"},
         length="80", voltage="400", phases="3", current="700", max_drop="4", installation="E", insulation="xlpe"),
    # Two given cables beside one other circuit are 3 circuits (0.70): 2 x 456 x 0.7 = 638.4 A < 700 A.
    hand("2 x 185 mm2 beside another circuit", {"grouping_factor": "0.700", "capacity": "638.400",
                                                "error": sizing.FAULTS["I_B<=Iz"]},
         length="80", voltage="400", phases="3", current="700", section="185", installation="E", insulation="xlpe",
         parallel="2", circuits="2"),
    # 2 x 95 mm2 (PE 50 each by Table 54.2), 100 m, three phases, gG 315 A distribution (5 s: 2200 A),
    # conventional: R (0.193 + 0.387) x 1.1965 x 0.1 / 2 = 0.0346985, X 2 x 0.08 x 0.1 / 2 = 0.008,
    # Z 0.0356088; max 0.8 x 230.940 / 2200 = 0.0839782; max. length 235.836 m; Iz 2 x 238 x 0.8 = 380.8 A,
    # I2 1.6 x 315 = 504 <= 1.45 x 380.8 = 552.16.
    hand("2 x 95 mm2 loop", {"loop_impedance": "0.036", "max_loop_impedance": "0.084", "max_length": "235.836",
                             "pe_section": "50.000", "operating_current": "2,200.000", "capacity": "380.800",
                             "grouping_factor": "0.800", "error": ""},
         length="100", voltage="400", phases="3", current="300", section="95", installation="E",
         protective_device="315", device_type="fuse", circuit="distribution", earthing="TN", parallel="2"),
    # Ia: 2.5 mm2 10 m, Ze 0.1: Z sqrt(0.17731...^2 + 0.0016^2) = 0.1773285, Zs 0.277.
    hand("C16", {"operating_current": "160.000", "loop_impedance": "0.277", "max_loop_impedance": "1.438",
                 "error": ""}, **LINE, curve="C"),
    hand("the default curve is C", {"operating_current": "160.000"}, **LINE),
    hand("B16", {"operating_current": "80.000", "max_loop_impedance": "2.875"}, **LINE, curve="B"),
    hand("D16", {"operating_current": "320.000", "max_loop_impedance": "0.719"}, **LINE, curve="D"),
    hand("user's Ia on a breaker", {"operating_current": "200.000", "max_loop_impedance": "1.150"},
         **LINE, disconnection_current="200"),
    # RCD in TN: Ia = IdN = 0.03 A, 230 / 0.03 = 7,666.667 ohm.
    hand("RCD in TN", {"operating_current": "0.030", "max_loop_impedance": "7,666.667", "touch_voltage": "",
                       "error": ""}, **LINE, rcd="30"),
    # gG 32 A on 6 mm2 (I2 51.2 <= 1.45 x 46): distribution 5 s -> Imax(5 s) 150 A; final 0.4 s needs Ia.
    hand("gG 32 A at 5 s", {"operating_current": "150.000", "required_time": "5.000", "error": ""},
         **{**LINE, "section": "6", "protective_device": "32"}, device_type="fuse", circuit="distribution"),
    hand("gG 32 A at 0.4 s", {"error": "asks for disconnection_current"},
         **{**LINE, "section": "6", "protective_device": "32"}, device_type="fuse"),
    hand("gG 32 A at 0.4 s with Ia", {"operating_current": "220.000", "required_time": "0.400", "error": ""},
         **{**LINE, "section": "6", "protective_device": "32"}, device_type="fuse", disconnection_current="220"),
    hand("gG 30 A has no gate", {"error": "asks for disconnection_current"},
         **{**LINE, "section": "6", "protective_device": "30"}, device_type="fuse", circuit="distribution"),
    # gG 40 A in a final circuit is above 32 A: 5 s, Imax(5 s) 190 A (6 mm2 46 A, I2 64 <= 66.7).
    hand("gG 40 A final at 5 s", {"operating_current": "190.000", "required_time": "5.000", "error": ""},
         **{**LINE, "section": "6", "protective_device": "40", "current": "30"}, device_type="fuse"),
    # Table 41.1 by U0 (TN 0.8 / 0.4 / 0.2 / 0.1 s, TT 0.3 / 0.2 / 0.07 / 0.04 s), a band's limit + 1 % in it.
    hand("TN 120 V", {"required_time": "0.800"}, **{**LINE, "voltage": "120"}),
    hand("TN 121.2 V", {"required_time": "0.800"}, **{**LINE, "voltage": "121.2"}),
    hand("TN 121.3 V", {"required_time": "0.400"}, **{**LINE, "voltage": "121.3"}),
    hand("TN 232.3 V", {"required_time": "0.400"}, **{**LINE, "voltage": "232.3"}),
    hand("TN 232.31 V", {"required_time": "0.200"}, **{**LINE, "voltage": "232.31"}),
    hand("TN 404 V", {"required_time": "0.200"}, **{**LINE, "voltage": "404"}),
    hand("TN 404.1 V", {"required_time": "0.100"}, **{**LINE, "voltage": "404.1"}),
    # Three phases: U0 = 400 / sqrt3 = 230.940 V, the 230 V band; 690 / sqrt3 = 398.372 V, 0.2 s.
    # B16: 230.940 / 80 = 2.887 ohm.
    hand("TN 400 V three-phase", {"required_time": "0.400", "max_loop_impedance": "2.887", "error": ""},
         **{**LINE, "voltage": "400"}, phases="3", curve="B"),
    hand("TN 690 V three-phase", {"required_time": "0.200"}, **{**LINE, "voltage": "690"}, phases="3"),
    hand("TN distribution", {"required_time": "5.000"}, **LINE, circuit="distribution"),
    hand("TN 40 A final", {"required_time": "5.000", "operating_current": "400.000"},
         **{**LINE, "section": "10", "current": "30", "protective_device": "40"}),
    hand("time given", {"required_time": "1.000"}, **LINE, disconnection_time="1"),
    hand("a breaker below 0.1 s", {"error": "asks for disconnection_current"}, **LINE, disconnection_time="0.05"),
    # TT, a breaker with the loop through the earth electrodes (Ze 1.5 ohm): 0.2 s, B16 2.875 ohm.
    hand("TT 230 V", {"required_time": "0.200", "loop_impedance": "1.677", "error": ""},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": "1.5"}, curve="B"),
    hand("TT 400 V three-phase", {"required_time": "0.200"},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": "1.5", "voltage": "400"}, phases="3", curve="B"),
    hand("TT 400 V one phase: 0.07 s", {"error": "asks for disconnection_current"},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": "1.5", "voltage": "400"}, curve="B"),
    hand("TT distribution", {"required_time": "1.000"},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": "1.5"}, curve="B", circuit="distribution"),
    # TT with an RCD: RA x IdN <= 50 V; 1000 x 0.05 = 50 V exactly passes, 1000.02 x 0.05 = 50.001 V does not.
    hand("TT RCD at 50 V", {"touch_voltage": "50.000", "loop_impedance": "", "max_loop_impedance": "",
                            "max_length": "", "error": ""},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": ""}, rcd="50", earth_electrode_resistance="1000"),
    hand("TT RCD above 50 V", {"touch_voltage": "50.001", "error": TOUCH_FAULT},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": ""}, rcd="50", earth_electrode_resistance="1000.02"),
    hand("TT RCD without RA", {"error": "asks for earth_electrode_resistance"},
         **{**LINE, "earthing": "TT", "earth_loop_impedance": ""}, rcd="30"),
    # Table 54.2 (same material): S <= 16: S; 16 < S <= 35: 16; S > 35: S / 2 up to the next nominal section.
    *[hand(f"Table 54.2 for {line} mm2 {material}", {"pe_section": f"{pe}.000", "error": ""},
           length="10", voltage="400", phases="3", current="50", section=line, material=material, installation="E",
           protective_device="63", circuit="distribution", earthing="TN")
      for line, pe, material in [("16", 16, "copper"), ("25", 16, "copper"), ("35", 16, "copper"),
                                 ("50", 25, "copper"), ("95", 50, "copper"), ("120", 70, "copper"),
                                 ("185", 95, "copper"), ("150", 95, "aluminium")]],
    # The choice, each criterion deciding beside disconnection (conventional, B16 Ia 80 A, D32 above):
    # 100 m 16 A within 3 %: 10 mm2 drops 3.046 %, 16 mm2 1.914 % (loop x 80 A: 35 V at 10 mm2): the drop.
    hand("the drop decides", {"chosen_section": "16.000", "limited_by": "drop", "error": ""},
         length="100", voltage="230", current="16", max_drop="3", installation="C", protective_device="16",
         curve="B", earthing="TN"),
    # 3 kA for 0.5 s: 3000 x sqrt 0.5 / 115 = 18.446 mm2: 25 mm2 by the short circuit.
    hand("the short circuit decides", {"chosen_section": "25.000", "limited_by": "short_circuit", "error": ""},
         length="10", voltage="230", current="10", installation="C", protective_device="16", curve="B",
         earthing="TN", fault_current="3", fault_time="0.5"),
    # 30 A on B32: 2.5 mm2 (27 A) fails all three rules (32 > 27, 46.4 > 39.15); 4 mm2.
    hand("the capacity decides", {"chosen_section": "4.000", "limited_by": "capacity",
                                  "capacity_rule": "I_B<=Iz+In<=Iz+I2<=1.45Iz", "error": ""},
         length="10", voltage="230", current="30", installation="C", protective_device="32", curve="B",
         earthing="TN"),
    hand("no earthing: not checked", {"chosen_section": "2.500", "loop_impedance": "", "operating_current": "",
                                      "required_time": "", "touch_voltage": "", "error": "",
                                      "not_checked": "max_drop protective_device fault_current earthing"},
         length="10", voltage="230", current="20", installation="C"),
    hand("IT", {"error": "earthing: "}, **{**LINE, "earthing": "IT"}),
    hand("nine in parallel", {"error": "parallel: "}, **LINE, parallel="9"),
    hand("c 1.2", {"error": "voltage_factor: "}, **LINE, voltage_factor="1.2"),
    hand("6 s", {"error": "disconnection_time: "}, **LINE, disconnection_time="6"),
    hand("a PE of 3 mm2", {"error": "protective_conductor: "}, **LINE, protective_conductor="3"),
    hand("a PE in a choice", {"error": "protective_conductor: "}, **{**LINE, "section": ""},
         protective_conductor="1.5"),
    hand("a largest section of 275 mm2", {"error": "max_section: "}, **{**LINE, "section": ""},
         max_section="275"),
]


# --- random rows -------------------------------------------------------------------

def random_row(rng):
    """Today's random row (sizing_reference_check), and on most the new columns."""
    row = {**sizing.random_row(rng), **dict.fromkeys(NEW_COLUMNS, "")}
    if rng.random() < 0.1 or not (row["installation"] or row["fault_current"]):
        return row
    try:
        cable = sizing.Cable(row, False)
        given = cable.given_section() if row["section"] else None
    except (Refused, Ambiguous):
        return row  # a refusal of today's columns keeps its own column
    material = cable.material
    nominal = sizing.DATA.nominal[material]
    if rng.random() < 0.15:
        row["parallel"] = str(rng.choice([2, 2, 3, 4, rng.randint(1, 8)]))
    elif given is None and rng.random() < 0.2:
        row["max_parallel"] = str(rng.choice([2, 3, 3, 4]))
        if rng.random() < 0.5:
            row["current"] = rng.choice([str(rng.randint(150, 1500)), decimal_text(rng, 100, 900, 1)])
    most = int(row["parallel"] or row["max_parallel"] or "1")
    if row["installation"] and not row["arrangement"].startswith("single-layer") and \
            int(row["circuits"] or "1") - 1 + most > 20:
        row["circuits"] = str(21 - most)
    if given is None and rng.random() < 0.12:
        sections = cable.candidates()
        row["max_section"] = sizing.DATA.section_text[rng.choice(sections[len(sections) // 2:])]
    if row["installation"] and rng.random() < 0.85:  # the device takes an installation method
        add_disconnection(rng, row, given, nominal)
    if rng.random() < 0.03:
        new_out_of_range(rng, row, given)
    return row


def add_disconnection(rng, row, given, nominal):
    system = row["earthing"] = rng.choice(["TN", "TN", "TT"])
    three = row["phases"] == "3"
    if rng.random() < 0.4 or Fraction(row["voltage"]) / (Fraction(173, 100) if three else 1) <= 52:
        row["voltage"] = rng.choice(["120", "230", "230", "240", "400", "400", "480", "690", "110",
                                     decimal_text(rng, 100, 1000, 1)])
    fuse = row["device_type"] == "fuse"
    if rng.random() < 0.5:  # a final circuit within Table 41.1's scope
        row["current"] = decimal_text(rng, 0.5, 32, 1)
    if not row["protective_device"] or Fraction(row["protective_device"]) < Fraction(row["current"]) or \
            rng.random() < 0.3:
        current = Fraction(row["current"])
        ratings = sorted(PROTECTION.gate_5s) if fuse else [6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125]
        above = [r for r in ratings if r >= current] or ratings[-1:]
        row["protective_device"] = sizing.exact_text(Fraction(rng.choice(above[:3])))
        if fuse and rng.random() < 0.05:
            row["protective_device"] = rng.choice(["13", "30", "45", "70"])
    if rng.random() < 0.2:
        row["circuit"] = rng.choice(["distribution", "distribution", "final"])
    if rng.random() < 0.1:
        row["disconnection_time"] = rng.choice(["0.05", "0.1", "0.2", "0.4", "1", "5",
                                                decimal_text(rng, 0.01, 5, 2)])
    route = rng.random()
    if route < (0.5 if system == "TT" else 0.14):
        if system == "TT":
            row["rcd"] = rng.choice(["10", "20", "25", "40", "50", "100", "200", "250", "500", "1000", "30", "300"])
            choice = rng.random()
            if choice < 0.3 and row["rcd"] not in ("30", "300"):
                row["earth_electrode_resistance"] = sizing.exact_text(Fraction(50000) / Fraction(row["rcd"]))
            elif choice < 0.95:
                row["earth_electrode_resistance"] = rng.choice([decimal_text(rng, 0.5, 200, 2),
                                                                decimal_text(rng, 1, 3000, 1)])
            return
        row["rcd"] = rng.choice(["10", "30", "30", "100", "300", "500"])
    elif route < (0.62 if system == "TT" else 0.3):
        multiple = rng.choice([Fraction(3), Fraction(5), Fraction(8), Fraction(12), Fraction(20)])
        row["disconnection_current"] = decimal_text(rng, 1, float(multiple * Fraction(row["protective_device"])), 1)
    elif not fuse and rng.random() < 0.7:
        row["curve"] = rng.choice(["B", "C", "D"])
    if system == "TT" or rng.random() < 0.55:
        row["earth_loop_impedance"] = rng.choice(["0", decimal_text(rng, 0, 1.2, 3), decimal_text(rng, 0, 0.5, 3)]
                                                 if system == "TN" else [decimal_text(rng, 0.1, 2, 2)])
    if rng.random() < 0.3:
        row["voltage_factor"] = rng.choice(["0.95", "0.95", decimal_text(rng, 0.9, 1.1, 2)])
    if given is not None and rng.random() < 0.35:
        smaller = [s for s in nominal if s <= min(given, 300)]
        row["protective_conductor"] = sizing.DATA.section_text[rng.choice(smaller[-6:])]
        if rng.random() < 0.25:
            row["let_through"] = rng.choice([str(rng.randint(100, 100000)), decimal_text(rng, 1000, 5e6, 1)])


def new_out_of_range(rng, row, given):
    """One value of the new columns the rules refuse, on a row otherwise good."""
    column, text = rng.choice([("earthing", "IT"), ("earthing", "tn-s"), ("circuit", "sub"), ("curve", "K"),
                               ("voltage_factor", "1.2"), ("voltage_factor", "0.8"), ("parallel", "9"),
                               ("parallel", "0"), ("parallel", "1.5"), ("disconnection_time", "6"),
                               ("disconnection_time", "0"), ("rcd", "0"), ("earth_loop_impedance", "-0.1"),
                               ("disconnection_current", "0"), ("let_through", "-1"),
                               ("protective_conductor", "3")] + ([] if given else [("max_parallel", "9"),
                                                                                   ("max_section", "275")]))
    if column == "curve" and row["device_type"] == "fuse":
        return
    row[column] = text
    if column == "parallel" or column == "max_parallel":
        row["max_parallel" if column == "parallel" else "parallel"] = ""
    if column == "protective_conductor" and not given:
        row["section"] = ""


def random_chunk(seed, chunk, count):
    """count rows drawn from their own generator, so that a draw does not depend on the workers."""
    rng = random.Random(f"{seed}/{chunk}")
    rows, redrawn = [], 0
    while len(rows) < count:
        row = random_row(rng)
        try:
            outcome = expected(row)
        except Ambiguous:
            redrawn += 1
            continue
        if outcome is not None:
            rows.append((row, outcome))
    return rows, redrawn


CHUNK = 5000


def random_rows(seed, count):
    """The random rows, drawn in chunks by up to four processes (forked: they share the tables)."""
    chunks = [(seed, i, min(CHUNK, count - i * CHUNK)) for i in range((count + CHUNK - 1) // CHUNK)]
    with multiprocessing.get_context("fork").Pool(min(4, os.cpu_count() or 1)) as pool:
        drawn = pool.starmap(random_chunk, chunks)
    return [row for rows, _ in drawn for row in rows], sum(redrawn for _, redrawn in drawn)


# --- the run -----------------------------------------------------------------------

def covered(row, outcome):
    """What a judged random row exercises, for the count that shows the rows still cover every rule."""
    kind, value = outcome
    if kind not in ("chosen", "given"):
        return []
    tags = []
    if kind == "chosen" and value.get("limited_by"):
        tags += [f"limited by {c}" for c in value["limited_by"].split("+") if c != "minimum"]
    if value.get("parallel", 1) > 1:
        tags.append(f"{kind} in parallel")
    if "required_time" not in value:
        return tags
    system = row["earthing"]
    tags.append("time given" if row["disconnection_time"] else f"{system} {float(value['required_time']):g} s")
    if "touch_voltage" in value:
        return tags + ["RCD in TT " + ("failed" if value["error"] else "met")]
    fuse = row["device_type"] == "fuse"
    tags.append("user's Ia" if row["disconnection_current"] else "RCD in TN" if row["rcd"] else
                "gG at 5 s" if fuse else f"curve {row['curve'] or 'C'}")
    tags.append("Ze" if row["earth_loop_impedance"] else "conventional")
    tags.append("c 1" if not row["voltage_factor"] or Fraction(row["voltage_factor"]) == 1 else "c other")
    tags.append("loop " + ("failed" if LOOP_FAULT in value["error"] else "met"))
    if value["max_length"] is not None:
        tags.append("max. length")
    if value["pe_section"] < value["section"]:
        tags.append("smaller PE")
    if row["protective_conductor"]:
        tags.append("adiabatic " + ("failed" if PE_FAULT in value["error"] else "met"))
    if row["phases"] == "3":
        tags.append("three-phase U0")
    return tags


def check_hand_rows():
    """The reference itself must give every hand-worked literal."""
    disagreements = 0
    for note, row, want in HAND_ROWS:
        outcome = expected(row, exact_ties=True)
        if outcome[0] in ("refused", "usage"):
            agrees = want["error"] == outcome[1] + ": " if outcome[0] == "refused" else \
                want["error"] == f"asks for {outcome[1]}"
            disagreement = [] if agrees else [f"{outcome[0]} {outcome[1]}"]
        elif outcome[0] == "failed":
            disagreement = [] if want["error"] == (outcome[1] or NONE_ENOUGH) else [f"a failed choice {outcome[1]}"]
        else:
            disagreement = [text for column, text in problems_of(row, want, outcome) if column in want]
        if disagreement:
            disagreements += 1
            print(f"the reference disagrees with the hand row {note!r}: " + "; ".join(disagreement))
    return disagreements


def hand_problems(want, out):
    problems = []
    for column, text in want.items():
        cell = out.get(column)
        if cell is None or (column == "error" and (text.endswith(": ") or text.startswith("asks for ")
                                                   or text == NONE_ENOUGH)):
            continue  # a refusal, a question or a failed choice: problems_of checks its column
        if column == "error" and text.startswith(sizing.DROP_FAULT):
            if not cell.startswith(sizing.DROP_FAULT):
                problems.append(("error", f"error {cell!r}, expected one beginning {sizing.DROP_FAULT!r}"))
        elif cell != text:
            problems.append((column, f"{column} {cell!r}, hand-worked {text!r}"))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--emulator", help="the program's emulator (wine)")
    parser.add_argument("--rows", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=60364441)
    parser.add_argument("program")
    parser.add_argument("cable_data")
    parser.add_argument("protection_data")
    arguments = parser.parse_args()
    global PROTECTION
    sizing.DATA = sizing.Data(arguments.cable_data, os.path.join(arguments.cable_data, "conductor-resistance.csv"))
    PROTECTION = Protection(arguments.protection_data)
    started = time.monotonic()

    failures = check_hand_rows()
    hand_rows = [(row, expected(row, exact_ties=True)) for _, row, _ in HAND_ROWS]
    rows, redrawn = random_rows(arguments.seed, arguments.rows)
    print(f"seed {arguments.seed}: {len(rows)} random rows ({redrawn} drawn again, at a decision's boundary "
          f"or where the rules leave the tool a choice)")
    everything = hand_rows + rows

    batch = sizing.run_batch(arguments, BATCH_COLUMNS, [row for row, _ in everything])
    if batch is None:
        return 1
    reader, outputs = batch
    wanted_columns = ["chosen_section", "limited_by", "capacity_rule", "not_checked", "error"] \
        + [c for c in FIGURES if c != "load_current"] + OUTPUT_COLUMNS
    missing = [c for c in dict.fromkeys(wanted_columns) if c not in reader.fieldnames]
    if missing:
        failures += 1
        print("columns missing from the output: " + " ".join(missing))
        if "error" in missing:
            return 1

    wrong_by_column = {}
    for index, ((row, outcome), out) in enumerate(zip(everything, outputs)):
        problems = problems_of(row, out, outcome)
        hand_row = index < len(HAND_ROWS)
        if hand_row:
            problems += hand_problems(HAND_ROWS[index][2], out)
        if problems:
            failures += 1
            for column in {column for column, _ in problems}:
                wrong_by_column[column] = wrong_by_column.get(column, 0) + 1
            if failures <= 25:
                where = f"hand row {HAND_ROWS[index][0]!r}" if hand_row else "random row"
                print(f"line {index + 2}, {where} {({k: v for k, v in row.items() if v})}: "
                      + "; ".join(sorted({text_ for _, text_ in problems})))
    kinds, coverage = {}, {}
    for row, outcome in rows:
        key = outcome[0] + (" " + row["earthing"] if row["earthing"] in ("TN", "TT") else "")
        kinds[key] = kinds.get(key, 0) + 1
        for tag in covered(row, outcome):
            coverage[tag] = coverage.get(tag, 0) + 1
    print(f"{len(HAND_ROWS)} hand rows and {len(rows)} random ones checked in {time.monotonic() - started:.1f} s, "
          f"{failures} wrong; random rows by outcome {dict(sorted(kinds.items()))}")
    print("random rows by what they exercise: " + ", ".join(f"{t} {n}" for t, n in sorted(coverage.items())))
    if wrong_by_column:
        print("wrong rows by column: " + ", ".join(f"{c} {n}" for c, n in sorted(wrong_by_column.items())))
    needed = ["refused", "usage TN", "usage TT", "failed TN", "chosen TN", "chosen TT", "given TN", "given TT"]
    rules = [f"{system} {float(t):g} s" for system, bands in PROTECTION.final_bands.items() for _, _, t in bands] + \
        [f"{system} {float(t):g} s" for system, t in PROTECTION.other_time.items()] + \
        ["curve B", "curve C", "curve D", "gG at 5 s", "user's Ia", "RCD in TN", "RCD in TT met", "RCD in TT failed",
         "Ze", "conventional", "c 1", "c other", "loop met", "loop failed", "max. length", "smaller PE",
         "adiabatic met", "adiabatic failed", "three-phase U0", "given in parallel", "chosen in parallel"] + \
        [f"limited by {c}" for c in CRITERIA]
    thin = [k for k in needed if kinds.get(k, 0) < 100] + [t for t in rules if coverage.get(t, 0) < 100]
    if arguments.rows >= 10000 and thin:
        print("fewer than 100 random rows cover " + ", ".join(thin) + ": they no longer cover it")
        return 1
    return 1 if failures else 0


PROTECTION = None

if __name__ == "__main__":
    sys.exit(main())
