# SPDX-License-Identifier: MIT
# Sourced by the test scripts.  tarnvel_skip WHY skips as test_skip()
# does (test_skip.h): the line TARNVEL_SKIP_MARKER and WHY, and exit
# status TARNVEL_SKIP_EXIT_CODE; or, with TARNVEL_NO_SKIPS=1, a failure
# that says why (TARNVEL_NO_SKIPS_FAILURE, ": " and WHY, status 1).  Every
# test has these variables in its environment (skip_rule.cmake).
: "${TARNVEL_SKIP_MARKER?not set: run this as a test of the suite}"
: "${TARNVEL_SKIP_EXIT_CODE:?not set: run this as a test of the suite}"
tarnvel_skip() {
    if [ "${TARNVEL_NO_SKIPS:-}" = 1 ]; then
        printf '%s: %s\n' "${TARNVEL_NO_SKIPS_FAILURE:-TARNVEL_NO_SKIPS=1}" "$1"
        exit 1
    fi
    printf '%s%s\n' "$TARNVEL_SKIP_MARKER" "$1"
    exit "$TARNVEL_SKIP_EXIT_CODE"
}

# tarnvel_run_allowing_skips COMMAND...: runs COMMAND with skips
# allowed, whatever this run allows, and leaves what it printed in out,
# its exit status in rc and the reason it gave, if any, in why: the rest
# of its last line that starts with the marker, as the report of a run
# reads it (tests/run_check/record_as_json.xsl).  Not through env(1),
# which would take a first word with = in it for a variable.
tarnvel_run_allowing_skips() {
    out=$(unset TARNVEL_NO_SKIPS && "$@" 2>&1)
    rc=$?
    why=""
    while IFS= read -r tarnvel_line; do
        case $tarnvel_line in "$TARNVEL_SKIP_MARKER"*) why=${tarnvel_line#"$TARNVEL_SKIP_MARKER"} ;; esac
    done <<TARNVEL_OUTPUT
$out
TARNVEL_OUTPUT
}
