# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks wirecalc-cli's cable sizing against a reference of its own.

The reference reads the project's copies of the IEC 60364-5-52 tables
(sizing/data) itself and recomputes, for a table of hand-picked rows and ROWS
random ones fed through one --batch run: the current-carrying capacity with
its temperature, grouping and soil factors, the overload device's
conditions, the short-circuit minimum, the drop with the reactance on one and
three phases, the section chosen and which criteria decided (limited_by),
"none is enough" for each criterion, and the refusals of values outside the
tables. Doubles are Python floats (IEEE 754 binary64, no fused operations);
the window's 32-bit values are rounded through struct, and the window's
80-bit steps are redone on fractions wherever a double could round them
differently.

Usage: sizing_reference_check.py path/to/wirecalc-cli DATA_DIR [ROWS] [SEED]
"""
import csv
import decimal
import functools
import io
import math
import os
import random
import struct
import subprocess
import sys
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import exact_reference_check as exact  # noqa: E402  the text rules and the window's exact steps

NOMINAL = exact.NOMINAL
METHODS = ["A1", "A2", "B1", "B2", "C", "D1", "D2", "E"]
ARRANGEMENTS = ["bunched", "single-layer-wall", "single-layer-perforated-tray"]
COLUMNS = ["length", "voltage", "current", "section", "material", "conductors", "max_drop", "phases",
           "power_factor", "temperature", "installation", "insulation", "ambient", "circuits", "arrangement",
           "soil_resistivity", "protective_device", "device_type", "reactance", "fault_current", "fault_time"]
SEPARATORS = (".", ",")
DROP, CAPACITY, SHORT = 1, 2, 4
WORDS = [(DROP, "drop"), (CAPACITY, "capacity"), (SHORT, "short_circuit")]
FAULTS = {
    "no_capacity": "no current-carrying capacity: the table has no value for this section of this cable and method",
    "above": "the load current is above the capacity: the cable would overheat",
    "device_below": "overload protection failed: the device's rated current is below the load current",
    "device_above": "overload protection failed: the device's rated current is above the capacity",
    "not_covered": "overload protection failed: the device's conventional operating current is above 1.45 x the "
                   "capacity",
    "short": "short circuit not met: the section is below the minimum the fault asks for",
}
CAPACITY_FAULTS = {"no_capacity", "above", "device_above", "not_covered"}


class Tables:
    def __init__(self, folder):
        def rows(name):
            with open(os.path.join(folder, name), newline="") as f:
                return list(csv.DictReader(f))
        self.capacity = {}
        for r in rows("current-capacity.csv"):
            key = (r["material"], r["insulation"], r["loaded_conductors"], r["method"])
            self.capacity.setdefault(key, []).append((float(r["section_mm2"]), float(r["amperes"])))
        self.temperature = {}
        for r in rows("temperature-factors.csv"):
            self.temperature.setdefault((r["surrounding"], r["insulation"]), []).append(
                (float(r["temperature_c"]), float(r["factor"])))
        self.grouping = {}
        for r in rows("grouping-factors.csv"):
            self.grouping.setdefault(r["arrangement"], []).append(
                (r["methods"].split(), int(r["circuits"]), float(r["factor"])))
        self.soil = {}
        for r in rows("soil-factors.csv"):
            self.soil.setdefault(r["method"], []).append(
                (float(r["soil_resistivity_km_per_w"]), float(r["factor"])))
        for table in (self.capacity, self.temperature, self.soil):
            for entries in table.values():
                entries.sort()
        # a section as the window stores it typed in, 32 bits
        self.by_area = {key: {f32(section): amperes for section, amperes in column}
                        for key, column in self.capacity.items()}


class Refused(Exception):
    def __init__(self, column):
        super().__init__(column)
        self.column = column


def f32(x):
    """x rounded to a 32-bit float; OverflowError beyond its range."""
    return struct.unpack("f", struct.pack("f", x))[0]


def f32_neighbour(f, toward):
    bits = struct.unpack("I", struct.pack("f", f))[0]
    step = 1 if (toward > f) == (f >= 0) else -1
    if f == 0:
        return math.copysign(1.401298464324817e-45, toward)
    return struct.unpack("f", struct.pack("I", bits + step))[0]


def narrow(double_value, exact_value):
    """The window's narrowing of an 80-bit step whose double is double_value;
    the exact fraction (a function) decides where the double lies on a tie."""
    try:
        f = f32(double_value)
    except OverflowError:
        raise exact.CalcError("Floating point overflow")
    if f != double_value and not math.isinf(f):
        g = f32_neighbour(f, double_value)
        if double_value == (f + g) / 2:
            return float(exact.narrow(exact.ext(exact_value())))
    return f


@functools.lru_cache(maxsize=65536)
def number(text):
    """A tool number as the program reads it: the field's value, then double."""
    return float(exact.dbl(Fraction(text)))


@functools.lru_cache(maxsize=65536)
def stored(text, start):
    return float(exact.stored(text, start))


def refuse_unless(condition, column):
    if not condition:
        raise Refused(column)


def read_inputs(row):
    """The row's inputs, or Refused naming the first bad column, in the
    program's order of reading."""
    given = {c: row[c] != "" for c in COLUMNS}
    inp = {}
    refuse_unless(row["material"] in ("", "copper", "aluminium"), "material")
    refuse_unless(row["conductors"] in ("", "1", "2"), "conductors")
    if given["max_drop"]:
        inp["max_drop"] = number(row["max_drop"])
        refuse_unless(0 < inp["max_drop"] < 100, "max_drop")
    refuse_unless(row["phases"] in ("", "1", "3"), "phases")
    inp["phases"] = 3 if row["phases"] == "3" else 1
    inp["pf"] = number(row["power_factor"]) if given["power_factor"] else 1.0
    refuse_unless(0 < inp["pf"] <= 1, "power_factor")
    inp["reactance"] = number(row["reactance"]) if given["reactance"] else 0.08
    refuse_unless(0 <= inp["reactance"] <= 10, "reactance")
    if given["temperature"]:
        refuse_unless(-60 <= number(row["temperature"]) <= 250, "temperature")
    refuse_unless(not (given["max_drop"] and given["section"]), "section")
    refuse_unless(not (inp["phases"] == 3 and given["conductors"]), "conductors")
    for column in ("ambient", "circuits", "arrangement", "soil_resistivity", "protective_device"):
        refuse_unless(not given[column] or given["installation"], column)
    refuse_unless(not given["insulation"] or given["installation"] or given["fault_current"], "insulation")
    refuse_unless(row["insulation"] in ("", "pvc", "xlpe"), "insulation")
    inp["insulation"] = row["insulation"] or "pvc"
    refuse_unless(row["installation"] in [""] + METHODS, "installation")
    inp["method"] = row["installation"] or None
    if inp["method"]:
        inp["installation"] = installation(row, inp)
    for column, needed in (("device_type", "protective_device"), ("fault_current", "fault_time"),
                           ("fault_time", "fault_current")):
        refuse_unless(not given[column] or given[needed], column)
    if given["protective_device"]:
        inp["device"] = (number(row["protective_device"]), row["device_type"] or "breaker")
        refuse_unless(0 < inp["device"][0] <= 1e6, "protective_device")
    refuse_unless(row["device_type"] in ("", "breaker", "fuse"), "device_type")
    if given["fault_current"]:
        inp["fault"] = (number(row["fault_current"]), number(row["fault_time"]))
        refuse_unless(0 < inp["fault"][0] <= 1e6, "fault_current")
        refuse_unless(0.1 <= inp["fault"][1] <= 5, "fault_time")
    inp["choose"] = not given["section"] and (given["max_drop"] or inp["method"] is not None)
    if inp["choose"]:
        for column, start in (("length", "1"), ("voltage", "12"), ("current", "0.01")):
            refuse_unless(exact.field(row[column], start) > 0, column)
    return inp


def installation(row, inp):
    """(method, insulation, ambient, temperature, grouping and soil factors)."""
    method, insulation = inp["method"], inp["insulation"]
    buried = method in ("D1", "D2")
    ambient = number(row["ambient"]) if row["ambient"] else (20.0 if buried else 30.0)
    if row["ambient"]:
        refuse_unless(-60 <= ambient <= 250, "ambient")
    circuits = 1
    if row["circuits"]:
        value = number(row["circuits"])
        refuse_unless(value >= 1 and value == math.floor(value), "circuits")
        refuse_unless(value <= 1e6, "circuits")
        circuits = int(value)
    refuse_unless(row["arrangement"] in [""] + ARRANGEMENTS, "arrangement")
    soil = number(row["soil_resistivity"]) if row["soil_resistivity"] else None
    refuse_unless(soil is None or 0 < soil <= 1000, "soil_resistivity")
    rows = TABLES.temperature[("ground" if buried else "air", insulation)]
    warmer = [factor for t, factor in rows if t >= ambient]
    refuse_unless(warmer, "ambient")
    temperature_factor = warmer[0]
    if row["arrangement"]:
        refuse_unless(not buried, "arrangement")
    arrangement = row["arrangement"] or {"D1": "buried-ducts-touching", "D2": "buried-direct-touching"}.get(
        method, "bunched")
    entries = TABLES.grouping[arrangement]
    refuse_unless(method in entries[0][0], "arrangement")
    larger = [factor for _, count, factor in entries if count >= circuits]
    if larger:
        grouping_factor = larger[0]
    else:
        refuse_unless(arrangement.startswith("single-layer"), "circuits")
        grouping_factor = entries[-1][2]
    soil_factor = 1.0
    if not buried:
        refuse_unless(soil is None, "soil_resistivity")
    else:
        higher = [factor for r, factor in TABLES.soil[method] if r >= (2.5 if soil is None else soil)]
        refuse_unless(higher, "soil_resistivity")
        soil_factor = higher[0]
    return method, insulation, ambient, temperature_factor, grouping_factor, soil_factor


RHO = {"copper": f32(0.0175), "aluminium": f32(0.026)}
ALPHA = {"copper": 0.00393, "aluminium": 0.00403}


def evaluate(row, inp, section_text):
    """One section's line and checks, as a dict; CalcError when Calculate fails."""
    material = row["material"] or "copper"
    temperature = None
    if row["temperature"]:
        temperature = number(row["temperature"])
    elif inp.get("installation"):
        temperature = 70.0 if inp["insulation"] == "pvc" else 90.0
    rho = RHO[material]
    if temperature is not None:
        rho = f32(rho * (1.0 + ALPHA[material] * (temperature - 20.0)))
    three = inp["phases"] == 3
    n = 1 if three or row["conductors"] == "1" else 2
    area = stored(section_text, "0.001")
    voltage = stored(row["voltage"], "12")
    length = stored(row["length"], "1")
    current = stored(row["current"], "0.01")
    numerator = n * rho * length  # exact: 48 bits at most
    if area == 0:
        raise exact.CalcError("Invalid floating point operation" if numerator == 0 else
                              "Floating point division by zero")
    resistance = narrow(numerator / area, lambda: Fraction(n) * Fraction(rho) * Fraction(length) / Fraction(area))
    pf = inp["pf"]
    own = not three and pf == 1
    if own:
        drop = narrow(current * resistance, lambda: Fraction(current) * Fraction(resistance))
        load = narrow(voltage - drop, lambda: Fraction(voltage) - Fraction(drop))
        loss = drop * current
    else:
        x = inp["reactance"] / 1000
        sine = math.sqrt(1 - pf * pf)
        if three:
            drop = math.sqrt(3) * current * (resistance * pf + x * length * sine)
            loss = 3 * current * current * resistance
        else:
            drop = current * (resistance * pf + n * x * length * sine)
            loss = current * current * resistance
        load = voltage - drop
    line = {"area": area, "current": current, "resistance": resistance, "drop": drop, "load": load, "loss": loss,
            "percent": None if voltage == 0 else 100 * drop / voltage, "own": own,
            "temperature": 20.0 if temperature is None else temperature, "fault": None}
    if inp.get("installation"):
        check_capacity(row, inp, line)
    if inp.get("fault"):
        kiloamperes, seconds = inp["fault"]
        k = k_factor(material, inp["insulation"], area)
        line["minimum"] = kiloamperes * 1000 * math.sqrt(seconds) / k
        if area < line["minimum"] and line["fault"] is None:
            line["fault"] = "short"
    return line


def k_factor(material, insulation, area):
    if insulation == "xlpe":
        return 143.0 if material == "copper" else 94.0
    if material == "copper":
        return 103.0 if area > 300 else 115.0
    return 68.0 if area > 300 else 76.0


def conventional(device):
    rated, kind = device
    if kind == "breaker":
        return 1.45 * rated
    return (1.6 if rated >= 16 else 1.9 if rated > 4 else 2.1) * rated


def loaded(inp):
    return "3" if inp["phases"] == 3 else "2"


def check_capacity(row, inp, line):
    method, insulation, _, ft, fg, fs = inp["installation"]
    tabulated = TABLES.by_area[(row["material"] or "copper", insulation, loaded(inp), method)].get(line["area"])
    if tabulated is None:
        line["fault"] = "no_capacity"
        return
    iz = tabulated * ft * fg * fs
    line["capacity"] = iz
    line["use"] = 100 * line["current"] / iz
    if line["current"] > iz:
        line["fault"] = "above"
    elif "device" in inp:
        rated = inp["device"][0]
        if rated > iz:
            line["fault"] = "device_above"
        elif conventional(inp["device"]) > 1.45 * iz:
            line["fault"] = "not_covered"
        elif line["current"] > rated:
            line["fault"] = "device_below"


def passed(inp, line):
    result = 0
    if "max_drop" in inp and line["percent"] is not None and line["percent"] <= inp["max_drop"]:
        result |= DROP
    if inp.get("installation") and line["fault"] not in CAPACITY_FAULTS:
        result |= CAPACITY
    if "fault" in inp and line["area"] >= line["minimum"]:
        result |= SHORT
    return result


def expected(row):
    """("refused", column), ("failed", message) or ("line", line dict)."""
    try:
        inp = read_inputs(row)
    except Refused as refusal:
        return "refused", refusal.column
    try:
        if not inp["choose"]:
            return "line", evaluate(row, inp, row["section"])
    except exact.CalcError as error:
        return "failed", str(error)
    asked = (DROP if "max_drop" in inp else 0) | (CAPACITY if inp.get("installation") else 0) | \
        (SHORT if "fault" in inp else 0)
    candidates = range(len(NOMINAL))
    if inp.get("installation"):
        column = TABLES.capacity[(row["material"] or "copper", inp["insulation"], loaded(inp), inp["method"])]
        sections = {section for section, _ in column}
        candidates = [i for i in candidates if float(NOMINAL[i]) in sections]
    before = last = 0
    failure = None
    computed = False
    for i in candidates:
        try:
            line = evaluate(row, inp, NOMINAL[i])
        except exact.CalcError as error:
            failure = str(error)
            continue
        computed = True
        last = passed(inp, line)
        if last & asked == asked:
            line["chosen"] = i
            line["limited"] = 0 if i == candidates[0] else asked & ~before
            return "line", line
        before |= last
    if not computed and failure:
        return "failed", failure
    failing = asked & ~last
    largest = NOMINAL[candidates[-1]] + " mm2"
    if failing == DROP:
        return "failed", f"no standard section up to {largest} keeps the drop within the maximum"
    names = " and ".join(word for bit, word in [(DROP, "the drop"), (CAPACITY, "the capacity"),
                                                (SHORT, "the short circuit")] if failing & bit)
    verb = "fails" if bin(failing).count("1") == 1 else "fail"
    return "failed", f"no standard section up to {largest} is enough: at {largest} {names} {verb}"


THOUSANDTH = decimal.Decimal("0.001")


def figure(x):
    """The tool's figure style: three decimals, half away from zero from the
    exact binary value, thousands grouped; the exponent form from 1E15."""
    if abs(x) >= 1e15:
        return exact.figure(Fraction(x), SEPARATORS)
    rounded = decimal.Decimal(x).quantize(THOUSANDTH, rounding=decimal.ROUND_HALF_UP)
    return format(rounded.copy_abs() if rounded.is_zero() else rounded, ",.3f")


def result(x):
    return exact.result_format(Fraction(x), SEPARATORS)


def check(row, out, kind, value):
    if kind == "refused":
        if not (out["error"].startswith("line ") and f": {value}: " in out["error"]):
            return [f"error {out['error']!r}, expected a refusal naming {value}"]
        return []
    if kind == "failed":
        return [] if out["error"] == value else [f"error {out['error']!r}, expected {value!r}"]
    line = value
    want = {
        "chosen_section": figure(float(NOMINAL[line["chosen"]])) if "chosen" in line else "",
        "limited_by": "",
        "capacity": figure(line["capacity"]) if "capacity" in line else "",
        "capacity_use": figure(line["use"]) if "use" in line else "",
        "resistance": result(line["resistance"]),
        "drop": result(line["drop"]),
        "load_voltage": result(line["load"]),
        "drop_percent": "" if line["percent"] is None else figure(line["percent"]),
        "power_loss": figure(line["loss"]),
        "conductor_temperature": figure(line["temperature"]),
        "error": FAULTS[line["fault"]] if line["fault"] else "",
    }
    if "chosen" in line:
        want["limited_by"] = "+".join(word for bit, word in WORDS if line["limited"] & bit) or "minimum"
    return [f"{name} {out[name]!r}, expected {text!r}" for name, text in want.items() if out[name] != text]


def decimal_text(rng, low, high, places):
    return exact.decimal_text(rng, low, high, places)


def random_row(rng):
    row = dict.fromkeys(COLUMNS, "")
    row["length"] = rng.choice([decimal_text(rng, 0.5, 300, 2), decimal_text(rng, 1, 20, 1)])
    row["voltage"] = rng.choice(["230", "400", "24", "110", decimal_text(rng, 1, 1000, 1)])
    row["current"] = rng.choice([decimal_text(rng, 0.1, 50, 2), decimal_text(rng, 1, 600, 1), str(rng.randint(1, 400))])
    row["material"] = rng.choice(["", "copper", "aluminium"])
    row["phases"] = rng.choice(["", "1", "3"])
    if row["phases"] != "3" and rng.random() < 0.3:
        row["conductors"] = rng.choice(["1", "2"])
    if rng.random() < 0.4:
        row["power_factor"] = decimal_text(rng, 0.5, 1, 2)
    if rng.random() < 0.2:
        row["reactance"] = rng.choice(["0", decimal_text(rng, 0, 0.2, 3)])
    if rng.random() < 0.1:
        row["temperature"] = str(rng.randint(20, 90))
    if rng.random() < 0.85:
        method = rng.choice(METHODS)
        row["installation"] = method
        if rng.random() < 0.5:
            row["insulation"] = rng.choice(["pvc", "xlpe"])
        if rng.random() < 0.5:
            row["ambient"] = rng.choice([str(5 * rng.randint(1, 17)), decimal_text(rng, -5, 85, 1)])
        if rng.random() < 0.5:
            row["circuits"] = str(rng.choice([1, 2, 3, 4, 9, 10, 11, 12, 13, 16, 20, 21, rng.randint(1, 25)]))
        if rng.random() < 0.2:
            row["arrangement"] = rng.choice(ARRANGEMENTS)
        if rng.random() < (0.5 if method in ("D1", "D2") else 0.01):
            row["soil_resistivity"] = rng.choice(["0.5", "0.7", "1", "2.5", "3", decimal_text(rng, 0.3, 3.5, 2)])
        if rng.random() < 0.3:
            row["protective_device"] = str(rng.choice([2, 4, 6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125,
                                                       160, 200, 250, 315, 400]))
            if rng.random() < 0.5:
                row["device_type"] = rng.choice(["breaker", "fuse"])
    elif rng.random() < 0.3:
        row["insulation"] = rng.choice(["pvc", "xlpe"])
        row["fault_current"] = "1"
    if rng.random() < 0.3:
        row["fault_current"] = decimal_text(rng, 0.5, 30, 1)
        row["fault_time"] = rng.choice([decimal_text(rng, 0.1, 5, 2), "0.1", "5", "0.09", "5.01"])
    if rng.random() < 0.4:
        row["max_drop"] = decimal_text(rng, 0.5, 8, 2)
    if not row["max_drop"] and rng.random() < 0.25:
        row["section"] = rng.choice(NOMINAL + [decimal_text(rng, 1, 300, 1)])
    return row


def picked(**cells):
    return {**dict.fromkeys(COLUMNS, ""), **cells}


HAND_PICKED = [
    # a short line with a large current: the capacity decides, not the drop
    picked(length="5", voltage="230", current="100", max_drop="3", installation="C"),
    picked(length="5", voltage="230", current="100", max_drop="3"),
    # the capacity exactly equal to the current, and just above it
    picked(length="10", voltage="230", current="27", section="2.5", installation="C"),
    picked(length="10", voltage="230", current="27.01", section="2.5", installation="C"),
    picked(length="10", voltage="230", current="27", installation="C"),
    # an ambient on a row, between rows, below the table, above it
    picked(length="10", voltage="230", current="20", installation="B1", ambient="40"),
    picked(length="10", voltage="230", current="20", installation="B1", ambient="41"),
    picked(length="10", voltage="230", current="20", installation="B1", ambient="5"),
    picked(length="10", voltage="230", current="20", installation="B1", ambient="65"),
    picked(length="10", voltage="230", current="20", installation="B1", ambient="65", insulation="xlpe"),
    picked(length="10", voltage="230", current="20", installation="D1", ambient="25"),
    # 9 and 10 circuits in a single layer, bunched, beyond the table
    picked(length="10", voltage="230", current="20", installation="C", arrangement="single-layer-wall",
           circuits="9"),
    picked(length="10", voltage="230", current="20", installation="C", arrangement="single-layer-wall",
           circuits="10"),
    picked(length="10", voltage="230", current="20", installation="E", arrangement="single-layer-perforated-tray",
           circuits="30"),
    picked(length="10", voltage="230", current="20", installation="C", circuits="10"),
    picked(length="10", voltage="230", current="20", installation="C", circuits="30"),
    picked(length="10", voltage="230", current="20", installation="B1", arrangement="single-layer-wall"),
    picked(length="10", voltage="230", current="20", installation="D2", arrangement="bunched"),
    # soil: between rows, above the table, with an air method
    picked(length="10", voltage="230", current="20", installation="D2", soil_resistivity="1.2"),
    picked(length="10", voltage="230", current="20", installation="D2", soil_resistivity="3.5"),
    picked(length="10", voltage="230", current="20", installation="C", soil_resistivity="1"),
    # overload devices: a 32 A gG fuse needs 35.3 A, a breaker 32 A
    picked(length="10", voltage="230", current="30", installation="C", protective_device="32", device_type="fuse"),
    picked(length="10", voltage="230", current="30", installation="C", protective_device="32"),
    picked(length="10", voltage="230", current="30", installation="C", protective_device="25"),
    picked(length="10", voltage="230", current="30", section="4", installation="C", protective_device="40"),
    picked(length="10", voltage="230", current="3", installation="C", protective_device="4", device_type="fuse"),
    picked(length="10", voltage="230", current="3", installation="C", protective_device="6", device_type="fuse"),
    # the short circuit decides, is not met, cannot be met
    picked(length="10", voltage="230", current="10", installation="C", fault_current="6", fault_time="0.4"),
    picked(length="10", voltage="230", current="10", section="1.5", installation="C", fault_current="6",
           fault_time="0.4"),
    picked(length="10", voltage="230", current="10", installation="C", fault_current="500", fault_time="5"),
    picked(length="10", voltage="230", current="10", max_drop="3", fault_current="50", fault_time="5"),
    picked(length="10", voltage="230", current="10", fault_current="6", fault_time="6"),
    # none is enough by the drop, by the capacity
    picked(length="5000", voltage="230", current="100", max_drop="1", installation="C"),
    picked(length="10", voltage="230", current="2000", installation="C"),
    # reactance on one and three phases, the window's drop kept at power factor 1
    picked(length="100", voltage="400", current="100", section="35", phases="3", power_factor="0.8"),
    picked(length="100", voltage="230", current="30", section="10", power_factor="0.8", reactance="0.1"),
    picked(length="100", voltage="230", current="30", section="10", power_factor="0.8", conductors="1"),
    picked(length="100", voltage="230", current="30", section="10", installation="C", power_factor="1"),
    # refusals of the sizing inputs
    picked(length="-5", voltage="230", current="16", max_drop="3"),
    picked(length="5", voltage="0", current="16", installation="C"),
    picked(length="5", voltage="230", current="-16", max_drop="3"),
    picked(length="5", voltage="230", current="16", section="2.5", insulation="xlpe"),
    picked(length="5", voltage="230", current="16", section="2.5", ambient="30"),
    picked(length="5", voltage="230", current="16", installation="C", circuits="2.5"),
    picked(length="5", voltage="230", current="16", installation="C", device_type="fuse"),
    picked(length="5", voltage="230", current="16", installation="F"),
    picked(length="5", voltage="230", current="16", installation="C", insulation="rubber"),
    picked(length="5", voltage="230", current="16", section="2.5", fault_current="3"),
    # a section outside the table: below 1.5 mm2, aluminium below 16 mm2 in D2
    picked(length="5", voltage="230", current="5", section="1", installation="C"),
    picked(length="5", voltage="230", current="5", section="10", installation="D2", material="aluminium"),
    picked(length="5", voltage="230", current="50", installation="D2", material="aluminium"),
]


def main():
    program, data = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 100000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 22)
    global TABLES
    TABLES = Tables(data)
    rows = HAND_PICKED + [random_row(rng) for _ in range(count)]
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\n")
    writer.writerow(COLUMNS)
    writer.writerows([row[c] for c in COLUMNS] for row in rows)
    started = time.monotonic()
    run = subprocess.run([program, "--batch"], input=text.getvalue().encode(), capture_output=True)
    if run.returncode not in (0, 1):
        print(f"wirecalc-cli --batch exited with {run.returncode}: {run.stderr.decode()[:2000]}")
        return 1
    outputs = list(csv.DictReader(io.StringIO(run.stdout.decode(), newline="")))
    if len(outputs) != len(rows):
        print(f"{len(outputs)} output rows for {len(rows)} input rows")
        return 1
    failures = 0
    kinds = {}
    for number_, (row, out) in enumerate(zip(rows, outputs), start=2):
        kind, value = expected(row)
        problems = check(row, out, kind, value)
        key = kind if kind != "line" else ("chosen" if "chosen" in value else "given")
        kinds[key] = kinds.get(key, 0) + 1
        if problems:
            failures += 1
            if failures <= 20:
                print(f"line {number_} {({k: v for k, v in row.items() if v})}: " + "; ".join(problems))
    print(f"{len(rows)} rows checked in {time.monotonic() - started:.1f} s, {failures} wrong; by kind {kinds}")
    if min(kinds.get(k, 0) for k in ("refused", "failed", "chosen", "given")) < 100:
        print("some kind of outcome had fewer than 100 rows: the random rows no longer cover it")
        return 1
    return 1 if failures else 0


TABLES = None

if __name__ == "__main__":
    sys.exit(main())
