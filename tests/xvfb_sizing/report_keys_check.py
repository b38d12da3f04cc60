# SPDX-License-Identifier: GPL-3.0-or-later
"""A circuit typed with real keys, its report saved as PDF with the
keyboard alone (Ctrl+P, the path typed into the file dialog, Enter), and
read back with pdftotext: the report holds the figures that the built
wirecalc-cli gives for the same inputs. Runs under sizing_check.sh."""
import os
import subprocess
import sys

import sizing_window as ui

CIRCUIT = {"length": "30", "voltage": "230", "current": "20", "installation": "E", "max_drop": "3"}
# The CLI's cells of the figures the report shows.
FIGURES = ("chosen_section", "resistance", "drop", "load_voltage", "drop_percent", "capacity", "capacity_use")

frame = ui.window()
ui.type_into(frame, "v", "Voltage (V)", CIRCUIT["voltage"])
ui.type_into(frame, "l", "Length (m)", CIRCUIT["length"])
ui.keys("Tab", "e")
ui.wait_for(lambda: ui.focused(frame).name == "E", "the installation method E chosen by its letter",
            lambda: ui.describe_focus(frame))
ui.type_into(frame, "u", "Load current (A)", CIRCUIT["current"])
ui.type_into(frame, "p", "Largest drop (%)", CIRCUIT["max_drop"])
cli = ui.cli_batch(CIRCUIT)
figures = [cli[name] for name in FIGURES]
if not all(figures):
    sys.exit(f"the CLI gives no figure for some of {FIGURES}: {cli}")

DIALOG = "Save the report"


def dialog_field():
    """The file dialog's name field, once it has the focus."""
    dialogs = [node for node in ui.walk(frame) if node.name == DIALOG and node.role in ("dialog", "frame")]
    node = ui.focused(frame)
    return dialogs and node and node.role == "text" and node.path[:1] == dialogs[0].path[:1]


ui.keys("ctrl+p")
ui.wait_for(dialog_field, f"Ctrl+P to open the dialog {DIALOG!r} with the focus in its name field",
            lambda: ui.describe_focus(frame))
report = os.path.join(os.environ["WIRECALC_SCRATCH"], "circuit-report.pdf")
ui.keys("ctrl+a")
ui.type_text(report)
ui.keys("Return")


def report_text():
    """The report's words, once it is there and whole enough to read."""
    if not os.path.exists(report):
        return None
    done = subprocess.run(["pdftotext", "-layout", report, "-"], capture_output=True, text=True,
                          timeout=ui.accessible.wait_seconds())
    return " ".join(done.stdout.split()) if done.returncode == 0 else None


def missing():
    text = report_text()
    return [figure for figure in figures if text is None or figure not in text]


ui.wait_for(lambda: not missing(), f"the report {report} to hold the figures {dict(zip(FIGURES, figures))}",
            lambda: f"; missing {missing()}{ui.describe_focus(frame)}")
print(f"report saved with the keyboard and read back: {', '.join(figures)} found")
