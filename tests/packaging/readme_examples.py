# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the examples of README.md and compares what they print.

An example is a fenced block whose info string is `console`. In it, a line
starting with "$ " is a command, lines starting with "> " continue it (as the
shell's second prompt does), and the lines up to the next command or the end
of the block are what the command prints, standard output and standard error
together. The commands run with bash in a scratch folder in which
build/release/cli/wirecalc-cli is the tool under test, so the README can show
the path a reader has after ./test.

A command must succeed (exit status 0) unless the next command of its block
is `echo $?`, which prints its exit status as a reader's shell would: that
status is then compared like any other output.

Usage: readme_examples.py README.md path/to/wirecalc-cli
"""
import difflib
import os
import pathlib
import subprocess
import sys
import tempfile


def examples(readme_text):
    """Yields (line number, command, expected output) for every example."""
    in_block = False
    command = None
    for number, line in enumerate(readme_text.splitlines(), start=1):
        if not in_block:
            in_block = line.strip() == "```console"
            continue
        if line.strip() == "```" or line.startswith("$ "):
            if command is not None:
                yield command
            command = None
            in_block = line.strip() != "```"
            if in_block:
                command = (number, line[2:], [])
            continue
        if command is None:
            raise SystemExit(f"README.md:{number}: output before any command in a console block")
        if line.startswith("> ") and not command[2]:
            command = (command[0], command[1] + "\n" + line[2:], command[2])
        else:
            command[2].append(line)


SHOW_STATUS = "echo $?"


def run(command, folder, previous_status):
    """Runs one command, `$?` being the previous command's status; gives its
    output lines and exit status."""
    environment = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
    environment["LANG"] = "C.UTF-8"
    result = subprocess.run(["bash", "-c", f"(exit {previous_status}); {command}"], cwd=folder,
                            env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.stdout.splitlines(), result.returncode


def main():
    readme, tool = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
    found = list(examples(readme.read_text(encoding="utf-8")))
    if not found:
        print(f"{readme}: no console examples found")
        return 1
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        place = pathlib.Path(folder, "build", "release", "cli")
        place.mkdir(parents=True)
        (place / "wirecalc-cli").symlink_to(tool)
        status = 0
        for index, (number, command, expected) in enumerate(found):
            actual, status = run(command, folder, status)
            status_shown = index + 1 < len(found) and found[index + 1][1] == SHOW_STATUS
            if actual == expected and (status == 0 or status_shown):
                continue
            failed += 1
            if actual != expected:
                print(f"{readme}:{number}: the output of `{command}` differs from the README:")
                sys.stdout.writelines(line + "\n" for line in difflib.unified_diff(
                    expected, actual, "README", "actual", lineterm=""))
            else:
                print(f"{readme}:{number}: `{command}` exits with status {status}, "
                      f"which the README does not show (`{SHOW_STATUS}`)")
    print(f"{len(found) - failed} of {len(found)} README examples print what the README shows")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
