# SPDX-License-Identifier: MIT
# Sourced by the test scripts.  tarnvel_skip WHY skips as test_skip()
# does (test_skip.h): the line TARNVEL_SKIP_MARKER and WHY, WHY written to
# the file TARNVEL_SKIP_RECORD names, and exit status
# TARNVEL_SKIP_EXIT_CODE; or, with TARNVEL_NO_SKIPS=1, a failure that says
# why (TARNVEL_NO_SKIPS_FAILURE, ": " and WHY, status 1).  Every test has
# these variables in its environment (testing.cmake).
: "${TARNVEL_SKIP_MARKER?not set: run this as a test of the suite}"
: "${TARNVEL_SKIP_EXIT_CODE:?not set: run this as a test of the suite}"
tarnvel_skip() {
    if [ "${TARNVEL_NO_SKIPS:-}" = 1 ]; then
        printf '%s: %s\n' "${TARNVEL_NO_SKIPS_FAILURE:-TARNVEL_NO_SKIPS=1}" "$1"
        exit 1
    fi
    printf '%s%s\n' "$TARNVEL_SKIP_MARKER" "$1"
    if [ -n "${TARNVEL_SKIP_RECORD:-}" ]; then
        printf '%s\n' "$1" >"$TARNVEL_SKIP_RECORD" || exit 1
    fi
    exit "$TARNVEL_SKIP_EXIT_CODE"
}

# tarnvel_run_allowing_skips COMMAND...: runs COMMAND where skips are
# allowed, whatever this run allows, with a skip record of its own, and
# leaves what it printed in out, its exit status in rc and the reason it
# recorded, if any, in why.  Not through env(1), which would take a first
# word with = in it for a variable.
tarnvel_run_allowing_skips() {
    tarnvel_record=$(mktemp) || exit 1
    out=$(unset TARNVEL_NO_SKIPS && TARNVEL_SKIP_RECORD=$tarnvel_record &&
        export TARNVEL_SKIP_RECORD && "$@" 2>&1)
    rc=$?
    why=$(cat "$tarnvel_record")
    rm -f "$tarnvel_record"
}
