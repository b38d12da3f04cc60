# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until the named fields show the given texts, read over AT-SPI as a
screen reader reads them, and, with --focused NAME, until the field of that
name holds the keyboard focus.
Usage: expect_texts.py [--focused NAME] NAME=TEXT..."""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "real_window"))
import accessible  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--focused")
parser.add_argument("texts", nargs="+")
arguments = parser.parse_args()
expected = dict(pair.split("=", 1) for pair in arguments.texts)
window = accessible.program_window()


def fields():
    """The editable texts of the window, by name: the numeric fields."""
    return [node for node in accessible.walk(window)
            if node.name in expected or node.name == arguments.focused
            if node.role == "text" and node.text is not None]


def texts():
    return {node.name: node.text for node in fields() if node.name in expected}


def focused():
    return [node.name for node in fields() if "focused" in node.states]


def holds():
    return texts() == expected and (arguments.focused is None or focused() == [arguments.focused])


try:
    accessible.wait_for(holds, "the fields' texts")
except SystemExit:
    print(f"read {texts()}, expected {expected}; focused: {focused()}, expected {arguments.focused}")
    raise
