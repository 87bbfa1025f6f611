#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test program where it cannot do its work, and checks that it
# skips, with the skip exit status and a reason holding REASON (its skip
# line, skip.sh's tarnvel_run_allowing_skips), rather than passing or failing:
# the skip paths that a run as root never takes.  The program runs with
# skips allowed, whatever this run allows.  A shell script, so
# that it can skip itself where the command's surroundings cannot be set
# up (no user or mount namespaces in a chroot or for an ordinary user, no
# fakeroot), and where the program skips for a reason holding one of the
# EARLIER ones, reasons of the environment that come before the path to
# check (no real root, no_new_privs, no mount namespace).
#   check_skip_path.sh REASON [EARLIER...] -- COMMAND...
reason=$1
shift
earlier=""
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    earlier="$earlier$1
"
    shift
done
[ "$#" -gt 0 ] && shift
. "$(dirname "$0")/../../support/skip.sh"

# The wrapper the command starts with (unshare with its options, fakeroot)
# must work here.
case ${1##*/} in
unshare)
    options="" wrapper=$1
    shift
    while [ "${1#-}" != "$1" ]; do options="$options $1" && shift; done
    # shellcheck disable=SC2086 # the options, one word each
    if ! "$wrapper" $options true 2>/dev/null; then
        tarnvel_skip "cannot run unshare$options here; run the suite as root outside a chroot, where namespaces are allowed, to run it"
    fi
    # shellcheck disable=SC2086
    set -- "$wrapper" $options "$@"
    ;;
fakeroot)
    if ! refused=$("$1" true 2>&1); then
        if [ -n "${FAKEROOTKEY:-}" ]; then
            tarnvel_skip \
                "the suite runs under fakeroot already, and fakeroot does not nest; run it without fakeroot to run this"
        fi
        tarnvel_skip "fakeroot does not work here: $refused"
    fi
    ;;
esac

tarnvel_run_allowing_skips "$@"
case $why in *"$reason"*) found=yes ;; *) found=no ;; esac
if [ "$rc" = "$TARNVEL_SKIP_EXIT_CODE" ] && [ "$found" = yes ]; then
    printf '%s\n  skipped, as it should:\n    %s\n' "$*" "$why"
    exit 0
fi
if [ "$rc" = "$TARNVEL_SKIP_EXIT_CODE" ]; then
    while IFS= read -r one; do
        [ -n "$one" ] || continue
        case $why in *"$one"*)
            printf '%s\n' "$*"
            tarnvel_skip "the program skips before the path to check, since $why"
            ;;
        esac
    done <<EARLIER
$(printf '%s' "$earlier")
EARLIER
fi
# Say what differed: the exit status, or the reason given with the right one.
if [ "$rc" != "$TARNVEL_SKIP_EXIT_CODE" ]; then
    differed="exit status $rc, where a skip exits with $TARNVEL_SKIP_EXIT_CODE"
elif [ -z "$why" ]; then
    differed="exit status $TARNVEL_SKIP_EXIT_CODE, but no reason given"
else
    differed="exit status $TARNVEL_SKIP_EXIT_CODE, but the reason does not hold \"$reason\""
fi
printf '%s\n  did not skip with its reason: %s; it printed:\n%s\n' "$*" "$differed" "$out"
exit 1
