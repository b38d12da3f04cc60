# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the tests of a Windows build under Wine, rerunning a failed test only
when Wine itself failed to start it.

Wine's loader now and then loses the connection to Wine's server before the
program starts ("wine client error:0: recvmsg: Connection reset by peer").
A failed test runs once more, and the log says so with the lines that show
it, only when that message is its whole failure: its output holds nothing
but the message (its program never started) and the test's own reports that
a Wine process of its own could not start ("Wine could not start NAME: "
and the message). A test that starts many Wine processes may fail for a
reason of its own while one child shows the message; any line of the
test's own beside the message, like any other failure, fails the run at
once, so that a fault of the program that shows now and then (a race, an
uninitialised read) is never passed by a second, lucky run.

Usage: run-tests.py BUILD_DIR JOBS
Writes the number of reruns to BUILD_DIR/Testing/wine-reruns.
"""
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

LOADER_MESSAGE = r"wine client error:\d+: \w+: Connection reset by peer"
LOADER_LINE = re.compile(rf"{LOADER_MESSAGE}\s*")
TEST_REPORTS_NO_START = re.compile(rf"Wine could not start \S+: {LOADER_MESSAGE}\s*")


def loader_failure_evidence(output):
    """The lines that show Wine's loader message to be the test's failure:
    all its lines, when each is the message or the test's report of it;
    none when the test printed anything else of its own."""
    lines = [line for line in output.splitlines() if line.strip()]
    if lines and all(LOADER_LINE.fullmatch(line) or TEST_REPORTS_NO_START.fullmatch(line) for line in lines):
        return lines
    return []


def run_ctest(build_dir, jobs, report, *selection):
    """Runs ctest; gives {test name: its output} of the tests that did not pass."""
    report.unlink(missing_ok=True)
    command = ["ctest", "--parallel", str(jobs), "--timeout", "900", "--output-on-failure",
               "--no-tests=error", "--output-junit", str(report), *selection]
    status = subprocess.run(command, cwd=build_dir).returncode
    if not report.is_file():
        raise SystemExit(f"run-tests: ctest ran no tests (status {status}): no report {report}")
    failed = {}
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        skipped = case.find("skipped")
        asked_to_skip = skipped is not None and skipped.get("message", "").startswith("SKIP_RETURN_CODE")
        if case.get("status") not in ("run", "disabled") and not asked_to_skip:
            failed[case.get("name")] = case.findtext("system-out") or ""
    if status != 0 and not failed:
        raise SystemExit(f"run-tests: ctest failed (status {status}) with no failed test in its report")
    return failed


def main():
    build_dir, jobs = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2])
    testing = build_dir / "Testing"
    testing.mkdir(parents=True, exist_ok=True)
    reruns_file = testing / "wine-reruns"
    reruns_file.write_text("0\n")

    failed = run_ctest(build_dir, jobs, testing / "first-run.xml")
    evidence = {name: loader_failure_evidence(output) for name, output in failed.items()}
    faults = sorted(name for name, lines in evidence.items() if not lines)
    if faults:
        print(f"run-tests: failed, not for a reason of Wine's: {' '.join(faults)}")
        return 1
    if not failed:
        return 0
    names = sorted(failed)
    for name in names:
        print(f"rerun: wine loader lost its server: {name}; its output:")
        for line in evidence[name]:
            print(f"rerun:   {line.strip()}")
    reruns_file.write_text(f"{len(names)}\n")
    pattern = "^(" + "|".join(re.escape(name) for name in names) + ")$"
    failed_again = run_ctest(build_dir, jobs, testing / "rerun.xml", "--tests-regex", pattern)
    if failed_again:
        print(f"run-tests: failed again on their rerun: {' '.join(sorted(failed_again))}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
