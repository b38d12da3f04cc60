# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks wirecalc-cli's cable sizing against a reference of its own.

The reference is written from the rules of the standards, not from the
program: IEC 60364-5-52 Annex B (Iz = the table's value x the factors for the
ambient, the grouping and the soil, each read from its table on the safe
side), IEC 60364-4-43 433.1 (I_B <= In <= Iz, I2 <= 1.45 Iz) and 434.5.2
(S >= I sqrt(t) / k, compared as S^2 k^2 >= I^2 t), Annex G's drop with the
reactance, IEC 60228's resistance at 20 degC taken to the conductor's
temperature, R_t = R_20 (1 + alpha (t - 20)), and the load current of a
power, I = P / (U cos phi) on one phase and P / (sqrt 3 U cos phi) on three
(U line to line), the power factor given. Every decimal a row types and
every table value is read into a Fraction from its text, so every pass/fail
decision is exact; only the square roots (sqrt 3, sin phi, the short-circuit
minimum) and pi are 60-digit decimals.

The program's figures are read from the output by their header names and
compared with the exact values: a figure passes when it is the exact value
rounded half away from zero, or either neighbour when the exact value lies
within 1e-9 (relative) of a rounding boundary, since the program computes in
doubles. A decision cannot be judged that way, so random rows whose drop
percent lies within 1e-9 (relative) of its maximum, whose area lies at the
2 % edge of a nominal section, whose short-circuit minimum equals a
section within 1e-9, or whose current from a power lies within 1e-9 of a
capacity or a device's rating are drawn again; drop-only rows, whose drop is the
window's 32-bit one, keep 1e-5 away from their maximum.

Three parts go through one --batch run: HAND_ROWS, whose expected cells are
literals worked out by hand from the tables (the reference must agree with
them too), and ROWS random rows from SEED, printed.

Usage: sizing_reference_check.py [--emulator=WINE] [--rows=N] [--seed=S]
           path/to/wirecalc-cli CABLE_DATA_DIR CONDUCTOR_RESISTANCE_CSV
CABLE_DATA_DIR holds current-capacity.csv and the three factor files
(sizing/data); CONDUCTOR_RESISTANCE_CSV is IEC 60228's table of R_20
(conductor-resistance.csv, class 2 rows used).
"""
import argparse
import csv
import functools
import io
import math
import os
import random
import re
import subprocess
import sys
import time
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60

INPUT_COLUMNS = ["length", "voltage", "current", "section", "entry", "material", "conductors", "max_drop", "phases",
                 "power", "power_factor", "temperature", "installation", "insulation", "ambient", "circuits", "arrangement",
                 "soil_resistivity", "protective_device", "device_type", "reactance", "fault_current", "fault_time"]
METHODS = ["A1", "A2", "B1", "B2", "C", "D1", "D2", "E"]
BURIED = ("D1", "D2")
AIR_ARRANGEMENTS = ["bunched", "single-layer-wall", "single-layer-perforated-tray"]
# IEC 60364-5-52 B.52.18 and B.52.19: the buried methods' own grouping tables.
BURIED_ARRANGEMENT = {"D1": "buried-ducts-touching", "D2": "buried-direct-touching"}
CRITERIA = ["drop", "capacity", "short_circuit"]
CAPACITY_RULES = ["I_B<=Iz", "In<=Iz", "I2<=1.45Iz"]
CHECKED_COLUMNS = ["max_drop", "installation", "protective_device", "fault_current"]
# Protection against electric shock, which these rows never ask for: every
# row that chooses or checks names it among the checks not made.
UNCHECKED_ALWAYS = "earthing"

# IEC 60228 Annex B (B.1, B.2): alpha per kelvin.
ALPHA = {"copper": Fraction("0.00393"), "aluminium": Fraction("0.00403")}
# The insulation's maximum conductor temperature (IEC 60364-5-52 Table 52.1).
LIMIT = {"pvc": 70, "xlpe": 90}
# IEC 60364-4-43 Table 43A, as in the team's protection data (line-conductor-k.csv):
# copper PVC 115 up to 300 mm2 and 103 above, aluminium PVC 76 / 68; XLPE 143 / 94.
K_SMALL = {("copper", "pvc"): 115, ("aluminium", "pvc"): 76, ("copper", "xlpe"): 143, ("aluminium", "xlpe"): 94}
K_LARGE = {("copper", "pvc"): 103, ("aluminium", "pvc"): 68, ("copper", "xlpe"): 143, ("aluminium", "xlpe"): 94}
# The window's resistivities (README, "The material constants"), for drop-only rows.
WINDOW_RHO = {"copper": Fraction("0.0175"), "aluminium": Fraction("0.026")}

FAULTS = {
    "no_capacity": "no current-carrying capacity: the table has no value for this section of this cable and method",
    "I_B<=Iz": "the load current is above the capacity: the cable would overheat",
    "I_B<=In": "overload protection failed: the device's rated current is below the load current",
    "In<=Iz": "overload protection failed: the device's rated current is above the capacity",
    "I2<=1.45Iz": "overload protection failed: the device's conventional operating current is above 1.45 x the "
                  "capacity",
    "short_circuit": "short circuit not met: the section is below the minimum the fault asks for",
}
DROP_FAULT = "the drop is above the maximum"
DECISION_MARGIN = Fraction(1, 10**9)
WINDOW_MARGIN = Fraction(1, 10**5)


def pi():
    """pi to the context's precision (the decimal module's own recipe)."""
    getcontext().prec += 2
    three = Decimal(3)
    last, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
    while s != last:
        last = s
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        t = (t * n) / d
        s += t
    getcontext().prec -= 2
    return +s


PI = pi()
SQRT3 = Decimal(3).sqrt()


def as_decimal(x):
    """A Fraction to 60 digits (exactly, for the finite decimals of the rows and tables)."""
    return Decimal(x.numerator) / Decimal(x.denominator)


class Refused(Exception):
    def __init__(self, column):
        super().__init__(column)
        self.column = column


class Ambiguous(Exception):
    """A decision too near its boundary for a program that computes in doubles."""


class Data:
    def __init__(self, cable_folder, resistance_file):
        def rows(path):
            with open(path, newline="") as f:
                return list(csv.DictReader(f))
        self.capacity = {}
        for r in rows(os.path.join(cable_folder, "current-capacity.csv")):
            key = (r["material"], r["insulation"], int(r["loaded_conductors"]), r["method"])
            self.capacity.setdefault(key, {})[Fraction(r["section_mm2"])] = Fraction(r["amperes"])
        self.temperature = {}
        for r in rows(os.path.join(cable_folder, "temperature-factors.csv")):
            self.temperature.setdefault((r["surrounding"], r["insulation"]), []).append(
                (Fraction(r["temperature_c"]), Fraction(r["factor"])))
        self.grouping = {}
        for r in rows(os.path.join(cable_folder, "grouping-factors.csv")):
            methods, entries = self.grouping.setdefault(r["arrangement"], (set(r["methods"].split()), []))
            entries.append((int(r["circuits"]), Fraction(r["factor"])))
        self.soil = {}
        for r in rows(os.path.join(cable_folder, "soil-factors.csv")):
            self.soil.setdefault(r["method"], []).append(
                (Fraction(r["soil_resistivity_km_per_w"]), Fraction(r["factor"])))
        # IEC 60228 class 2 (stranded), ohm/km at 20 degC, with each section's text
        self.r20 = {}
        self.section_text = {}
        for r in rows(resistance_file):
            if r["class"] == "2":
                section = Fraction(r["section_mm2"])
                self.r20.setdefault(r["material"], {})[section] = Fraction(r["max_resistance_ohm_per_km"])
                self.section_text[section] = r["section_mm2"]
        for table in (self.temperature, self.soil):
            for entries in table.values():
                entries.sort()
        for _, entries in self.grouping.values():
            entries.sort()
        self.nominal = {material: sorted(sections) for material, sections in self.r20.items()}


def number(text, column):
    """A typed decimal, exactly; a text that is no plain decimal is the row's refusal."""
    if not re.fullmatch(r"-?\d+(\.\d+)?", text):
        raise Refused(column)
    return Fraction(text)


def near(a, b, margin=DECISION_MARGIN):
    """Within margin (relative) of each other: Fractions, or 60-digit decimals."""
    if isinstance(a, Decimal):
        margin = as_decimal(margin)
    return abs(a - b) <= margin * max(abs(a), abs(b))


def power_current(row):
    """The load current of the row's power: P (kW, so x 1000) / (U cos phi) on one phase, / (sqrt 3 U cos phi)
    on three, U the supply voltage (line to line on three phases). A power replaces the current, and needs its
    power factor (1 would understate the current) and a voltage above 0."""
    if row["current"] or not row["power_factor"] or not row["voltage"]:
        raise Refused("power")
    power = number(row["power"], "power")
    if not 0 < power <= 10**6:
        raise Refused("power")
    voltage = number(row["voltage"], "voltage")
    if voltage <= 0:
        raise Refused("voltage")
    per_phase = power * 1000 / (voltage * number(row["power_factor"], "power_factor"))
    return Fraction(as_decimal(per_phase) / SQRT3) if row["phases"] == "3" else per_phase


@functools.lru_cache(maxsize=None)
def resistance_per_metre(material, section, temperature):
    """IEC 60228's R_20 (ohm/km) at the conductor's temperature, per metre."""
    return DATA.r20[material][section] / 1000 * (1 + ALPHA[material] * (temperature - 20))


class Cable:
    """A row that is a real cable: installation or fault_current given."""

    def __init__(self, row, exact_ties):
        self.row = row
        self.exact_ties = exact_ties  # a hand row may sit exactly on the short-circuit or a capacity boundary
        # a power is read with its own columns, before the load is looked at
        self.derived = bool(row["power"])
        derived_current = power_current(row) if self.derived else None
        for column in ("length", "voltage") + (() if self.derived else ("current",)):
            if row[column] == "" or number(row[column], column) <= 0:
                raise Refused(column)
        self.length, self.voltage = (Fraction(row[c]) for c in ("length", "voltage"))
        self.current = derived_current if self.derived else Fraction(row["current"])
        self.material = row["material"] or "copper"
        self.insulation = row["insulation"] or "pvc"
        self.three = row["phases"] == "3"
        self.conductors = 1 if self.three else int(row["conductors"] or "2")
        self.cos = number(row["power_factor"], "power_factor") if row["power_factor"] else Fraction(1)
        self.sin = (1 - as_decimal(self.cos) ** 2).sqrt()
        self.reactance = (number(row["reactance"], "reactance") if row["reactance"] else Fraction("0.08")) / 1000
        self.temperature = (number(row["temperature"], "temperature") if row["temperature"]
                            else Fraction(LIMIT[self.insulation]))
        self.max_drop = number(row["max_drop"], "max_drop") if row["max_drop"] else None
        self.method = row["installation"] or None
        if self.method:
            self.read_installation()
        self.device = None
        if row["protective_device"]:
            rated = number(row["protective_device"], "protective_device")
            self.device = (rated, self.conventional(rated, row["device_type"] or "breaker"))
        self.fault = None
        if row["fault_current"]:
            amperes = number(row["fault_current"], "fault_current") * 1000
            self.fault = (amperes, number(row["fault_time"], "fault_time"))
        self.asked = [c for c, wanted in zip(CRITERIA, (self.max_drop is not None, self.method, self.fault))
                      if wanted]
        # the drop is a x R_t(S) + b, R_t per metre: only R_t changes with the section
        scale = SQRT3 if self.three else 1
        self.drop_a = scale * as_decimal(self.current * self.length * self.conductors * self.cos)
        self.drop_b = scale * as_decimal(self.current * self.conductors * self.reactance * self.length) * self.sin

    @staticmethod
    def conventional(rated, kind):
        """I2: 1.45 In for a breaker (IEC 60898-1); IEC 60269-1 gG fuses: 1.6 In from 16 A, 1.9 In above 4 A
        below 16 A, 2.1 In up to 4 A (fuse-gG-conventional.csv)."""
        if kind == "breaker":
            return Fraction("1.45") * rated
        return (Fraction("1.6") if rated >= 16 else Fraction("1.9") if rated > 4 else Fraction("2.1")) * rated

    def read_installation(self):
        row, method = self.row, self.method
        if method not in METHODS:
            raise Refused("installation")
        buried = method in BURIED
        loaded = 3 if self.three else 2
        self.column = DATA.capacity[(self.material, self.insulation, loaded, method)]
        # B.52.14 / B.52.15: a temperature between rows takes the warmer row, one below the table the coldest
        ambient = number(row["ambient"], "ambient") if row["ambient"] else Fraction(20 if buried else 30)
        rows = DATA.temperature[("ground" if buried else "air", self.insulation)]
        warmer = [factor for temperature, factor in rows if temperature >= ambient]
        if not warmer:
            raise Refused("ambient")
        self.ambient_factor = warmer[0]
        # B.52.17 - B.52.19: a count between rows takes the next larger; single layers stop falling at 9
        if row["arrangement"] and buried:
            raise Refused("arrangement")
        arrangement = row["arrangement"] or BURIED_ARRANGEMENT.get(method, "bunched")
        if arrangement not in DATA.grouping or method not in DATA.grouping[arrangement][0]:
            raise Refused("arrangement")
        circuits = number(row["circuits"], "circuits") if row["circuits"] else Fraction(1)
        if circuits < 1 or circuits.denominator != 1:
            raise Refused("circuits")
        entries = DATA.grouping[arrangement][1]
        larger = [factor for count, factor in entries if count >= circuits]
        if larger:
            self.grouping_factor = larger[0]
        elif arrangement.startswith("single-layer"):
            self.grouping_factor = entries[-1][1]
        else:
            raise Refused("circuits")
        # B.52.16: a resistivity between rows takes the next higher; none above the table
        self.soil_factor = None
        if not buried:
            if row["soil_resistivity"]:
                raise Refused("soil_resistivity")
        else:
            soil = number(row["soil_resistivity"], "soil_resistivity") if row["soil_resistivity"] else Fraction("2.5")
            higher = [factor for resistivity, factor in DATA.soil[method] if resistivity >= soil]
            if not higher:
                raise Refused("soil_resistivity")
            self.soil_factor = higher[0]
        self.factors = self.ambient_factor * self.grouping_factor * (self.soil_factor or 1)

    def given_section(self):
        """The nominal section a typed area (or diameter) stands for."""
        typed = number(self.row["section"], "section")
        area = Fraction(PI * as_decimal(typed * typed) / 4) if self.row["entry"] == "diameter" else typed
        sections = DATA.nominal[self.material]
        for section in sections:
            edge = section / 50
            if near(abs(area - section), edge):
                raise Ambiguous("the area lies at the 2 % edge of a nominal section")
            if abs(area - section) < edge:
                return section
        smaller = [section for section in sections if section < area]
        if not smaller:
            raise Refused("section")
        return smaller[-1]

    def candidates(self):
        sections = DATA.nominal[self.material]
        return [s for s in sections if s in self.column] if self.method else sections

    def evaluate(self, section):
        """The checks of one section (its figures wait for figures(): most candidates need none)."""
        line = {"section": section, "failed": [], "rules": []}
        line["resistance_20c"] = DATA.r20[self.material][section]
        line["per_metre"] = resistance_per_metre(self.material, section, self.temperature)
        line["drop"] = self.drop_a * as_decimal(line["per_metre"]) + self.drop_b
        line["drop_percent"] = 100 * line["drop"] / as_decimal(self.voltage)
        if self.max_drop is not None:
            if near(line["drop_percent"], as_decimal(self.max_drop)):
                raise Ambiguous("the drop percent lies at its maximum")
            if line["drop_percent"] > self.max_drop:
                line["failed"].append("drop")
        if self.method:
            self.check_capacity(line)
        if self.fault:
            amperes, seconds = self.fault
            k = (K_LARGE if section > 300 else K_SMALL)[(self.material, self.insulation)]
            line["k"] = Fraction(k)
            line["short_circuit_minimum"] = as_decimal(amperes) * as_decimal(seconds).sqrt() / k
            withstand, asked = section * section * k * k, amperes * amperes * seconds
            exact_tie = self.exact_ties and withstand == asked
            if near(line["short_circuit_minimum"], as_decimal(section)) and not exact_tie:
                raise Ambiguous("the short-circuit minimum lies at the section")
            if withstand < asked:
                line["failed"].append("short_circuit")
        return line

    def figures(self, line):
        line["resistance"] = line["per_metre"] * self.length * self.conductors
        line["load_voltage"] = as_decimal(self.voltage) - line["drop"]
        line["power_loss"] = (3 if self.three else 1) * self.current ** 2 * line["resistance"]
        line["load_current"] = self.current
        if self.device:
            line["device_i2"] = self.device[1]
        if "capacity" in line:
            line["capacity_use"] = 100 * self.current / line["capacity"]
        return line

    def exceeds(self, current, limit):
        """current > limit; a current from a power, a double in the program, must not lie at the limit."""
        if self.derived and near(current, limit) and not (self.exact_ties and current == limit):
            raise Ambiguous("the current from a power lies at a capacity or a rating")
        return current > limit

    def check_capacity(self, line):
        table = self.column.get(line["section"])
        if table is None:
            line["failed"].append("capacity")
            line["faults"] = ["no_capacity"]
            if self.device and self.exceeds(self.current, self.device[0]):
                line["faults"].append("I_B<=In")
            return
        iz = table * self.factors
        line.update(table_capacity=table, capacity=iz, ambient_factor=self.ambient_factor,
                    grouping_factor=self.grouping_factor)
        if self.soil_factor is not None:
            line["soil_factor"] = self.soil_factor
        rules = []
        if self.exceeds(self.current, iz):
            rules.append("I_B<=Iz")
        if self.device:
            rated, i2 = self.device
            if self.exceeds(self.current, rated):
                rules.append("I_B<=In")
            if rated > iz:
                rules.append("In<=Iz")
            if i2 > Fraction("1.45") * iz:
                rules.append("I2<=1.45Iz")
        line["faults"] = rules
        line["rules"] = [rule for rule in CAPACITY_RULES if rule in rules]
        # A device below the load fails whatever the section: it fails the
        # design, not the candidate, so the choice is made by the other rules.
        if line["rules"]:
            line["failed"].append("capacity")

    def outcome(self):
        if self.row["section"]:
            line = self.figures(self.evaluate(self.given_section()))
            faults = list(line.get("faults", []))
            if "short_circuit" in line["failed"]:
                faults.append("short_circuit")
            line["error"] = sorted([FAULTS[f] for f in faults] + ([DROP_FAULT] if "drop" in line["failed"] else []))
            return "given", line
        candidates = self.candidates()
        previous = None
        for line in map(self.evaluate, candidates):
            if not line["failed"]:
                limited = [c for c in CRITERIA if previous and c in previous["failed"]]
                line["limited_by"] = "+".join(limited) if previous else "minimum"
                line["capacity_rule"] = "+".join(previous["rules"]) if "capacity" in limited else ""
                line["error"] = [FAULTS["I_B<=In"]] if "I_B<=In" in line.get("faults", []) else []
                return "chosen", self.figures(line)
            previous = line
        return "failed", none_enough(candidates[-1], [c for c in self.asked if c in previous["failed"]])


def none_enough(largest, failing):
    largest = DATA.section_text[largest] + " mm2"
    if failing == ["drop"]:
        return f"no standard section up to {largest} keeps the drop within the maximum"
    names = " and ".join({"drop": "the drop", "capacity": "the capacity", "short_circuit": "the short circuit"}[c]
                         for c in failing)
    verb = "fails" if len(failing) == 1 else "fail"
    return f"no standard section up to {largest} is enough: at {largest} {names} {verb}"


def drop_only(row):
    """A maximum drop alone: the window's own line (rho 0.0175 or 0.026, no temperature) at each
    nominal section; its 32-bit figures are within 1e-6 of these exact ones."""
    current = power_current(row) if row["power"] else Fraction(row["current"])
    length, voltage = (Fraction(row[c]) for c in ("length", "voltage"))
    maximum = Fraction(row["max_drop"])
    material = row["material"] or "copper"
    three = row["phases"] == "3"
    conductors = 1 if three else int(row["conductors"] or "2")
    candidates = sorted(set(DATA.nominal["copper"]) | set(DATA.nominal["aluminium"]))
    previous_failed = None
    for section in candidates:
        percent = 100 * current * conductors * WINDOW_RHO[material] * length / section / voltage
        percent = as_decimal(percent) * SQRT3 if three else percent
        if near(percent, as_decimal(maximum) if three else maximum, WINDOW_MARGIN):
            raise Ambiguous("the window's drop percent lies at its maximum")
        if percent <= maximum:
            return "chosen", {"section": section, "limited_by": "drop" if previous_failed else "minimum", "error": []}
        previous_failed = True
    return "failed", none_enough(candidates[-1], ["drop"])


def expected(row, exact_ties=False):
    """("refused", column), ("failed", text), ("given"/"chosen", figures) or None (not a sizing row)."""
    try:
        if row["installation"] or row["fault_current"]:
            return Cable(row, exact_ties).outcome()
        if row["max_drop"]:
            return drop_only(row)
    except Refused as refusal:
        return "refused", refusal.column
    return None


def not_checked(row):
    return " ".join([c for c in CHECKED_COLUMNS if not row[c]] + [UNCHECKED_ALWAYS])


# --- comparing the output --------------------------------------------------

FIGURE_TEXT = re.compile(r"-?\d{1,3}(,\d{3})*\.\d{3}|-?\d(\.\d+)?E-?\d+")


def rounded_neighbours(value, quantum):
    """The printed values that stand for value at this quantum."""
    steps = abs(value) / quantum
    low = math.floor(steps)
    fraction = steps - low
    accepted = {low + 1 if fraction >= Fraction(1, 2) else low}
    if abs(fraction - Fraction(1, 2)) * quantum <= DECISION_MARGIN * abs(value):
        accepted = {low, low + 1}
    sign = -1 if value < 0 else 1
    return {sign * k * quantum for k in accepted}


def result_quanta(value):
    """The window's result format: 3 decimals below 100, five significant digits up to 1E5, then the
    exponent form with five; either class when value lies within 1e-9 of a class edge."""
    quanta = set()
    for v in (abs(value) * (1 - DECISION_MARGIN), abs(value) * (1 + DECISION_MARGIN)):
        digits = len(str(math.floor(v))) if v >= 1 else 1
        quanta.add(Fraction(1, 1000) if digits <= 2 else Fraction(10) ** (digits - 5))
    return quanta


def figure_matches(cell, value, style):
    if not FIGURE_TEXT.fullmatch(cell):
        return False
    printed = Fraction(Decimal(cell.replace(",", "")))
    value = Fraction(value)
    quanta = result_quanta(value) if style == "result" else {Fraction(1, 1000)}
    return any(printed in rounded_neighbours(value, q) for q in quanta)


FIGURES = {"load_current": "figure", "table_capacity": "figure", "ambient_factor": "figure", "grouping_factor": "figure",
           "soil_factor": "figure", "capacity": "figure", "capacity_use": "figure", "device_i2": "figure",
           "short_circuit_minimum": "figure", "k": "figure", "resistance_20c": "figure", "resistance": "result",
           "drop": "result", "load_voltage": "result", "drop_percent": "figure", "power_loss": "figure"}
INSTALLATION_FIGURES = ["table_capacity", "ambient_factor", "grouping_factor", "soil_factor", "capacity",
                        "capacity_use"]
REFUSAL = re.compile(r"(line \d+: )?([a-z_]+): ")


class CellChecks:
    """The (column, text) of every output cell that is not what the reference expects; a column the output
    lacks is not checked here."""

    def __init__(self, out, figures):
        self.out, self.figures, self.problems = out, figures, []

    def text(self, column, text):
        if self.out.get(column, text) != text:
            self.problems.append((column, f"{column} {self.out[column]!r}, expected {text!r}"))

    def figure(self, column, number):
        if column not in self.out:
            return
        if number is None:
            self.text(column, "")
        elif not figure_matches(self.out[column], number, self.figures[column]):
            self.problems.append((column, f"{column} {self.out[column]!r}, expected {float(number):.6f}"))

    def refusal(self, column):
        found = REFUSAL.match(self.out["error"])
        if not found or found.group(2) != column:
            self.problems.append(("error", f"error {self.out['error']!r}, expected a refusal beginning '{column}: '"))


def problems_of(row, out, outcome):
    """(column, text) for every cell of out that is not what outcome says."""
    kind, value = outcome
    checks = CellChecks(out, FIGURES)
    problems, expect_text, expect_figure = checks.problems, checks.text, checks.figure
    if kind == "refused":
        checks.refusal(value)
        return problems
    if kind == "failed":
        expect_text("error", value)
        return problems
    expect_text("not_checked", not_checked(row))
    if kind == "chosen":
        expect_text("chosen_section", f"{float(value['section']):,.3f}")
        expect_text("limited_by", value["limited_by"])
    got_errors = sorted(out["error"].split("; ")) if out["error"] else []
    want_errors = value["error"]
    if len(got_errors) != len(want_errors) or not all(
            g == w or (w == DROP_FAULT and g.startswith(DROP_FAULT)) for g, w in zip(got_errors, want_errors)):
        problems.append(("error", f"error {out['error']!r}, expected {'; '.join(want_errors)!r}"))
    if "resistance" not in value:  # a drop-only row: the window's figures are another check's
        return problems
    if kind == "chosen" and row["installation"]:
        expect_text("capacity_rule", value["capacity_rule"])
    for column in FIGURES:
        if column in INSTALLATION_FIGURES and row["installation"] and "no_capacity" in value.get("faults", []) \
                and column not in ("table_capacity", "capacity", "capacity_use"):
            continue  # factors beside a missing table value: either way
        expect_figure(column, value.get(column))
    if "conductor_temperature" in out:
        cable_temperature = Fraction(row["temperature"]) if row["temperature"] else LIMIT[row["insulation"] or "pvc"]
        if not figure_matches(out["conductor_temperature"], Fraction(cable_temperature), "figure"):
            problems.append(("conductor_temperature", f"conductor_temperature {out['conductor_temperature']!r}"))
    return problems


# --- the hand-worked rows ----------------------------------------------------

def hand(note, want, **cells):
    return note, {**dict.fromkeys(INPUT_COLUMNS, ""), **cells}, want


# Sources: B.52.x are the capacity tables of IEC 60364-5-52:2009 Annex B and B.52.14 ... B.52.19 its factors, as
# sizing/data holds them; every cell used below is one that both adoptions the data were compared in
# (IS 732:2019 Annex S, GOST R 50571.5.52-2011) print alike (none is one of the three disputed cells).
# R_20: IEC 60228 Table 2 (class 2). k: IEC 60364-4-43 Table 43A. I2: IEC 60898-1 1.45 In, IEC 60269-1 gG 1.6 /
# 1.9 / 2.1 In. R_t = R_20 (1 + alpha (t - 20)), alpha 0.00393 copper (70 degC: x 1.1965, 90 degC: x 1.2751).
HAND_ROWS = [
    # B.52.4 (copper PVC, 3 loaded) B2, 4 mm2: 27 A. R_20 4.61 ohm/km -> 4.61 x 1.1965 = 5.515865 mohm/m;
    # 10 m: R 0.05515865; drop sqrt3 x 20 x 0.05515865 = 1.910752 V = 0.477688 % of 400 V;
    # loss 3 x 20^2 x 0.05515865 = 66.19038 W; use 20 / 27 = 74.074 %.
    hand("B2 4 mm2 three-phase", {"table_capacity": "27.000", "capacity": "27.000", "capacity_use": "74.074",
                                  "ambient_factor": "1.000", "grouping_factor": "1.000", "soil_factor": "",
                                  "resistance_20c": "4.610", "resistance": "0.055", "drop": "1.911",
                                  "drop_percent": "0.478", "load_voltage": "398.090", "power_loss": "66.190",
                                  "conductor_temperature": "70.000", "error": "",
                                  "not_checked": "max_drop protective_device fault_current earthing"},
         length="10", voltage="400", current="20", section="4", phases="3", installation="B2"),
    # B.52.4 B2 16 mm2: 62 A; 120 mm2: 206 A.
    hand("B2 16 mm2", {"table_capacity": "62.000", "capacity": "62.000", "error": ""},
         length="10", voltage="400", current="50", section="16", phases="3", installation="B2"),
    hand("B2 120 mm2", {"table_capacity": "206.000", "capacity": "206.000", "error": ""},
         length="10", voltage="400", current="150", section="120", phases="3", installation="B2"),
    # B.52.14 PVC air 40 degC: 0.87: 27 x 0.87 = 23.49, 62 x 0.87 = 53.94, 206 x 0.87 = 179.22 A.
    hand("B2 4 mm2 at 40 degC", {"ambient_factor": "0.870", "capacity": "23.490", "capacity_use": "85.143",
                                 "error": ""},
         length="10", voltage="400", current="20", section="4", phases="3", installation="B2", ambient="40"),
    hand("B2 16 mm2 at 40 degC", {"capacity": "53.940", "error": ""},
         length="10", voltage="400", current="50", section="16", phases="3", installation="B2", ambient="40"),
    hand("B2 120 mm2 at 40 degC", {"capacity": "179.220", "error": ""},
         length="10", voltage="400", current="150", section="120", phases="3", installation="B2", ambient="40"),
    # B.52.4 C 25 mm2: 96 A; B.52.17 row 2 (single layer on a wall), 3 circuits: 0.79; 96 x 0.87 x 0.79 = 65.9808.
    hand("C 25 mm2 at 40 degC, 3 circuits on a wall", {"table_capacity": "96.000", "ambient_factor": "0.870",
                                                       "grouping_factor": "0.790", "capacity": "65.981",
                                                       "error": ""},
         length="10", voltage="400", current="60", section="25", phases="3", installation="C", ambient="40",
         circuits="3", arrangement="single-layer-wall"),
    # An ambient between rows takes the warmer row: 41 degC -> the 45 degC row, 0.79 (B.52.14 PVC):
    # 24 x 0.79 = 18.96 (B.52.2 copper PVC 2 loaded B1 2.5 mm2: 24 A).
    hand("ambient between rows", {"ambient_factor": "0.790", "capacity": "18.960", "error": ""},
         length="10", voltage="230", current="10", section="2.5", installation="B1", ambient="41"),
    # Below the table (5 degC) the coldest row, 10 degC: 1.22 (B.52.14 PVC): 24 x 1.22 = 29.28.
    hand("ambient below the table", {"ambient_factor": "1.220", "capacity": "29.280", "error": ""},
         length="10", voltage="230", current="10", section="2.5", installation="B1", ambient="5"),
    # B.52.14 XLPE 65 degC: 0.65; B.52.3 (copper XLPE 2 loaded) C 2.5 mm2: 33 A; 33 x 0.65 = 21.45.
    hand("XLPE at 65 degC", {"table_capacity": "33.000", "ambient_factor": "0.650", "capacity": "21.450",
                             "conductor_temperature": "90.000", "error": ""},
         length="10", voltage="230", current="10", section="2.5", installation="C", insulation="xlpe", ambient="65"),
    # B.52.14 stops at 60 degC for PVC: 65 degC has no factor.
    hand("PVC above the table", {"error": "ambient: "},
         length="10", voltage="230", current="10", installation="C", ambient="65"),
    # B.52.15 (ground) PVC 22 degC -> the 25 degC row, 0.95; B.52.2 D1 4 mm2: 37 A; 37 x 0.95 = 35.15.
    hand("ground between rows", {"ambient_factor": "0.950", "soil_factor": "1.000", "capacity": "35.150",
                                 "error": ""},
         length="10", voltage="230", current="10", section="4", installation="D1", ambient="22"),
    # B.52.17 row 1 (bunched): 10 circuits -> the 12 row, 0.45; B.52.2 C 2.5 mm2: 27 A; 27 x 0.45 = 12.15.
    hand("bunched between rows", {"grouping_factor": "0.450", "capacity": "12.150", "error": ""},
         length="10", voltage="230", current="10", section="2.5", installation="C", circuits="10"),
    # B.52.17 row 2: no further reduction beyond 9 circuits: 12 on a wall -> 0.70; 27 x 0.70 = 18.9.
    hand("single layer beyond 9", {"grouping_factor": "0.700", "capacity": "18.900", "error": ""},
         length="10", voltage="230", current="10", section="2.5", installation="C", circuits="12",
         arrangement="single-layer-wall"),
    hand("bunched beyond the table", {"error": "circuits: "},
         length="10", voltage="230", current="10", installation="C", circuits="21"),
    hand("a single layer on a wall is not for E", {"error": "arrangement: "},
         length="10", voltage="230", current="10", installation="E", arrangement="single-layer-wall"),
    # B.52.16 D2: 1.2 K.m/W -> the 1.5 row, 1.28; below the table (0.4) the 0.5 row, 1.88;
    # B.52.2 D2 4 mm2: 38 A; 38 x 1.28 = 48.64, 38 x 1.88 = 71.44.
    hand("soil between rows", {"soil_factor": "1.280", "capacity": "48.640", "error": ""},
         length="10", voltage="230", current="10", section="4", installation="D2", soil_resistivity="1.2"),
    hand("soil below the table", {"soil_factor": "1.880", "capacity": "71.440", "error": ""},
         length="10", voltage="230", current="10", section="4", installation="D2", soil_resistivity="0.4"),
    hand("soil above the table", {"error": "soil_resistivity: "},
         length="10", voltage="230", current="10", installation="D1", soil_resistivity="3.5"),
    hand("soil for a method in air", {"error": "soil_resistivity: "},
         length="10", voltage="230", current="10", installation="C", soil_resistivity="1"),
    # B.52.2 (copper PVC 2 loaded) C 4 mm2: 36 A; a gG 32 A fuse: I2 = 1.6 x 32 = 51.2 <= 1.45 x 36 = 52.2.
    hand("gG 32 A on 4 mm2 in C", {"device_i2": "51.200", "capacity": "36.000", "error": "",
                                   "not_checked": "max_drop fault_current earthing"},
         length="10", voltage="230", current="30", section="4", installation="C", protective_device="32",
         device_type="fuse"),
    # ... a gG 35 A fuse: I2 = 56 > 52.2 (and In 35 <= 36).
    hand("gG 35 A on 4 mm2 in C", {"device_i2": "56.000", "error": FAULTS["I2<=1.45Iz"]},
         length="10", voltage="230", current="30", section="4", installation="C", protective_device="35",
         device_type="fuse"),
    # Chosen: 2.5 mm2 (27 A) fails all three rules at 30 A with 32 A (I2 51.2 > 39.15); 4 mm2 passes.
    hand("gG 32 A chooses 4 mm2", {"chosen_section": "4.000", "limited_by": "capacity",
                                   "capacity_rule": "I_B<=Iz+In<=Iz+I2<=1.45Iz", "error": ""},
         length="10", voltage="230", current="30", installation="C", protective_device="32", device_type="fuse"),
    # ... with 35 A, 4 mm2 fails I2 only; 6 mm2 (46 A, 1.45 x 46 = 66.7 >= 56) is chosen.
    hand("gG 35 A chooses 6 mm2", {"chosen_section": "6.000", "limited_by": "capacity",
                                   "capacity_rule": "I2<=1.45Iz", "device_i2": "56.000", "error": ""},
         length="10", voltage="230", current="30", installation="C", protective_device="35", device_type="fuse"),
    # The I2 boundary: a gG 29 A fuse, I2 = 1.6 x 29 = 46.4 = 1.45 x 32 (B.52.2 B1 4 mm2: 32 A): passes.
    hand("I2 exactly 1.45 Iz", {"device_i2": "46.400", "capacity": "32.000", "error": ""},
         length="10", voltage="230", current="20", section="4", installation="B1", protective_device="29",
         device_type="fuse"),
    # IEC 60269-1 gG: 2.1 In up to 4 A, 1.9 In above 4 A below 16 A; IEC 60898-1 breaker 1.45 In.
    hand("gG 4 A", {"device_i2": "8.400", "error": ""},
         length="10", voltage="230", current="3", section="1.5", installation="C", protective_device="4",
         device_type="fuse"),
    hand("gG 6 A", {"device_i2": "11.400", "error": ""},
         length="10", voltage="230", current="3", section="1.5", installation="C", protective_device="6",
         device_type="fuse"),
    hand("breaker 16 A", {"device_i2": "23.200", "error": ""},
         length="10", voltage="230", current="10", section="1.5", installation="C", protective_device="16"),
    hand("device below the load", {"error": FAULTS["I_B<=In"]},
         length="10", voltage="230", current="30", section="4", installation="C", protective_device="25"),
    # No section mends a device below the load: 2.5 mm2 (27 A) carries 25 A and takes In 20
    # (I2 29 <= 39.15); 1.5 mm2 (19.5 A) fails all three: 25 > 19.5, 20 > 19.5, 29 > 28.275.
    # The design fails on the device.
    hand("device below the load chooses by the load", {"chosen_section": "2.500", "limited_by": "capacity",
                                                       "capacity_rule": "I_B<=Iz+In<=Iz+I2<=1.45Iz",
                                                       "error": FAULTS["I_B<=In"]},
         length="10", voltage="230", current="25", installation="C", protective_device="20"),
    # gG 160 A on aluminium XLPE 3 loaded D1 (B.52.5: 150 mm2 197 A, 185 mm2 220 A, 240 mm2 253 A) at 25 degC
    # ground (B.52.15 XLPE 0.96), 3 circuits in ducts (B.52.19 0.75), 1.5 K.m/W (B.52.16 D1 1.10): x 0.792.
    # 150: 156.024 < 160; 185: 174.24 >= 160 but I2 256 > 1.45 x 174.24 = 252.648; 240: 200.376 chosen.
    hand("gG 160 A on aluminium D1: I2 decides", {"chosen_section": "240.000", "limited_by": "capacity",
                                                  "capacity_rule": "I2<=1.45Iz", "capacity": "200.376",
                                                  "device_i2": "256.000", "error": ""},
         length="50", voltage="400", current="150", phases="3", material="aluminium", installation="D1",
         insulation="xlpe", ambient="25", circuits="3", soil_resistivity="1.5", protective_device="160",
         device_type="fuse"),
    hand("gG 160 A on aluminium D1 185 mm2", {"capacity": "174.240", "error": FAULTS["I2<=1.45Iz"]},
         length="50", voltage="400", current="150", section="185", phases="3", material="aluminium",
         installation="D1", insulation="xlpe", ambient="25", circuits="3", soil_resistivity="1.5",
         protective_device="160", device_type="fuse"),
    # The capacity boundary: B.52.2 B1 2.5 mm2 24 A x B.52.17 row 1, 4 circuits, 0.65 = 15.6 A exactly.
    hand("15.6 A at Iz 15.6 A", {"capacity": "15.600", "capacity_use": "100.000", "error": ""},
         length="10", voltage="230", current="15.6", section="2.5", installation="B1", circuits="4"),
    hand("15.6 A chooses 2.5 mm2", {"chosen_section": "2.500", "limited_by": "capacity",
                                    "capacity_rule": "I_B<=Iz", "error": ""},
         length="10", voltage="230", current="15.6", installation="B1", circuits="4"),
    # 15.61 A: 2.5 mm2 fails; 4 mm2 (B.52.2 B1 32 A x 0.65 = 20.8) is chosen.
    hand("15.61 A chooses 4 mm2", {"chosen_section": "4.000", "limited_by": "capacity", "capacity": "20.800",
                                   "error": ""},
         length="10", voltage="230", current="15.61", installation="B1", circuits="4"),
    # Aluminium: IEC 60228 starts at 10 mm2, B.52.2 D2 at 16 mm2 (63 A): the smallest candidates.
    hand("aluminium D2 starts at 16 mm2", {"chosen_section": "16.000", "limited_by": "minimum",
                                           "table_capacity": "63.000", "resistance_20c": "1.910", "error": ""},
         length="10", voltage="230", current="10", material="aluminium", installation="D2"),
    hand("aluminium C starts at 10 mm2", {"chosen_section": "10.000", "limited_by": "minimum",
                                          "table_capacity": "49.000", "resistance_20c": "3.080", "error": ""},
         length="10", voltage="230", current="10", material="aluminium", installation="C"),
    # A real cable needs its length, voltage and current.
    hand("blank current", {"error": "current: "}, length="10", voltage="230", installation="C"),
    hand("blank length", {"error": "length: "}, voltage="230", current="10", installation="C"),
    hand("blank voltage", {"error": "voltage: "}, length="10", current="10", fault_current="1", fault_time="1"),
    hand("negative current", {"error": "current: "},
         length="10", voltage="230", current="-5", section="4", installation="C"),
    hand("zero voltage", {"error": "voltage: "}, length="10", voltage="0", current="10", installation="C"),
    # 434.5.2: S >= I sqrt(t) / k. 10 mm2 copper PVC (k 115) at 4000 A lasts (115 x 10 / 4000)^2 = 82.66 ms:
    # 0.1 s asks 4000 x sqrt(0.1) / 115 = 10.9992 mm2, so 10 mm2 fails.
    hand("10 mm2 at 4 kA for 0.1 s", {"short_circuit_minimum": "10.999", "k": "115.000",
                                      "error": FAULTS["short_circuit"],
                                      "not_checked": "max_drop installation protective_device earthing"},
         length="10", voltage="230", current="10", section="10", fault_current="4", fault_time="0.1"),
    # A fault level alone chooses: 2.3 kA for 0.25 s asks 2300 x 0.5 / 115 = 10 mm2 exactly.
    hand("a fault level alone chooses", {"chosen_section": "10.000", "limited_by": "short_circuit",
                                         "short_circuit_minimum": "10.000", "k": "115.000",
                                         "resistance_20c": "1.830", "error": ""},
         length="10", voltage="230", current="10", fault_current="2.3", fault_time="0.25"),
    hand("just above 10 mm2", {"chosen_section": "16.000", "limited_by": "short_circuit",
                               "short_circuit_minimum": "10.043", "error": ""},
         length="10", voltage="230", current="10", fault_current="2.31", fault_time="0.25"),
    # Above 300 mm2 copper PVC takes k 103: 60 kA for 1 s asks 60000 / 115 = 521.7 mm2 (300 fails), then
    # 60000 / 103 = 582.524 (400 and 500 fail): 630 mm2.
    hand("k 103 above 300 mm2", {"chosen_section": "630.000", "short_circuit_minimum": "582.524",
                                 "k": "103.000", "resistance_20c": "0.028", "error": ""},
         length="10", voltage="400", current="100", phases="3", fault_current="60", fault_time="1"),
    # Aluminium XLPE k 94: 10 kA for 1 s asks 10000 / 94 = 106.383 mm2: 120 mm2.
    hand("aluminium XLPE k 94", {"chosen_section": "120.000", "short_circuit_minimum": "106.383", "k": "94.000",
                                 "conductor_temperature": "90.000", "error": ""},
         length="10", voltage="400", current="100", phases="3", material="aluminium", insulation="xlpe",
         fault_current="10", fault_time="1"),
    # Entries: a diameter of 1.784 mm is pi x 1.784^2 / 4 = 2.4997 mm2, within 2 % of 2.5; an area of 3 takes the
    # next smaller 2.5 (R_20 7.41, B.52.2 C 27 A); 2.46 is within 2 % of 2.5, 2.44 is not (1.5).
    hand("diameter 1.784 mm", {"resistance_20c": "7.410", "table_capacity": "27.000", "error": ""},
         length="10", voltage="230", current="10", section="1.784", entry="diameter", installation="C"),
    hand("area 3 takes 2.5", {"resistance_20c": "7.410", "table_capacity": "27.000", "error": ""},
         length="10", voltage="230", current="10", section="3", installation="C"),
    hand("area 2.46 takes 2.5", {"resistance_20c": "7.410", "error": ""},
         length="10", voltage="230", current="10", section="2.46", installation="C"),
    hand("area 2.44 takes 1.5", {"resistance_20c": "12.100", "table_capacity": "19.500", "error": ""},
         length="10", voltage="230", current="10", section="2.44", installation="C"),
    hand("below the smallest aluminium", {"error": "section: "},
         length="10", voltage="230", current="10", section="6", material="aluminium", installation="C"),
    # 0.5 mm2 is nominal (R_20 36.0) but B.52.2 starts at 1.5 mm2: no capacity.
    hand("0.5 mm2 has no capacity", {"resistance_20c": "36.000", "error": FAULTS["no_capacity"]},
         length="10", voltage="230", current="3", section="0.5", installation="C"),
    # The drop, one phase at 70 degC, 20 m, 16 A, 230 V: 1.5 mm2 R 2 x 20 x 12.1 x 1.1965 / 1000 = 0.579106 ohm,
    # drop 9.265696 V = 4.0286 %; 2.5 mm2 R 0.3546426 ohm, drop 5.6742816 V = 2.467079 %, loss 90.788506 W.
    hand("the drop chooses 2.5 mm2", {"chosen_section": "2.500", "limited_by": "drop", "capacity_rule": "",
                                      "resistance": "0.355", "drop": "5.674", "load_voltage": "224.330",
                                      "drop_percent": "2.467", "power_loss": "90.789", "error": "",
                                      "not_checked": "protective_device fault_current earthing"},
         length="20", voltage="230", current="16", max_drop="3", installation="C"),
    hand("a given section fails the drop", {"drop_percent": "4.029", "error": DROP_FAULT},
         length="20", voltage="230", current="16", section="1.5", max_drop="3", installation="C"),
    # Three phases, cos 0.8 (sin 0.6), copper XLPE at 90 degC, 35 mm2 (R_20 0.524; B.52.5 C: 147 A), 100 m:
    # R 0.524 x 1.2751 / 10 = 0.06681524 ohm; sqrt3 x 100 x (0.8 x 0.06681524 + 0.6 x 0.008) = 10.08957 V.
    hand("three phases with reactance", {"table_capacity": "147.000", "resistance": "0.067", "drop": "10.090",
                                         "drop_percent": "2.522", "power_loss": "2,004.457", "error": ""},
         length="100", voltage="400", current="100", section="35", phases="3", power_factor="0.8",
         insulation="xlpe", installation="C"),
    # One phase, two conductors of the same cable, 100 m: R 0.13363048 ohm;
    # 100 x (0.8 x 0.13363048 + 2 x 0.6 x 0.008) = 11.6504384 V = 5.0654 % of 230 V.
    hand("one phase with reactance", {"resistance": "0.134", "drop": "11.650", "drop_percent": "5.065",
                                      "error": ""},
         length="100", voltage="230", current="100", section="35", power_factor="0.8", insulation="xlpe",
         installation="C"),
    # No section is enough: B.52.2 C stops at 300 mm2 with 530 A.
    hand("none carries 2000 A", {"error": "no standard section up to 300 mm2 is enough: at 300 mm2 the capacity "
                                          "fails"},
         length="10", voltage="230", current="2000", installation="C"),
    # The README's example: 16 A over 50 m at 230 V within 3 %: 4 mm2 drops 2 x 0.0175 x 50 / 4 x 16 = 7 V
    # (3.04 %), 6 mm2 4.667 V (2.03 %).
    # A power gives the current. One phase: 14.49 kW / (230 V x 1) = 63 A and 12.6 kW / (250 V x 0.8) = 63 A,
    # exactly 10 mm2's 63 A by method C (B.52.2), met at 100 %; 14.4901 kW is 63.000435 A: 16 mm2 (85 A).
    hand("power on 10 mm2's capacity", {"load_current": "63.000", "chosen_section": "10.000",
                                        "limited_by": "capacity", "capacity_use": "100.000", "error": ""},
         length="300", voltage="230", power="14.49", power_factor="1", installation="C"),
    hand("power on it below power factor 1", {"load_current": "63.000", "chosen_section": "10.000",
                                              "capacity_use": "100.000", "error": ""},
         length="20", voltage="250", power="12.6", power_factor="0.8", installation="C"),
    hand("power just above it", {"load_current": "63.000", "chosen_section": "16.000", "table_capacity": "85.000",
                                 "capacity_use": "74.118", "error": ""},
         length="300", voltage="230", power="14.4901", power_factor="1", installation="C"),
    # Three phases: 35.5416 kW / (sqrt 3 x 400 V x 0.9) = 56.99987 A, within 10 mm2's 57 A (B.52.4 C: 99.99977 %);
    # 35.5417 kW is 57.00003 A: 16 mm2 (76 A), 75.000 %.
    hand("three-phase power just within 10 mm2", {"load_current": "57.000", "chosen_section": "10.000",
                                                  "capacity_use": "100.000", "error": ""},
         length="20", voltage="400", power="35.5416", power_factor="0.9", phases="3", installation="C"),
    hand("three-phase power just above it", {"load_current": "57.000", "chosen_section": "16.000",
                                             "capacity_use": "75.000", "error": ""},
         length="20", voltage="400", power="35.5417", power_factor="0.9", phases="3", installation="C"),
    # 7.5 kW / (sqrt 3 x 400 V x 0.85) = 12.7357 A: 1.5 mm2 by method C (17.5 A), 72.775 %.
    hand("three-phase power", {"load_current": "12.736", "chosen_section": "1.500", "capacity_use": "72.775",
                               "error": ""},
         length="50", voltage="400", power="7.5", power_factor="0.85", phases="3", installation="C"),
    hand("power without its power factor", {"error": "power: "},
         length="10", voltage="230", power="2", installation="C"),
    hand("power with a current", {"error": "power: "},
         length="10", voltage="230", current="10", power="2", power_factor="1", installation="C"),
    hand("power at no voltage", {"error": "voltage: "},
         length="10", voltage="0", power="2", power_factor="1", installation="C"),
    hand("drop only", {"chosen_section": "6.000", "limited_by": "drop", "error": "",
                       "not_checked": "installation protective_device fault_current earthing"},
         length="50", voltage="230", current="16", max_drop="3"),
]


# --- random rows ---------------------------------------------------------------

def decimal_text(rng, low, high, places):
    value = rng.randint(round(low * 10**places), round(high * 10**places))
    text = f"{abs(value) // 10**places}.{abs(value) % 10**places:0{places}d}" if places else str(abs(value))
    return ("-" if value < 0 else "") + text


def exact_text(x):
    """A Fraction with a finite decimal expansion, as its decimal text."""
    return format(Decimal(x.numerator) / Decimal(x.denominator), "f")


def random_row(rng):
    row = dict.fromkeys(INPUT_COLUMNS, "")
    row["length"] = rng.choice([decimal_text(rng, 0.5, 300, 2), decimal_text(rng, 1, 30, 1), str(rng.randint(1, 500))])
    row["voltage"] = rng.choice(["230", "400", "24", "110", "690", decimal_text(rng, 12, 1000, 1)])
    row["current"] = rng.choice([decimal_text(rng, 0.1, 50, 2), decimal_text(rng, 1, 250, 1),
                                 str(rng.randint(1, 400))])
    row["phases"] = rng.choice(["", "1", "3"])
    if row["phases"] != "3" and rng.random() < 0.3:
        row["conductors"] = rng.choice(["1", "2"])
    kind = rng.random()
    if kind < 0.08:  # the window's line sized by its drop alone
        row["material"] = rng.choice(["", "copper"])
        row["max_drop"] = decimal_text(rng, 0.5, 8, 2)
        return row
    row["material"] = rng.choice(["", "copper", "aluminium"])
    if rng.random() < 0.4:
        row["power_factor"] = decimal_text(rng, 0.5, 1, 2)
    if rng.random() < 0.2:
        row["reactance"] = rng.choice(["0", decimal_text(rng, 0, 0.2, 3)])
    if rng.random() < 0.1:
        row["temperature"] = str(rng.randint(20, 90))
    if rng.random() < 0.5:
        row["insulation"] = rng.choice(["pvc", "xlpe"])
    if kind < 0.88:
        method = row["installation"] = rng.choice(METHODS)
        limit = 60 if row["insulation"] != "xlpe" else 80
        if rng.random() < 0.5:
            row["ambient"] = rng.choice([str(5 * rng.randint(0, limit // 5)), decimal_text(rng, -5, limit, 1)])
        if rng.random() < 0.5:
            row["circuits"] = str(rng.choice([1, 2, 3, 4, 9, 10, 11, 12, 13, 16, 19, 20, rng.randint(1, 9)]))
            if method not in BURIED and rng.random() < 0.3:
                row["arrangement"] = "single-layer-wall" if method == "C" else \
                    "single-layer-perforated-tray" if method == "E" else "bunched"
        if method in BURIED and rng.random() < 0.5:
            row["soil_resistivity"] = rng.choice(["0.5", "0.7", "1", "2.5", "3", decimal_text(rng, 0.3, 3, 2)])
        if rng.random() < 0.35:
            ratings = [2, 4, 6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500]
            above = [r for r in ratings if r >= Fraction(row["current"])] or ratings[-1:]
            # mostly a device above the load; now and then one below it, which no section can mend
            row["protective_device"] = str(rng.choice(above[:3] if rng.random() < 0.9 else ratings))
            if rng.random() < 0.6:
                row["device_type"] = rng.choice(["breaker", "fuse"])
        if rng.random() < 0.12:
            at_boundary(rng, row)
    if kind >= 0.88 or rng.random() < 0.3:
        row["fault_current"] = rng.choice([decimal_text(rng, 0.5, 10, 2), decimal_text(rng, 1, 30, 1)])
        row["fault_time"] = rng.choice([decimal_text(rng, 0.1, 1, 2), decimal_text(rng, 0.1, 5, 2), "0.1", "0.25",
                                        "0.4", "1", "5"])
    if rng.random() < 0.35:
        row["max_drop"] = decimal_text(rng, 0.5, 8, 2)
    if rng.random() < 0.25:
        sections = DATA.nominal[row["material"] or "copper"]
        row["section"] = rng.choice([DATA.section_text[rng.choice(sections)], decimal_text(rng, 1, 400, 1),
                                     decimal_text(rng, 1.5, 25, 3)])
        if rng.random() < 0.2:
            row["entry"] = "diameter"
            row["section"] = decimal_text(rng, 0.8, 20, 3)
    if rng.random() < 0.03:
        out_of_range(rng, row)
    return row


def as_power(rng, row, power_factor=None):
    """The row's load given as a power near its current's, in kW to 3 decimals; now and then without the power
    factor or with the current too, which are refused."""
    if power_factor:
        row["power_factor"] = power_factor
    elif not row["power_factor"] and rng.random() < 0.95:
        row["power_factor"] = decimal_text(rng, 0.5, 1, 2)
    current = number(row["current"], "current") if re.fullmatch(r"\d+(\.\d+)?", row["current"]) else Fraction(10)
    cos = Fraction(row["power_factor"] or "1")
    volts = Fraction(row["voltage"]) if re.fullmatch(r"\d+(\.\d+)?", row["voltage"]) else Fraction(230)
    watts = as_decimal(current * volts * cos) * (SQRT3 if row["phases"] == "3" else 1)
    row["power"] = exact_text(Fraction(max(round(watts), 1), 1000))
    if rng.random() < 0.97:
        row["current"] = ""


def at_boundary(rng, row):
    """The current, or the device, exactly at a section's capacity."""
    try:
        cable = Cable(row, False)
    except (Refused, Ambiguous):
        return
    sections = [s for s in cable.candidates() if s in cable.column]
    iz = cable.column[rng.choice(sections)] * cable.factors
    if rng.random() < 0.5 or not row["protective_device"]:
        row["current"] = exact_text(iz)
    else:
        row["protective_device"] = exact_text(iz)
        if Fraction(row["current"]) > iz:
            row["current"] = exact_text(iz)


def out_of_range(rng, row):
    """One value the tables or the rules refuse."""
    choice = rng.randrange(7)
    if choice == 0:
        row[rng.choice(["length", "voltage", "current"])] = rng.choice(["", "0", "-" + row["current"]])
    elif choice == 1 and row["installation"]:
        row["ambient"] = str(rng.choice([65, 70, 85]) if row["insulation"] != "xlpe" else rng.choice([85, 90]))
    elif choice == 2 and row["installation"] and row["arrangement"] != "single-layer-wall" \
            and row["arrangement"] != "single-layer-perforated-tray":
        row["circuits"] = str(rng.randint(21, 40))
    elif choice == 3 and row["installation"] in BURIED:
        row["soil_resistivity"] = decimal_text(rng, 3.01, 5, 2)
    elif choice == 4 and row["installation"]:
        row["installation"] = rng.choice(["F", "d1", "B3"])
    elif choice == 5:
        row["entry"] = ""
        row["section"] = rng.choice(["0.4", "0", "-2"] if row["material"] != "aluminium" else ["6", "9.7"])
    elif choice == 6 and row["installation"] and row["installation"] not in ("C", "E"):
        row["arrangement"] = rng.choice(["single-layer-wall", "single-layer-perforated-tray"])


def random_rows(rng, count):
    rows, redrawn = [], 0
    while len(rows) < count:
        row = random_row(rng)
        if rng.random() < 0.15:
            # a drop-only row has the window's drop, which takes no power factor
            as_power(rng, row, None if row["installation"] or row["fault_current"] else "1")
        try:
            outcome = expected(row)
        except Ambiguous:
            redrawn += 1
            continue
        if outcome is not None:
            rows.append((row, outcome))
    return rows, redrawn


# --- the run -----------------------------------------------------------------

def run_batch(arguments, columns, rows):
    """One --batch run of the rows' cells in these columns: the output's reader and its rows, or None (said why)
    when the tool failed or gave not one output row a row."""
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\n")
    writer.writerow(columns)
    writer.writerows([row[c] for c in columns] for row in rows)
    command = ([arguments.emulator] if arguments.emulator else []) + [arguments.program, "--batch"]
    run = subprocess.run(command, input=text.getvalue().encode(), capture_output=True)
    if run.returncode not in (0, 1):
        print(f"wirecalc-cli --batch exited with {run.returncode}: {run.stderr.decode()[:2000]}")
        return None
    reader = csv.DictReader(io.StringIO(run.stdout.decode(), newline=""))
    outputs = list(reader)
    if len(outputs) != len(rows):
        print(f"{len(outputs)} output rows for {len(rows)} input rows")
        return None
    return reader, outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--emulator", help="the program's emulator (wine)")
    parser.add_argument("--rows", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=60364)
    parser.add_argument("program")
    parser.add_argument("cable_data")
    parser.add_argument("conductor_resistance")
    arguments = parser.parse_args()
    global DATA
    DATA = Data(arguments.cable_data, arguments.conductor_resistance)
    started = time.monotonic()

    failures = 0
    hand_rows = []
    for note, row, want in HAND_ROWS:
        outcome = expected(row, exact_ties=True)
        hand_rows.append((row, outcome))
        # the reference itself must give every hand-worked literal
        if outcome[0] == "refused":
            disagreement = [] if want["error"] == outcome[1] + ": " else [f"a refusal of {outcome[1]}"]
        else:
            disagreement = [text for column, text in problems_of(row, want, outcome) if column in want]
        if disagreement:
            failures += 1
            print(f"the reference disagrees with the hand row {note!r}: " + "; ".join(disagreement))
    rng = random.Random(arguments.seed)
    rows, redrawn = random_rows(rng, arguments.rows)
    print(f"seed {arguments.seed}: {len(rows)} random rows ({redrawn} drawn again, at a decision's boundary)")
    everything = hand_rows + rows

    batch = run_batch(arguments, INPUT_COLUMNS, [row for row, _ in everything])
    if batch is None:
        return 1
    reader, outputs = batch
    wanted_columns = ["chosen_section", "limited_by", "capacity_rule", "not_checked", "conductor_temperature",
                      "error"] + list(FIGURES)
    missing = [c for c in wanted_columns if c not in reader.fieldnames]
    if missing:
        failures += 1
        print("columns missing from the output: " + " ".join(missing))

    wrong_by_column = {}
    for number, ((row, outcome), out) in enumerate(zip(everything, outputs), start=2):
        problems = problems_of(row, out, outcome)
        if number - 2 < len(HAND_ROWS):
            note, _, want = HAND_ROWS[number - 2]
            for column, text_ in want.items():
                cell = out.get(column)
                if cell is None:
                    continue
                if column == "error" and text_.endswith(": "):
                    continue  # a refusal: problems_of checks its column
                if column == "error" and text_ == DROP_FAULT:
                    if not cell.startswith(DROP_FAULT):
                        problems.append(("error", f"error {cell!r}, expected one beginning {DROP_FAULT!r}"))
                elif cell != text_:
                    problems.append((column, f"{column} {cell!r}, hand-worked {text_!r}"))
        if problems:
            failures += 1
            for column in {column for column, _ in problems}:
                wrong_by_column[column] = wrong_by_column.get(column, 0) + 1
            if failures <= 25:
                where = f"hand row {HAND_ROWS[number - 2][0]!r}" if number - 2 < len(HAND_ROWS) else "random row"
                print(f"line {number}, {where} {({k: v for k, v in row.items() if v})}: "
                      + "; ".join(sorted({text_ for _, text_ in problems})))
    kinds = {}
    for _, (kind, _) in rows:
        kinds[kind] = kinds.get(kind, 0) + 1
    print(f"{len(HAND_ROWS)} hand rows and {len(rows)} random ones checked in {time.monotonic() - started:.1f} s, "
          f"{failures} wrong; random rows by outcome {kinds}")
    if wrong_by_column:
        print("wrong rows by column: " + ", ".join(f"{c} {n}" for c, n in sorted(wrong_by_column.items())))
    if arguments.rows >= 10000 and min(kinds.get(k, 0) for k in ("refused", "failed", "chosen", "given")) < 100:
        print("some outcome had fewer than 100 random rows: they no longer cover it")
        return 1
    return 1 if failures else 0


DATA = None

if __name__ == "__main__":
    sys.exit(main())
