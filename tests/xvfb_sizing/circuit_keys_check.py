# SPDX-License-Identifier: GPL-3.0-or-later
"""A circuit typed into the circuit tab with real keys (the fields'
mnemonics and Tab), read back as a screen reader reads it: the section,
what limited it, the voltage drop's verdict, and a field whose text is no
number marked with its reason. The figures and the reason are those the
built wirecalc-cli gives for the same inputs. Runs under sizing_check.sh."""
import sys

import sizing_window as ui

# What is typed below, and the choices a new circuit shows.
CIRCUIT = {"length": "30", "voltage": "230", "current": "20", "phases": "1", "material": "copper",
           "installation": "E", "insulation": "pvc", "max_drop": "3"}
# The CLI's limited_by words as the results say them.
LIMITED_BY = {"drop": "the voltage drop", "capacity": "the current-carrying capacity"}

frame = ui.window()


def field_text(name):
    return ui.field_text(frame, name)


def focused_on(name):
    node = ui.focused(frame)
    return node is not None and node.spoken_name() == name


def what_is_shown():
    return ui.describe_focus(frame) + f"; Length reads {field_text('Length (m)')!r}"


ui.type_into(frame, "v", "Voltage (V)", CIRCUIT["voltage"])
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
ui.type_into(frame, "u", "Load current (A)", CIRCUIT["current"])
ui.type_into(frame, "p", "Largest drop (%)", CIRCUIT["max_drop"])

cli = ui.cli_batch(CIRCUIT)
section = ui.section_name(cli["chosen_section"])
limited_by = f"Limited by: {LIMITED_BY[cli['limited_by']]}"
# The limit is a figure as the CLI writes its figures, to three decimals.
drop = f"Voltage drop, {cli['drop_percent']} %, at most 3.000 %, met"


def says(node, words):
    """Whether a screen reader speaks `words` for the object: its name or its
    description."""
    return words in (node.name, node.description)


def saying(words, role=None):
    return [node for node in ui.walk(frame) if says(node, words) and role in (None, node.role)]


def results():
    return {"section": len(saying(section, "label")), "limited by": len(saying(limited_by, "label")),
            "drop": len(saying(drop))}


expected = {"section": 1, "limited by": 1, "drop": 1}
ui.wait_for(lambda: results() == expected, f"the results of {CIRCUIT}: {section!r}, {limited_by!r}, {drop!r}",
            lambda: f"; found how many say each: {results()}")
above = saying(section, "label")[0].extents[1] < saying(limited_by, "label")[0].extents[1]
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
    found = [node for node in ui.walk(frame) if node.name == "Length (m)" and node.role == "text"]
    return {"text": found[0].text, "description": found[0].description, "section": len(saying(section, "label"))} \
        if len(found) == 1 else None


ui.wait_for(lambda: bad_field() == {"text": bad, "description": marked, "section": 0},
            f"Length to read {bad!r}, described {marked!r}, and no section shown", lambda: f"; read {bad_field()}")
print(f"circuit typed: {section}, {limited_by}; {drop}; Length marked: {marked}")
