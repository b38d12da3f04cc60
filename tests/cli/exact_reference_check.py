# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks wirecalc-cli's figures against exact rational arithmetic.

Every step the program takes in 80-bit extended, 64-bit double or 32-bit
float is redone here on fractions, rounded to the same number of bits with
ties to even: the window's calculation, the choice of a section for a maximum
drop (also where a candidate's drop percent equals the maximum exactly, and
where none is enough), the three-phase drop, the resistivity at a conductor
temperature, and every cell's text (the window's result format and the
tool's one figure style, with both separator sets). A table of hand-picked
rows and ROWS random ones go through one --batch --exact run with "." and ","
and one with --locale under de_DE.UTF-8.

Usage: exact_reference_check.py [--emulator=WINE] path/to/wirecalc-cli [ROWS] [SEED]
"""
import csv
import decimal
import functools
import io
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

# Binary formats: significand bits and the exponent of the smallest step.
EXTENDED = (64, -16445)
DOUBLE = (53, -1074)
FLOAT = (24, -149)
FLOAT_MAX = Fraction((1 << 24) - 1) * 2**104

PI_DIGITS = Fraction("3.14159265358979323846264338327950288419716939937510582097494459")
NOMINAL = ["0.5", "0.75", "1", "1.5", "2.5", "4", "6", "10", "16", "25", "35", "50", "70", "95", "120",
           "150", "185", "240", "300", "400", "500", "630"]


class Overflow(Exception):
    pass


class CalcError(Exception):
    pass


def rounded(x, binary):
    """x to the nearest value of the binary format, ties to even."""
    bits, smallest = binary
    num, den = x.numerator, x.denominator
    if num == 0:
        return Fraction(0)
    negative = num < 0
    if negative:
        num = -num
    e = num.bit_length() - den.bit_length()  # 2^e <= |x| < 2^(e+1), or one less
    if (num < (den << e)) if e >= 0 else ((num << -e) < den):
        e -= 1
    step = max(e - bits + 1, smallest)
    if step >= 0:
        den <<= step
    else:
        num <<= -step
    q, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and q & 1):
        q += 1
    if negative:
        q = -q
    return Fraction(q << step) if step >= 0 else Fraction(q, 1 << -step)


def ext(x):
    return rounded(x, EXTENDED)


def dbl(x):
    return rounded(x, DOUBLE)


def narrow(x):
    """The window's one rounding into a stored 32-bit value."""
    f = rounded(x, FLOAT)
    if abs(f) > FLOAT_MAX:
        raise CalcError("Floating point overflow")
    return f


def sqrt_double(x):
    """The correctly rounded double square root (no square root of a
    double lies on a midpoint)."""
    k = 256
    root = math.isqrt(x.numerator * 2 ** (2 * k) // x.denominator)
    return dbl(Fraction(root, 2**k))


SQRT3_DOUBLE = sqrt_double(Fraction(3))
PI_EXTENDED = ext(PI_DIGITS)
PI_DOUBLE = dbl(PI_DIGITS)
RHO = {"copper": rounded(Fraction("0.0175"), FLOAT), "aluminium": rounded(Fraction("0.026"), FLOAT)}
ALPHA = {"copper": dbl(Fraction("0.00393")), "aluminium": dbl(Fraction("0.00403"))}


@functools.lru_cache(maxsize=4096)
def field(text, start):
    """A field's text read as the window reads it, here plain decimals."""
    return ext(Fraction(text if text != "" else start))


@functools.lru_cache(maxsize=4096)
def stored(text, start):
    return narrow(field(text, start))


def window(row, section_text, area_entry, resistivity, conductors, own_drop=True):
    """The window's Calculate: (resistance, drop, load voltage, voltage, current, length) as fractions; without
    own_drop its steps up to the resistance only."""
    values = {}
    for name, start in (("section", "0.001"), ("length", "1"), ("voltage", "12"), ("current", "0.01")):
        text = section_text if name == "section" else row[name]
        values[name] = stored(text, start)
    if area_entry:
        area = values["section"]
    else:
        half = values["section"] / 2
        area = narrow(ext(ext(half * PI_EXTENDED) * half))
    numerator = ext(ext(conductors * resistivity) * values["length"])
    if area == 0:
        raise CalcError("Invalid floating point operation" if numerator == 0 else "Floating point division by zero")
    resistance = narrow(ext(numerator / area))
    if not own_drop:
        return resistance, None, None, values["voltage"], values["current"], values["length"]
    drop = narrow(ext(values["current"] * resistance))
    load = narrow(ext(values["voltage"] - drop))
    return resistance, drop, load, values["voltage"], values["current"], values["length"]


def line(row, section_text, area_entry):
    """One line's results as the tool computes them."""
    material = row["material"] or "copper"
    resistivity = RHO[material]
    if row["temperature"] != "":
        t = dbl(field(row["temperature"], "0"))
        resistivity = rounded(dbl(resistivity * dbl(1 + dbl(ALPHA[material] * dbl(t - 20)))), FLOAT)
    three = row["phases"] == "3"
    conductors = 1 if three or row["conductors"] == "1" else 2
    pf = dbl(field(row["power_factor"], "1"))
    own = not three and pf == 1
    resistance, drop, load, voltage, current, length = window(row, section_text, area_entry, resistivity,
                                                              conductors, own)
    if own:
        loss = dbl(drop * current)
    else:
        # I x (R cos + n X L sin) on one phase, sqrt(3) I (R cos + X L sin) on three, X in ohm per metre
        x = dbl(dbl(field(row["reactance"], "0.08")) / 1000)
        sine = sqrt_double(dbl(1 - dbl(pf * pf))) if pf != 1 else Fraction(0)
        n = 1 if three else conductors
        reactive = dbl(dbl(dbl(n * x) * length) * sine) if not three else dbl(dbl(x * length) * sine)
        total = dbl(dbl(resistance * pf) + reactive)
        drop = dbl(dbl(SQRT3_DOUBLE * current) * total) if three else dbl(current * total)
        load = dbl(voltage - drop)
        loss = dbl(dbl(dbl(3 * current) * current) * resistance) if three else dbl(dbl(current * current) * resistance)
    percent = None if voltage == 0 else dbl(dbl(100 * drop) / voltage)
    return {"resistance": resistance, "drop": drop, "load": load, "percent": percent, "loss": loss, "three": not own}


def expected_row(row):
    """The results, or the error message, and the chosen section's index."""
    area_entry = row["entry"] != "diameter"
    try:
        if row["max_drop"] == "":
            return line(row, row["section"], area_entry), None
    except CalcError as error:
        return str(error), None
    for name, start in (("length", "1"), ("voltage", "12"), ("current", "0.01")):
        if field(row[name], start) <= 0:
            return ("refused", name), None
    limit = dbl(field(row["max_drop"], "0"))
    known = False
    last_error = None
    previous = None
    for index, text in enumerate(NOMINAL):
        try:
            results = line(row, text, True)
        except CalcError as error:
            last_error, previous = str(error), None
            continue
        known = known or results["percent"] is not None
        if results["percent"] is not None and results["percent"] <= limit:
            results["smaller"] = previous
            return results, index
        previous = results["drop"]
    if not known and last_error:
        return last_error, None
    if not known:
        return "with a supply voltage of 0 there is no drop percent to choose a section by", None
    return "no standard section up to 630 mm2 keeps the drop within the maximum", None


def half_up(num, den):
    q, r = divmod(num, den)
    return q + 1 if 2 * r >= den else q


def grouped(whole, thousands):
    digits = str(whole)
    parts = []
    while len(digits) > 3:
        parts.insert(0, digits[-3:])
        digits = digits[:-3]
    parts.insert(0, digits)
    return thousands.join(parts)


def exponent_form(x, separators):
    a = abs(x)
    e = len(str(a.numerator // a.denominator)) - 1
    unit = Fraction(10) ** (e - 4)
    n = half_up((a / unit).numerator, (a / unit).denominator)
    if n == 100000:
        n, e = 10000, e + 1
    digits = str(n).rstrip("0")
    point = separators[0] or "."
    text = digits[0] + (point + digits[1:] if len(digits) > 1 else "")
    return ("-" if x < 0 else "") + text + "E" + str(e)


def fixed(x, places, separators):
    a = abs(x) * 10**places
    n = half_up(a.numerator, a.denominator) * 10 ** (3 - places)
    sign = "-" if x < 0 and n != 0 else ""
    return sign + grouped(n // 1000, separators[1]) + separators[0] + "%03d" % (n % 1000)


def figure(x, separators):
    return exponent_form(x, separators) if abs(x) >= 10**15 else fixed(x, 3, separators)


def result_format(x, separators):
    a = abs(x)
    if a >= 100000:
        return exponent_form(x, separators)
    whole = a.numerator // a.denominator
    places = 3 if whole < 100 else 2 if whole < 1000 else 1 if whole < 10000 else 0
    n = half_up((a * 10**places).numerator, (a * 10**places).denominator)
    if n >= 100000 * 10**places:
        return ("-" if x < 0 else "") + "1E5"
    return fixed(x, places, separators)


def exact_cell_matches(cell, value, binary):
    return cell != "" and rounded(Fraction(decimal.Decimal(cell)), binary) == value


COLUMNS = ["length", "voltage", "current", "section", "entry", "material", "conductors", "max_drop", "phases",
           "power_factor", "temperature", "reactance"]


def check_row(row, out, separators, exact):
    """The problems of one output row, as texts."""
    problems = []
    outcome, chosen = expected_row(row)
    has_choice = "chosen_section" in out
    if isinstance(outcome, tuple):
        if not (out["error"].startswith("line ") and f": {outcome[1]}: " in out["error"]
                and out["error"].endswith("is not above 0, which sizing or checking a line needs")):
            problems.append(f"error {out['error']!r}, expected a refusal of {outcome[1]}")
        return problems
    if isinstance(outcome, str):
        if out["error"] != outcome:
            problems.append(f"error {out['error']!r}, expected {outcome!r}")
        if any(out[c] for c in ("resistance", "drop", "load_voltage", "drop_percent", "power_loss")):
            problems.append("results beside an error")
        return problems
    want = {
        "resistance": result_format(outcome["resistance"], separators),
        "drop": result_format(outcome["drop"], separators),
        "load_voltage": result_format(outcome["load"], separators),
        "drop_percent": "" if outcome["percent"] is None else figure(outcome["percent"], separators),
        "power_loss": figure(outcome["loss"], separators),
        "error": "",
    }
    if has_choice:
        want["chosen_section"] = "" if chosen is None else figure(dbl(Fraction(NOMINAL[chosen])), separators)
        diameter = ""
        if chosen is not None and row["entry"] == "diameter":
            area = Fraction(NOMINAL[chosen])
            diameter = figure(sqrt_double(dbl(dbl(4 * dbl(area)) / PI_DOUBLE)), separators)
        want["chosen_diameter"] = diameter
    for name, text in want.items():
        if out[name] != text:
            problems.append(f"{name} {out[name]!r}, expected {text!r}")
    if exact:
        wide = DOUBLE if outcome["three"] else FLOAT
        for name, value, binary in (("resistance_exact", outcome["resistance"], FLOAT),
                                    ("drop_exact", outcome["drop"], wide),
                                    ("load_voltage_exact", outcome["load"], wide)):
            if not exact_cell_matches(out[name], value, binary):
                problems.append(f"{name} {out[name]!r} is not {float(value)!r}")
    return problems


def decimal_text(rng, low, high, places):
    value = rng.randint(round(low * 10**places), round(high * 10**places))
    sign = "-" if value < 0 else ""
    value = abs(value)
    return f"{sign}{value // 10**places}.{value % 10**places:0{places}d}"


def random_row(rng):
    row = dict.fromkeys(COLUMNS, "")
    row["length"] = decimal_text(rng, 0, 1000, 2)
    row["voltage"] = rng.choice([decimal_text(rng, 1, 1000, 1), "230", "400", "12", "24"])
    row["current"] = decimal_text(rng, 0, 400, 2)
    row["entry"] = rng.choice(["", "area", "diameter"])
    row["material"] = rng.choice(["", "copper", "aluminium"])
    row["phases"] = rng.choice(["", "1", "3"])
    if rng.random() < 0.2:
        row["power_factor"] = decimal_text(rng, 0.3, 1, 3)
        if rng.random() < 0.5:
            row["reactance"] = decimal_text(rng, 0, 0.5, 3)
    if row["phases"] != "3":
        row["conductors"] = rng.choice(["", "1", "2"])
    if rng.random() < 0.3:
        row["temperature"] = decimal_text(rng, -60, 250, 1)
    if rng.random() < 0.25:
        row["max_drop"] = decimal_text(rng, 0.01, 20, 2)
        if rng.random() < 0.3:
            boundary_max_drop(row, rng)
    else:
        row["section"] = rng.choice(NOMINAL + [decimal_text(rng, 0.1, 300, 3)])
    return row


def boundary_max_drop(row, rng):
    """The maximum exactly at a candidate's drop percent, or one step of a
    double below it."""
    row["max_drop"] = "1"
    try:
        results = line(row, rng.choice(NOMINAL), True)
    except CalcError:
        return
    percent = results["percent"]
    if percent is None or not 0 < percent < 100:
        return
    if rng.random() < 0.5:
        percent = Fraction(math.nextafter(float(percent), 0))
    row["max_drop"] = str(decimal.Decimal(float(percent)))


HAND_PICKED = [
    # the window's start values, and one of each form and error
    {},
    {"length": "100"},
    {"section": "0"},
    {"section": "0", "length": "0"},
    {"length": "1e38", "section": "0.001"},
    {"current": "-1", "length": "100"},
    {"voltage": "0"},
    {"length": "10", "voltage": "220", "current": "10", "section": "1", "entry": "diameter"},
    {"length": "1000000", "current": "30000000", "section": "0.001"},
    # sections chosen, the smallest, the largest, none, with a voltage of 0
    {"length": "50", "voltage": "230", "current": "16", "max_drop": "3"},
    {"length": "1", "voltage": "230", "current": "1", "max_drop": "5"},
    {"length": "1000", "voltage": "400", "current": "100", "max_drop": "10", "phases": "3"},
    {"length": "5000", "voltage": "230", "current": "160", "max_drop": "0.001"},
    {"length": "50", "voltage": "0", "current": "16", "max_drop": "3"},
    {"length": "1e38", "voltage": "230", "current": "1e30", "max_drop": "3"},
    {"length": "50", "voltage": "230", "current": "16", "max_drop": "3", "entry": "diameter"},
    # three phases, power factor, temperature at both ends of its range
    {"length": "50", "voltage": "400", "current": "16", "section": "2.5", "phases": "3"},
    {"length": "50", "voltage": "400", "current": "16", "section": "2.5", "phases": "3", "power_factor": "0.85"},
    {"length": "50", "voltage": "400", "current": "16", "section": "2.5", "temperature": "20"},
    {"length": "50", "voltage": "400", "current": "16", "section": "2.5", "temperature": "-60"},
    {"length": "50", "voltage": "400", "current": "16", "section": "2.5", "temperature": "250",
     "material": "aluminium"},
    {"length": "50", "voltage": "400", "current": "16", "max_drop": "2", "temperature": "90", "phases": "3",
     "power_factor": "0.8", "material": "aluminium", "entry": "diameter"},
]


def table(rows):
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\n")
    writer.writerow(COLUMNS)
    for row in rows:
        writer.writerow([row[c] for c in COLUMNS])
    return text.getvalue()


def run(program, arguments, text, environment):
    result = subprocess.run(program + arguments, input=text.encode(), capture_output=True,
                            env={**os.environ, **environment})
    if result.returncode not in (0, 1):
        sys.exit(f"wirecalc-cli {' '.join(arguments)} exited with {result.returncode}: {result.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(result.stdout.decode(), newline="")))


def main():
    arguments = sys.argv[1:]
    program = []
    if arguments and arguments[0].startswith("--emulator="):
        program.append(arguments.pop(0).partition("=")[2])
    program.append(arguments[0])
    count = int(arguments[1]) if len(arguments) > 1 else 100000
    rng = random.Random(int(arguments[2]) if len(arguments) > 2 else 17)
    rows = [{**dict.fromkeys(COLUMNS, ""), **picked} for picked in HAND_PICKED]
    rows += [random_row(rng) for _ in range(count)]
    text = table(rows)
    failures = 0
    checked = 0
    boundary_hits = 0
    for arguments, environment, separators, limit in (
        (["--batch", "--exact"], {}, (".", ","), len(rows)),
        (["--batch", "--locale"], {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}, (",", "."), len(HAND_PICKED) + count // 10),
    ):
        outputs = run(program, arguments, table(rows[:limit]) if limit < len(rows) else text, environment)
        if len(outputs) != limit:
            print(f"{' '.join(arguments)}: {len(outputs)} output rows for {limit} input rows")
            return 1
        for number, (row, out) in enumerate(zip(rows[:limit], outputs), start=2):
            problems = check_row(row, out, separators, "--exact" in arguments)
            checked += 1
            if problems:
                failures += 1
                if failures <= 20:
                    print(f"{' '.join(arguments)}: line {number} {row}: " + "; ".join(problems))
            elif "--exact" in arguments and row["max_drop"] and out["drop_percent"]:
                outcome, chosen = expected_row(row)
                if chosen is not None and outcome["percent"] == dbl(field(row["max_drop"], "0")):
                    boundary_hits += 1
    print(f"{checked} rows checked, {failures} wrong; {boundary_hits} sections chosen at exactly the maximum")
    if boundary_hits == 0:
        print("no row reached the boundary where a drop percent equals the maximum")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
