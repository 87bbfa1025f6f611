#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a check that must fail, and passes only when it exits non-zero
# saying TEXT: how a guard of the suite is shown to catch what it guards
# against, on a small fixture.  TEXT is matched as words, whatever line
# breaks and indents the check's output puts between them, as CMake does
# where it wraps a message.
#   expect_failure.sh TEXT COMMAND...
text=$1
shift
out=$("$@" 2>&1)
rc=$?
words() { printf '%s' "$1" | tr -s '[:space:]' ' '; }
case $(words "$out") in *"$(words "$text")"*) said=yes ;; *) said=no ;; esac
if [ "$rc" != 0 ] && [ "$said" = yes ]; then
    printf '%s\n  failed, as it should, saying "%s"\n' "$*" "$text"
    exit 0
fi
printf '%s\n  should fail saying "%s"; it exited %s and printed:\n%s\n' "$*" "$text" "$rc" "$out"
exit 1
