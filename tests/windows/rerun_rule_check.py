# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows suite's rerun rule (scripts/windows/run-tests.py) on outputs
written here by hand: a failed test runs again only when Wine's loader
message is its failure, never when the test printed a failure of its own
beside it.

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
     f"locale ru_RU.UTF-8: checked\nWine could not start wirecalc-cli.exe: {LOADER}\n", True),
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
