# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows suite's rerun rule (scripts/windows/run-tests.py) on outputs
written here by hand: a failed test runs again only when its output is
nothing but Wine's loader message and the test's reports that a Wine
process could not start for it; never when the test printed anything of its
own beside them.

Usage: rerun_rule_check.py RUN_TESTS_PY
"""
import importlib.util
import sys

LOADER = "wine client error:0: recvmsg: Connection reset by peer"

# output of the failed test, whether it runs again
CASES = [
    ("the loader message alone", LOADER + "\n", True),
    ("the loader message, Windows line ends", LOADER + "\r\n\r\n", True),
    ("the message twice, nothing else", f"{LOADER}\n{LOADER}\n", True),
    ("the test reports its Wine process could not start",
     f"Wine could not start wirecalc-cli.exe: {LOADER}\n", True),
    ("two starts reported, Windows line ends and a blank line",
     f"Wine could not start wirecalc-cli.exe: {LOADER}\r\n\r\nWine could not start wirecalc-cli.exe: {LOADER}\r\n",
     True),
    ("the report beside the program's own loader message",
     f"{LOADER}\nWine could not start wirecalc-cli.exe: {LOADER}\n", True),
    ("the report beside a failure of the test's own, after it",
     f"Wine could not start wirecalc-cli.exe: {LOADER}\n"
     "locale de_DE.UTF-8: no line matching 'drop: *2,3333E5 V' in:\nresistance: 2.333,300 Ohm\n", False),
    ("the report beside a failure of the test's own, before it",
     "locale ru_RU.UTF-8: the program exited with status 3:\n"
     f"Wine could not start wirecalc-cli.exe: {LOADER}\n", False),
    ("the report beside a line of the test's own that is no failure",
     f"locale ru_RU.UTF-8: checked\nWine could not start wirecalc-cli.exe: {LOADER}\n", False),
    ("the report beside a time-out of the test's own",
     f"locale en_US.UTF-8: gave up after 120 s waiting for wirecalc-cli.exe to end\n"
     f"Wine could not start wirecalc-cli.exe: {LOADER}\n", False),
    ("nothing at all", "", False),
    ("a child's message beside a failure of the test's own",
     f"{LOADER}\nresults read: 4.456 215.540 0.000, not 4.456 215.540 0.446\n", False),
    ("a Qt Test failure after the message",
     f"{LOADER}\nFAIL!  : RegionalSettingsTest::settingChange() Compared values are not the same\n", False),
    ("the test reports another reason for no start",
     "Wine could not start wirecalc-cli.exe: wine: Unhandled page fault\n", False),
    ("another of Wine's client errors", "wine client error:0: write: Bad file descriptor\n", False),
]


def main():
    spec = importlib.util.spec_from_file_location("run_tests", sys.argv[1])
    run_tests = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(run_tests)
    failures = 0
    for name, output, reruns in CASES:
        evidence = run_tests.loader_failure_evidence(output)
        if bool(evidence) != reruns:
            failures += 1
            print(f"FAIL: {name}: {'reruns' if evidence else 'does not rerun'}, evidence {evidence!r}")
    print(f"{len(CASES) - failures} of {len(CASES)} outputs judged as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
