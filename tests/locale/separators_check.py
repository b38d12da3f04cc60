# SPDX-License-Identifier: GPL-3.0-or-later
"""Types a voltage into the running program with real key events, presses
"Вычислить" and reads the field and the three results back over AT-SPI: all
of them must use the decimal and thousands separators of the locale the
program runs in (LANG). The separators expected are written here, as glibc
2.36 defines them; the C library's own (`locale`) must agree, so that a
change of the library's data shows as such and not as the program's fault.

Usage: separators_check.py [--screenshot FILE.png]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "real_window"))
import accessible  # noqa: E402


# LANG: decimal point, thousands separator.
EXPECTED_SEPARATORS = {
    "ru_RU.UTF-8": (",", "\u202f"),
    "de_DE.UTF-8": (",", "."),
    "C.UTF-8": (".", ""),
}


def locale_separators():
    """The locale's decimal point and thousands separator, from `locale`."""
    output = subprocess.run(["locale", "decimal_point", "thousands_sep"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    decimal, thousands = output.split("\n")[:2]
    return decimal, thousands


def run_bounded(command, what):
    """Runs `command` for at most one wait (accessible.wait_seconds); gives up
    saying what it waited for."""
    seconds = accessible.wait_seconds()
    try:
        subprocess.run(command, check=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        raise SystemExit(f"gave up after {seconds:.0f} s waiting for {what}: {' '.join(command)}")


def keys(*names):
    run_bounded(["xdotool", "key", "--clearmodifiers", *names], "xdotool to send the keys")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--screenshot")
    screenshot = arguments.parse_args().screenshot
    language = os.environ.get("LANG")
    if language not in EXPECTED_SEPARATORS:
        print(f"LANG={language}: no separators written for it here")
        return 1
    decimal, thousands = EXPECTED_SEPARATORS[language]
    if locale_separators() != (decimal, thousands):
        print(f"LANG={language}: the C library gives the separators {locale_separators()!r}, "
              f"not {(decimal, thousands)!r}")
        return 1
    window = accessible.program_window()

    # The cross-section field has the focus at start; the voltage field is two
    # Tab stops back. Entering it by keyboard selects its text, so typing
    # replaces it. The comma key types the locale's decimal separator.
    keys("shift+Tab", "shift+Tab")
    run_bounded(["xdotool", "type", "1234,5"], "xdotool to type the voltage")
    # Leave the field (it shows its value grouped), then Tab on to the button.
    keys("Tab", "Tab", "Tab", "Tab", "space")

    expected = {
        "Напряжение, В": f"1{thousands}234{decimal}5",
        "Сопротивление провода, ом": f"35{decimal}000",
        "Падение U на проводе, В": f"0{decimal}350",
        "Напряжение на нагрузке, В": f"1{thousands}234{decimal}200",
    }
    load_voltage = accessible.find(window, "Напряжение на нагрузке, В", with_text=True)
    accessible.wait_for(lambda: load_voltage.text, "the results of the calculation")
    failures = 0
    for name, text in expected.items():
        shown = accessible.find(window, name, with_text=True).text
        if shown != text:
            failures += 1
            print(f"{name}: shows {shown!r}, expected {text!r}")
    print(f"LANG={os.environ.get('LANG')}: decimal {decimal!r}, thousands {thousands!r}: "
          f"{len(expected) - failures} of {len(expected)} texts use them")
    if screenshot:
        run_bounded(["/usr/bin/import", "-window", os.environ["WIRECALC_WINDOW"], "-frame", screenshot],
                    "the screenshot")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
