# SPDX-License-Identifier: GPL-3.0-or-later
# The time limits of the tests that run the program in a real window, in one
# place. ctest stops such a test after `timeout` seconds; its scripts
# (xsession.sh, accessible.py) give up some seconds earlier, so that a test
# that fails still reports what it saw, and wait at most
# WIRECALC_WINDOW_WAIT seconds for any one thing (a window manager on a
# loaded machine has needed most of a minute).
set(WIRECALC_WINDOW_WAIT 60)
set(WIRECALC_WINDOW_REPORT_SECONDS 20)

# Gives `tests...` the label xvfb, the ctest timeout and the same limits for
# their scripts; call it after any other ENVIRONMENT of those tests is set.
# Python writes no bytecode into the source tree, which the licence-line
# check reads while these run.
function(wirecalc_real_window_tests timeout)
  math(EXPR budget "${timeout} - ${WIRECALC_WINDOW_REPORT_SECONDS}")
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
    "XSESSION_WAIT=${WIRECALC_WINDOW_WAIT}" "XSESSION_BUDGET=${budget}"
    "XSESSION_ARTIFACTS=${CMAKE_BINARY_DIR}/Testing/real_window" "PYTHONDONTWRITEBYTECODE=1")
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS xvfb)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${timeout})
endfunction()
