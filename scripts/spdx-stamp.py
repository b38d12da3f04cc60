#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the
top of every source and script file of the repository that has none, as a
comment in the file's own syntax: after a "#!" line, an XML declaration or
an XPM-like magic line that must stay first.

  scripts/spdx-stamp.py           stamp the files that lack the line
  scripts/spdx-stamp.py --check   only list them; exit status 1 if any

A file that already names a licence (the metainfo is CC0-1.0) keeps it.
Files are those that git tracks, or would track, under the repository root.
"""
import fnmatch
import os
import subprocess
import sys

LICENSE = "GPL-3.0-or-later"
MARK = "SPDX-License-Identifier:"
# A licence line further down than this is not at the top.
TOP_LINES = 3

# Files that cannot hold a comment, or whose format gives no place for one.
SKIPPED = {
    "*.png": "binary image",
    "*.xpm": "the icon's reader takes the XPM text exactly as image tools write it",
    "fuzz/seeds/*": "fuzzer inputs: every byte is data",
    "*.md": "documentation, not source",
    "LICENSE": "the licence text itself",
    "changelog": "Debian changelog format has no comments",
    "packaging/copyright.in": "Debian copyright format has no comments; it names the licences",
    ".gitignore": "repository settings, not source",
    "*.supp": "tool settings, not source",
    "ui/window/window_title.txt": "one line of data: the build and the tests read the whole file as the title",
    "sizing/data/*.csv": "the standard's tables, copied byte for byte; CSV has no comments (sizing/data/README.md)",
    "docs/examples/*.csv": "a schedule as users keep one: a comment line would be a row to the batch and the window",
}

# Comment syntax by file name; a file with a "#!" line takes "#".
COMMENTS = [
    (("*.cpp", "*.h"), "// {}"),
    (("CMakeLists.txt", "*.cmake", "*.sh", "*.py", "*.bash", "*.desktop.in", ".clang-format", ".clang-tidy"), "# {}"),
    (("*.xml", "*.xml.in", "*.svg"), "<!-- {} -->"),
    (("*.ts",), "<!-- {} -->"),  # Qt Linguist's XML
    (("*.[1-8]", "*.[1-8].in"), '.\\" {}'),
]


def matches(path, patterns):
    return any(fnmatch.fnmatch(path, p) or fnmatch.fnmatch(os.path.basename(path), p) for p in patterns)


def comment_style(path, first_line):
    for patterns, style in COMMENTS:
        if matches(path, patterns):
            return style
    if first_line.startswith("#!"):
        return "# {}"
    return None


def repository_files(root):
    listing = subprocess.run(
        ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        check=True, capture_output=True, text=True,
    ).stdout
    return sorted(path for path in listing.split("\0") if path and os.path.isfile(os.path.join(root, path)))


def stamped(lines, style):
    """The lines with the licence comment after any line that must stay first."""
    keep = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    return lines[:keep] + [style.format(MARK + " " + LICENSE) + "\n"] + lines[keep:]


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] not in ([], ["--check"]):
        sys.exit(__doc__)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    lacking, unknown = [], []
    for path in repository_files(root):
        if matches(path, SKIPPED):
            continue
        full = os.path.join(root, path)
        with open(full, encoding="utf-8", newline="") as file:
            lines = file.readlines()
        if any(MARK in line for line in lines[:TOP_LINES]):
            continue
        style = comment_style(path, lines[0] if lines else "")
        if style is None:
            unknown.append(path)
            continue
        lacking.append(path)
        if not check:
            with open(full, "w", encoding="utf-8", newline="") as file:
                file.writelines(stamped(lines, style))
    for path in unknown:
        print(f"{path}: no known comment syntax; add it to {os.path.basename(__file__)}")
    for path in lacking:
        print(f"{path}: {'no licence line' if check else 'stamped'}")
    if unknown or (check and lacking):
        sys.exit(1)


if __name__ == "__main__":
    main()
