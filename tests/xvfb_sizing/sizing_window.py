# SPDX-License-Identifier: GPL-3.0-or-later
"""The sizing program's window as a screen reader reads it over AT-SPI, and
real X keys sent to it, for the checks that sizing_check.sh runs: the
program's process id is in WIRECALC_PID, the CLI's path in WIRECALC_CLI.
Every wait is bounded as tests/real_window/accessible.py bounds its own."""
import csv
import io
import os
import subprocess
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "real_window"))
import accessible  # noqa: E402
import pyatspi  # noqa: E402

TITLE_END = "wirecalc-sizing"
# The controls a user operates; a screen reader needs a name for each.
OPERABLE = {"text", "combo box", "push button", "check box", "radio button", "spin button", "table",
            "page tab list", "page tab", "menu item", "toggle button"}


@dataclass
class Node:
    """One accessible object, read once, with its place in the tree (the
    indices from the program down), which names it for as long as the tree
    stands."""
    path: tuple
    role: str
    name: str
    description: str
    states: frozenset
    extents: tuple
    accessible: object

    @property
    def text(self):
        try:
            return self.accessible.queryText().getText(0, -1)
        except NotImplementedError:
            return None

    def labels(self):
        """The names of the labels that label this control, as a screen
        reader speaks them before its value."""
        names = []
        for relation in self.accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def spoken_name(self):
        """The label's name of a combo box (whose own name is its value on
        this platform), else the control's name."""
        labels = self.labels()
        return labels[0] if self.role == "combo box" and labels else self.name


def read(acc, path):
    base = accessible.read(acc)
    return Node(path, base.role, base.name, acc.description or "", base.states, base.extents, acc)


def walk(acc, path=()):
    """Every object shown under `acc`, itself first; what is not shown (a
    closed combo box's list, the tab not shown) is left out with its
    children."""
    node = read(acc, path)
    if "showing" not in node.states and path:
        return
    yield node
    for index, child in enumerate(acc):
        if child is not None:
            yield from walk(child, path + (index,))


def window():
    """The program, once it has registered with the accessibility bus and
    shows its main window: the root of its windows' trees, the main
    window's and those of its boxes and dialogs, so that the focus is found
    in whichever has it."""
    pid = int(os.environ["WIRECALC_PID"])
    for _ in accessible.tries():
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != pid:
                continue
            if any(frame is not None and (frame.name or "").endswith(TITLE_END) for frame in application):
                return application
    raise SystemExit(f"no accessible window whose title ends in {TITLE_END!r} for process {pid}")


def focused(root):
    """The control that has the keyboard focus: the deepest focused object
    that can take the focus. Others report focus beside it: the containers
    it stands for (a tab widget for its tab bar, a combo box for its text
    field), a scroll area's viewport for the scroll area, the current page
    tab, and a table's current cell while the table has no focus."""
    found = {node.path: node for node in walk(root)
             if {"focused", "focusable"} <= node.states and node.role != "page tab"}
    found = [node for node in found.values() if node.role != "table cell" or node.path[:-1] in found]
    return max(found, key=lambda node: len(node.path)) if found else None


def find_text(root, text):
    """The labels that say `text`."""
    return [node for node in walk(root) if node.role == "label" and node.name == text]


def describe_focus(root):
    """Where the focus is, for a message."""
    node = focused(root)
    return f"; the focus is on {node.role} {node.spoken_name()!r}" if node else "; nothing has the focus"


def tab_until(root, reached, what, most):
    """Presses Tab, each time once the focus has moved, until the control
    with the focus is `reached`, at most `most` times."""
    for _ in range(most):
        before = focused(root)
        if reached(before):
            return
        keys("Tab")
        wait_for(lambda: (focused(root) or before).path != before.path, "Tab to move the focus on",
                 lambda: describe_focus(root))
    if not reached(focused(root)):
        sys.exit(f"{most} times Tab do not reach {what}{describe_focus(root)}")


def wait_for(condition, what, report=lambda: ""):
    """Waits until `condition()` gives something true and returns it."""
    result = None
    for _ in accessible.tries():
        result = condition()
        if result:
            return result
    raise SystemExit(f"gave up waiting for {what}{report()}")


def keys(*names):
    """Real X key presses, as a user types them."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *names],
                   check=True, timeout=accessible.wait_seconds())


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "30", text],
                   check=True, timeout=accessible.wait_seconds())


def cli_batch(cells):
    """The CLI's batch output for one row of these cells, by column."""
    table = io.StringIO()
    csv.writer(table, lineterminator="\n").writerows([list(cells), list(cells.values())])
    done = subprocess.run([os.environ["WIRECALC_CLI"], "--batch"], input=table.getvalue(), capture_output=True,
                          text=True, timeout=accessible.wait_seconds())
    header, row = list(csv.reader(io.StringIO(done.stdout)))
    return dict(zip(header, row))


def section_name(cell):
    """The CLI's chosen_section cell ("4.000") as the section's name reads
    in mm²."""
    return cell.rstrip("0").rstrip(".") + " mm²"


def read_path(root, path):
    """The object at this place in the tree, read again."""
    acc = root
    for index in path:
        acc = acc.getChildAtIndex(index)
    return read(acc, path)


def field_text(root, name):
    """The text of the one text field of this name, else None."""
    found = [node for node in walk(root) if node.name == name and node.role == "text"]
    return found[0].text if len(found) == 1 else None


def type_into(root, mnemonic, name, text):
    """Alt+`mnemonic`, then `text` typed; waits until the field `name` reads
    it."""
    keys(f"alt+{mnemonic}")
    type_text(text)
    wait_for(lambda: field_text(root, name) == text, f"{name} to read {text!r} after Alt+{mnemonic.upper()}",
             lambda: f"{describe_focus(root)}; it reads {field_text(root, name)!r}")
