# SPDX-License-Identifier: GPL-3.0-or-later
"""The schedule tab with real keys: shown by its mnemonic, a circuit added
(Insert) and its cells typed, each Tab on to the next column; its result
cells, read as a screen reader reads them, are those the built wirecalc-cli
writes for the same row. Runs under sizing_check.sh."""
import sys

import sizing_window as ui

CELLS = {"name": "L1", "from": "DB1", "length": "30", "voltage": "230", "current": "20", "material": "copper",
         "max_drop": "3", "phases": "1", "installation": "C", "insulation": "pvc"}

frame = ui.window()


def schedule_table():
    found = [node for node in ui.walk(frame) if node.role == "table" and node.name == "Schedule"]
    return found[0] if len(found) == 1 else None


def shown():
    return ui.describe_focus(frame)


def tab_until(reached, what, most):
    ui.tab_until(frame, reached, what, most)


ui.keys("alt+s")
# The table is in the tree only while its tab is shown.
ui.wait_for(schedule_table, "Alt+S to show the schedule tab", shown)
# Tab from the tabs to the schedule's first button, where Insert adds a
# circuit.
tab_until(lambda node: node.role == "push button" and node.name == "Add", "the schedule's button Add", 3)
ui.keys("Insert")
ui.wait_for(lambda: schedule_table().accessible.queryTable().nRows == 1, "Insert to add a circuit", shown)

# Tab from the buttons into the table, where its new row's first cell is
# the current one.
tab_until(lambda node: node.role == "table cell" or node.name == "Schedule", "the schedule's table", 12)

table = schedule_table()
grid = table.accessible.queryTable()
columns = [grid.getColumnHeader(column) for column in range(grid.nColumns)]
# The columns shown, left to right; a hidden one has no place on the screen.
headers = sorted((ui.read(header, ()) for header in columns if header is not None),
                 key=lambda header: header.extents[0] if header.extents else 1 << 30)
visible = [header.name for header in headers if header.extents and header.extents[2] > 0]
typed_up_to = max(visible.index(column) for column in CELLS)
for column in visible[:typed_up_to + 1]:
    if column in CELLS:
        ui.type_text(CELLS[column])
    ui.keys("Tab")


def cells():
    grid = schedule_table().accessible.queryTable()
    names = {grid.getColumnHeader(column).name: column for column in range(grid.nColumns)}
    return {name: grid.getAccessibleAt(0, names[name]).name for name in visible}


cli = ui.cli_batch(CELLS)
expected = {name: CELLS.get(name, cli.get(name, "")) for name in visible}
ui.wait_for(lambda: cells() == expected, "the row's cells to be those typed and the CLI's results",
            lambda: f"; read {cells()}, expected {expected}")
results = [name for name in visible if name not in CELLS and cli.get(name)]
if "chosen_section" not in results or "limited_by" not in results:
    sys.exit(f"the schedule shows the results {results}, without the chosen section or what limited it")
print(f"schedule row typed; its results read back: {', '.join(f'{name}={expected[name]}' for name in results)}")

# Closing with Alt+F4 asks about the unsaved schedule; the user tabs to
# Discard and presses it, and the program ends (sizing_check.sh waits).
QUESTION = "The schedule has changes that are not saved."
ui.keys("alt+F4")
ui.wait_for(lambda: ui.find_text(frame, QUESTION), f"the question {QUESTION!r} on Alt+F4", shown)
tab_until(lambda node: node.role == "push button" and node.name == "Discard", "the button Discard", 3)
ui.keys("space")
