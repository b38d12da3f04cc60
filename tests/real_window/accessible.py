# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading a running program's accessible tree over AT-SPI, as a screen
reader does. Used by the checks that with_program.sh runs: the program's
process id is in WIRECALC_PID, its window's X id in WIRECALC_WINDOW. Waits
are bounded as xsession.sh bounds its own: XSESSION_WAIT seconds for one
thing to happen, never past the test's XSESSION_DEADLINE."""
import os
import time
from dataclasses import dataclass
from pathlib import Path

import pyatspi

WINDOW_TITLE = (Path(__file__).resolve().parents[2] / "ui/window/window_title.txt").read_text("utf-8").strip("\n")


@dataclass
class Node:
    """One accessible object, read once."""
    accessible: object
    role: str
    name: str
    states: frozenset
    extents: tuple  # x, y, width, height on the screen; None without a component

    @property
    def text(self):
        """The object's text, as a screen reader speaks its content."""
        try:
            return self.accessible.queryText().getText(0, -1)
        except NotImplementedError:
            return None


def read(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        extents = None
    states = frozenset(pyatspi.stateToString(state) for state in accessible.getState().getStates())
    return Node(accessible, accessible.getRoleName(), accessible.name or "", states, extents)


def walk(accessible):
    """Every accessible object under `accessible`, itself first."""
    yield read(accessible)
    for child in accessible:
        if child is not None:
            yield from walk(child)


def wait_seconds():
    """How long one wait may take from now."""
    seconds = float(os.environ.get("XSESSION_WAIT", "60"))
    deadline = os.environ.get("XSESSION_DEADLINE")
    if deadline is not None:
        seconds = min(seconds, float(deadline) - time.time())
    return max(seconds, 1.0)


def tries():
    """Moments 0.1 s apart, for as long as one wait may take."""
    end = time.monotonic() + wait_seconds()
    while time.monotonic() < end:
        yield
        time.sleep(0.1)


def program_window():
    """The program's main window, once the program has registered with the
    accessibility bus."""
    pid = int(os.environ["WIRECALC_PID"])
    for _ in tries():
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != pid:
                continue
            for window in application:
                if window is not None and window.name == WINDOW_TITLE:
                    return window
    raise SystemExit(f"no accessible window titled {WINDOW_TITLE!r} for process {pid}")


def wait_for(condition, what):
    """Waits for `condition()` to hold: key events reach the program through
    the X server, after the sender has returned."""
    for _ in tries():
        if condition():
            return
    raise SystemExit(f"gave up waiting for {what}")


def find(window, name, role=None, with_text=None):
    """The one object of the window's tree with this name (and role, and
    with or without a text interface)."""
    found = [node for node in walk(window)
             if node.name == name and (role is None or node.role == role)
             and (with_text is None or (node.text is not None) == with_text)]
    if len(found) != 1:
        raise SystemExit(f"expected one accessible {role or 'object'} named {name!r}, found {len(found)}")
    return found[0]
