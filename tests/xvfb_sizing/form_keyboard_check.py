# SPDX-License-Identifier: GPL-3.0-or-later
"""The circuit tab's accessible tree and its Tab order, with real Tab keys,
as a screen reader user meets them: every control a user operates, and
every one Tab reaches, has a name; Tab reaches each input of the circuit's
form once, in reading order (the groups top to bottom, in each the fields
top to bottom, left to right). Runs under sizing_check.sh on a new circuit,
whose candidate table is empty."""
import sys

import sizing_window as ui

GROUPS = ("Supply", "Load", "Cable", "Protection", "Limit")
INPUTS = ("text", "combo box")
failures = []
frame = ui.window()


def control_of(node, by_path):
    """The form's control that a focused object belongs to: an editable combo
    box's text field stands for its combo box."""
    while node.path and node.path not in by_path:
        node = ui.read_path(frame, node.path[:-1])
    return node


tree = list(ui.walk(frame))
groups = [node for node in tree if node.role == "panel" and node.name in GROUPS]
if [group.name for group in groups] != list(GROUPS):
    sys.exit(f"the form's groups read {[group.name for group in groups]}, expected {list(GROUPS)}")
inputs = [node for node in tree
          if node.role in INPUTS and len(node.path) == len(groups[0].path) + 1
          and node.path[:-1] in {group.path for group in groups}
          and "sensitive" in node.states and "focusable" in node.states]
if not inputs:
    sys.exit("the form's groups hold no input that can take the focus")
# The form scrolls as one: its places at one moment give the reading order.
reading_order = sorted(inputs, key=lambda node: (node.extents[1], node.extents[0]))
by_path = {node.path: node for node in inputs}


def where(node):
    """Words that find an unnamed object: its role, and its container's."""
    parent = ui.read_path(frame, node.path[:-1])
    return f"{node.role} in the {parent.role} {parent.spoken_name()!r} at {node.extents}"


for node in tree:
    if node.role in ui.OPERABLE and "sensitive" in node.states:
        if not node.name.strip() and not node.labels():
            failures.append(f"an unnamed {where(node)}")

# Tab from the focus at start (the tabs) round the whole window, back to
# where it began.
def focus_moved_from(previous):
    """The control with the focus, once it is another than `previous`."""
    node = ui.focused(frame)
    return node if node is not None and node.path != previous.path else None


start = ui.wait_for(lambda: ui.focused(frame), "a control with the focus at start")
visited = [start]
while len(visited) < 100:
    ui.keys("Tab")
    previous = visited[-1]
    now = ui.wait_for(lambda: focus_moved_from(previous),
                      f"Tab to move the focus on from {previous.role} {previous.spoken_name()!r}")
    if now.path == start.path:
        break
    visited.append(now)
else:
    failures.append("Tab does not come back to where it started within 100 presses")

for node in visited:
    if not node.name.strip() and not node.labels():
        failures.append(f"Tab reaches an unnamed {where(node)}")
tabbed = [control_of(node, by_path).path for node in visited]
tabbed_inputs = [path for path in tabbed if path in by_path]
expected = [node.path for node in reading_order]
if tabbed_inputs != expected:
    failures.append(f"Tab reaches the form's inputs as {[by_path[path].spoken_name() for path in tabbed_inputs]}, "
                    f"in reading order they are {[node.spoken_name() for node in reading_order]}")

for failure in failures:
    print("FAIL:", failure)
print(f"the circuit's form: {len(inputs)} inputs, {len(visited)} stops of Tab, {len(failures)} problems")
sys.exit(1 if failures else 0)
