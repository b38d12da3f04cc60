# SPDX-License-Identifier: GPL-3.0-or-later
"""Types a voltage into the running program with real key events, presses
"Вычислить" and reads the field and the three results back over AT-SPI: all
of them must use the decimal and thousands separators of the locale the
program runs in (LANG), as the C library reports them.

Usage: separators_check.py [--screenshot FILE.png]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import accessible  # noqa: E402


def locale_separators():
    """The locale's decimal point and thousands separator, from `locale`."""
    output = subprocess.run(["locale", "decimal_point", "thousands_sep"], check=True,
                            stdout=subprocess.PIPE, text=True).stdout
    decimal, thousands = output.split("\n")[:2]
    return decimal, thousands


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--screenshot")
    screenshot = arguments.parse_args().screenshot
    decimal, thousands = locale_separators()
    window = accessible.program_window()

    # The cross-section field has the focus at start; the voltage field is two
    # Tab stops back. Entering it by keyboard selects its text, so typing
    # replaces it. The comma key types the locale's decimal separator.
    keys("shift+Tab", "shift+Tab")
    subprocess.run(["xdotool", "type", "1234,5"], check=True)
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
        subprocess.run(["/usr/bin/import", "-window", os.environ["WIRECALC_WINDOW"], "-frame", screenshot],
                       check=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
