#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test of the suite against a wrong library, which it must fail:
# a pass is blind to the fault.  A test that skips could not see the
# fault, so this skips, saying why (and fails under TARNVEL_NO_SKIPS=1, as
# every skip does): the test runs with skips allowed, whatever this run
# allows.
#   sees_fault.sh COMMAND...
. "$(dirname "$0")/../../support/skip.sh"
tarnvel_run_allowing_skips "$@"
if [ "$rc" = "$TARNVEL_SKIP_EXIT_CODE" ]; then
    tarnvel_skip "it skipped, so it could not see the fault: $why"
fi
if [ "$rc" != 0 ]; then
    printf '%s\n  failed against the wrong library, as it should\n' "$*"
    exit 0
fi
printf '%s\n  passed against the wrong library, blind to its fault; it printed:\n%s\n' "$*" "$out"
exit 1
