#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs test programs where they cannot do their work, and checks that each
# skips, with exit status EXIT_CODE and a line that starts with MARKER and
# gives its reason, rather than passing or failing: the skip paths that a
# run as root never takes.  A shell script, so that it can skip itself
# where a command's surroundings cannot be set up (no user namespaces in a
# chroot, say).
#   check_skip_paths.sh MARKER EXIT_CODE COMMAND...
# Each COMMAND is one argument, its words separated by "|".
marker=$1 exit_code=$2
shift 2
failed=0 cannot=""

check() {
    out=$("$@" 2>&1)
    rc=$?
    line=$(printf '%s\n' "$out" | grep -m 1 "^$marker *[^ ]")
    if [ "$rc" = "$exit_code" ] && [ -n "$line" ]; then
        printf '%s\n    %s\n' "$*" "$line"
    else
        printf '%s\n    did not skip with a reason: exit status %s, expected %s; it printed:\n%s\n' \
            "$*" "$rc" "$exit_code" "$out"
        failed=1
    fi
}

for command in "$@"; do
    saved_ifs=$IFS
    IFS='|'
    set -f
    # shellcheck disable=SC2086 # split at the separators, on purpose
    set -- $command
    set +f
    IFS=$saved_ifs
    if [ "${1##*/}" = unshare ] && ! "$1" --user true 2>/dev/null; then
        cannot="${cannot:+$cannot; }cannot enter a user namespace here to check $*"
        continue
    fi
    check "$@"
done
[ "$failed" = 0 ] || exit 1
if [ -n "$cannot" ]; then
    printf '%s%s; run the suite where user namespaces are allowed, outside a chroot, to run it\n' \
        "$marker" "$cannot"
    exit "$exit_code"
fi
