#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test of the suite against a wrong library, which it must fail:
# a pass is blind to the fault.  A test that skips could not see the
# fault, so this skips, saying why (and fails under TARNVEL_NO_SKIPS=1, as
# every skip does): the test runs as where skips are allowed, whatever
# this run allows.
#   sees_fault.sh MARKER EXIT_CODE COMMAND...
marker=$1 exit_code=$2
shift 2
. "$(dirname "$0")/../support/skip.sh"
tarnvel_run_allowing_skips "$@"
if [ "$rc" = "$exit_code" ]; then
    tarnvel_skip "$marker" "$exit_code" "it skipped, so it could not see the fault: $why"
fi
if [ "$rc" != 0 ]; then
    printf '%s\n  failed against the wrong library, as it should\n' "$*"
    exit 0
fi
printf '%s\n  passed against the wrong library, blind to its fault; it printed:\n%s\n' "$*" "$out"
exit 1
