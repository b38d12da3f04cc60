# SPDX-License-Identifier: GPL-3.0-or-later
"""The fields and result boxes after the typical road, read over AT-SPI as
a screen reader reads them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "a11y"))
import accessible  # noqa: E402

EXPECTED = {
    "Сечение проводника": "1",
    "Длина провода, м": "10",
    "Напряжение, В": "220",
    "Ток, А": "10",
    "Сопротивление провода, ом": "0.446",
    "Падение U на проводе, В": "4.456",
    "Напряжение на нагрузке, В": "215.540",
}

window = accessible.program_window()


def texts():
    """The content of each field and result box; the caption labels of the
    same names have no content."""
    return {node.name: node.text.strip() for node in accessible.walk(window)
            if node.name in EXPECTED and node.text is not None}


try:
    accessible.wait_for(lambda: texts() == EXPECTED, "the typical road's results")
except SystemExit:
    print(f"read {texts()}, expected {EXPECTED}")
    raise
