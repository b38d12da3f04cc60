# SPDX-License-Identifier: GPL-3.0-or-later
"""A circuit typed into the circuit tab with real keys (the fields'
mnemonics and Tab), read back as a screen reader reads it: the section,
what limited it, the voltage drop's verdict, and a field whose text is no
number marked with its reason. The figures and the reason are those the
built wirecalc-cli gives for the same inputs. Runs under sizing_check.sh."""
import sys

import sizing_window as ui

# The new circuit's own values, and what is typed below.
CIRCUIT = {"length": "30", "voltage": "230", "current": "20", "phases": "1", "material": "copper",
           "installation": "E", "insulation": "pvc", "max_drop": "3"}
# The CLI's limited_by words as the results say them.
LIMITED_BY = {"drop": "the voltage drop", "capacity": "the current-carrying capacity"}

frame = ui.window()


def field(name):
    return [node for node in ui.walk(frame) if node.name == name and node.role == "text"]


def field_text(name):
    found = field(name)
    return found[0].text if len(found) == 1 else None


def focused_on(name):
    node = ui.focused(frame)
    return node is not None and node.spoken_name() == name


def labels(name):
    return [node for node in ui.walk(frame) if node.role == "label" and node.name == name]


def what_is_shown():
    node = ui.focused(frame)
    return (f"; the focus is on {node.role} {node.spoken_name()!r}" if node else "; nothing has the focus") + \
        f"; Length reads {field_text('Length (m)')!r}, Current {field_text('Current (A)')!r}"


# Alt+L twice: a mnemonic of Length alone leaves the focus there.
ui.keys("alt+l")
ui.wait_for(lambda: focused_on("Length (m)"), "Alt+L to focus Length", what_is_shown)
ui.keys("alt+l")
ui.type_text(CIRCUIT["length"])
ui.wait_for(lambda: field_text("Length (m)") == CIRCUIT["length"], "Length to read 30 after Alt+L, Alt+L, 3, 0",
            what_is_shown)
# Tab on to the installation method, whose E is chosen by its letter.
ui.keys("Tab")
ui.wait_for(lambda: focused_on("Installation method"), "Tab from Length to the installation method", what_is_shown)
ui.keys("e")
ui.wait_for(lambda: ui.focused(frame).name == "E", "the installation method E chosen by its letter", what_is_shown)
ui.keys("alt+u")
ui.type_text(CIRCUIT["current"])
ui.wait_for(lambda: field_text("Current (A)") == CIRCUIT["current"], "Current to read 20 after Alt+U, 2, 0",
            what_is_shown)

cli = ui.cli_batch(CIRCUIT)
section = ui.section_name(cli["chosen_section"])
limited_by = f"Limited by: {LIMITED_BY[cli['limited_by']]}"
# The limit is a figure as the CLI writes its figures, to three decimals.
drop = f"Voltage drop, {cli['drop_percent']} %, at most 3.000 %, met"


def results():
    drops = labels("Voltage drop")
    return {"section": len(labels(section)), "limited by": len(labels(limited_by)),
            "drop": drops[0].description if len(drops) == 1 else None}


expected = {"section": 1, "limited by": 1, "drop": drop}
ui.wait_for(lambda: results() == expected, f"the results of {CIRCUIT}: {section!r}, {limited_by!r}, {drop!r}",
            lambda: f"; read {results()}")
above = labels(section)[0].extents[1] < labels(limited_by)[0].extents[1]
if not above:
    sys.exit(f"the section {section!r} does not stand above {limited_by!r}")

# A length that is no number: the field says why, as the CLI does for the
# column, and nothing is computed from it.
bad = "3x"
reason = ui.cli_batch(dict(CIRCUIT, length=bad))["error"]
reason = reason.split(": length: ", 1)[1]
ui.keys("alt+l")
ui.type_text(bad)
marked = f"Not usable: {reason}"


def bad_field():
    found = field("Length (m)")
    return {"text": found[0].text, "description": found[0].description, "section": len(labels(section))} \
        if len(found) == 1 else None


ui.wait_for(lambda: bad_field() == {"text": bad, "description": marked, "section": 0},
            f"Length to read {bad!r}, described {marked!r}, and no section shown", lambda: f"; read {bad_field()}")
print(f"circuit typed: {section}, {limited_by}; {drop}; Length marked: {marked}")
