# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessible tree over AT-SPI, as a screen
reader does, and checks the names, roles, states and extents of every
control; then presses "Вычислить" and checks a choice through their
accessible actions and reads the results back. Runs under with_program.sh,
in a locale whose decimal separator is "." (C.UTF-8)."""
import sys

import accessible

# Where the window's panels stand in its client area.
PANEL1, PANEL4, PANEL5 = (8, 8), (328, 80), (328, 168)

FIELD, RESULT, LABEL = "text", "label", "label"
BUTTON, RADIO, FRAME = "push button", "radio button", "panel"

# name, role, panel, left and top in the panel, width and height (None: the
# text decides), states the object must have.
CONTROLS = [
    ("Длина провода, м", FIELD, PANEL1, 16, 32, 121, 21, {"editable", "focusable"}),
    ("Напряжение, В", FIELD, PANEL1, 16, 72, 121, 21, {"editable", "focusable"}),
    ("Ток, А", FIELD, PANEL1, 16, 112, 121, 21, {"editable", "focusable"}),
    ("Сечение проводника", FIELD, PANEL1, 16, 152, 121, 21, {"editable", "focusable", "focused"}),
    ("Падение U на проводе, В", RESULT, PANEL1, 168, 32, 113, 25, {"read only"}),
    ("Напряжение на нагрузке, В", RESULT, PANEL1, 168, 80, 113, 25, {"read only"}),
    ("Сопротивление провода, ом", RESULT, PANEL1, 168, 136, 113, 25, {"read only"}),
    ("Вычислить", BUTTON, PANEL1, 192, 176, 73, 41, {"focusable"}),
    ("ввод сечения", FRAME, PANEL1, 16, 176, 129, 57, set()),
    ("диаметр, мм", RADIO, PANEL1, 24, 192, None, 17, {"focusable"}),
    ("площадь, кв. мм", RADIO, PANEL1, 24, 208, None, 17, {"focusable", "checked"}),
    ("Материал проводника", FRAME, PANEL4, 8, 8, 161, 57, set()),
    ("Медь", RADIO, PANEL4, 16, 24, None, 17, {"focusable", "checked"}),
    ("Аллюминий", RADIO, PANEL4, 16, 40, None, 17, {"focusable"}),
    ("Кол-во проводников", FRAME, PANEL5, 8, 8, 161, 57, set()),
    ("1 проводник", RADIO, PANEL5, 16, 24, None, 17, {"focusable"}),
    ("2 проводника", RADIO, PANEL5, 16, 40, None, 17, {"focusable", "checked"}),
]

# The captions, which stand over their boxes.
CAPTIONS = [
    ("Длина провода, м", PANEL1, 32, 16),
    ("Напряжение, В", PANEL1, 32, 56),
    ("Ток, А", PANEL1, 48, 96),
    ("Сечение проводника", PANEL1, 24, 136),
    ("Падение U на проводе, В", PANEL1, 168, 16),
    ("Напряжение на нагрузке, В", PANEL1, 160, 64),
    ("Сопротивление провода, ом", PANEL1, 160, 120),
]

# The panels that hold the controls, and the two banner lines, whose texts
# are the program's own: found by their place.
PANES = [(PANEL1, 313, 241), (PANEL4, 185, 81), (PANEL5, 185, 81)]
BANNERS = [(344, 8), (392, 40)]

OPERABLE = {FIELD, BUTTON, RADIO, "check box", "combo box", "spin button", "entry", "toggle button"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def nodes(window, name, role):
    """The objects with this name and role; a caption and its result box are
    both labels, but only the box has text content."""
    return [n for n in accessible.walk(window)
            if n.name == name and n.role == role and (role != RESULT or n.text is not None)]


def result_box(window, name):
    return accessible.find(window, name, RESULT, with_text=True)


def check_controls(window, origin):
    for name, role, panel, left, top, width, height, states in CONTROLS:
        found = nodes(window, name, role)
        check(len(found) == 1, f"{name!r}: expected one {role}, found {len(found)}")
        if len(found) != 1:
            continue
        node = found[0]
        x, y = origin[0] + panel[0] + left, origin[1] + panel[1] + top
        box = (x, y, width if width is not None else node.extents[2], height)
        if width is None:  # sized by its text, within its stored box of 113
            check(0 < node.extents[2] <= 113, f"{name!r}: width {node.extents[2]}")
        check(node.extents == box, f"{name!r}: extents {node.extents}, expected {box}")
        check(states <= node.states, f"{name!r}: states {sorted(node.states)} lack {sorted(states - node.states)}")
        if role == RESULT:
            check("focusable" not in node.states, f"{name!r}: a result box takes no focus")
            check(node.text == "", f"{name!r}: shows {node.text!r} before any calculation")


def check_captions(window, origin):
    labels = [n for n in accessible.walk(window) if n.role == LABEL and "read only" in n.states]
    for name, panel, left, top in CAPTIONS:
        at = (origin[0] + panel[0] + left, origin[1] + panel[1] + top)
        check(any(n.name == name and n.extents[:2] == at and n.text is None for n in labels),
              f"no caption {name!r} at {at}")


def check_panes_and_banners(window, origin):
    tree = list(accessible.walk(window))
    for (left, top), width, height in PANES:
        box = (origin[0] + left, origin[1] + top, width, height)
        panes = [n for n in tree if n.role == FRAME and n.extents == box and n.accessible.childCount > 0]
        check(len(panes) == 1, f"expected one panel holding controls at {box}, found {len(panes)}")
    for left, top in BANNERS:
        at = (origin[0] + left, origin[1] + top)
        check(any(n.role == LABEL and n.extents[:2] == at and n.name.strip() for n in tree),
              f"no banner line at {at}")


def check_everything_operable_is_named(window):
    for node in accessible.walk(window):
        if "showing" in node.states and (node.role in OPERABLE or "focusable" in node.states):
            check(node.name.strip(), f"an unnamed {node.role} at {node.extents}")
    focused = [n.name for n in accessible.walk(window) if "focused" in n.states and n.role != "frame"]
    check(focused == ["Сечение проводника"], f"focused at start: {focused}")


def do_action(window, name, role, action):
    node = accessible.find(window, name, role).accessible.queryAction()
    names = [node.getName(i) for i in range(node.nActions)]
    if action not in names:
        raise SystemExit(f"{name!r} offers the actions {names}, not {action!r}")
    node.doAction(names.index(action))


def check_actions(window):
    resistance = result_box(window, "Сопротивление провода, ом")
    drop = result_box(window, "Падение U на проводе, В")
    load = result_box(window, "Напряжение на нагрузке, В")

    do_action(window, "Вычислить", BUTTON, "Press")
    accessible.wait_for(lambda: resistance.text, "the results after Press")
    check((resistance.text, drop.text, load.text) == ("35.000", "0.350", "11.650"),
          f"results {resistance.text!r}, {drop.text!r}, {load.text!r} after Press")

    do_action(window, "Аллюминий", RADIO, "Toggle")
    aluminium = accessible.find(window, "Аллюминий", RADIO)
    accessible.wait_for(lambda: "checked" in accessible.read(aluminium.accessible).states, "Аллюминий checked")
    check("checked" not in accessible.find(window, "Медь", RADIO).states, "Медь stays checked beside Аллюминий")
    do_action(window, "Вычислить", BUTTON, "Press")
    accessible.wait_for(lambda: resistance.text != "35.000", "the results after choosing aluminium")
    check(resistance.text == "52.000", f"aluminium resistance {resistance.text!r}")


def main():
    window = accessible.program_window()
    origin = accessible.read(window).extents[:2]
    check_controls(window, origin)
    check_captions(window, origin)
    check_panes_and_banners(window, origin)
    check_everything_operable_is_named(window)
    check_actions(window)
    for failure in failures:
        print("FAIL:", failure)
    print(f"accessible tree: {len(CONTROLS)} controls, {len(CAPTIONS)} captions, {len(PANES)} panels and "
          f"{len(BANNERS)} banner lines checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
