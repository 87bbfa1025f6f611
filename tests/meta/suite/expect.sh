#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a check, and passes only when it fails (or passes, as asked)
# saying TEXT: how a guard of the suite is shown to catch what it guards
# against, on a small fixture, or to keep a promise.  TEXT is matched as
# words, whatever line breaks and indents the check's output puts between
# them, as CMake does where it wraps a message.
#   expect.sh fails|passes TEXT COMMAND...
expected=$1 text=$2
shift 2
out=$("$@" 2>&1)
rc=$?
words() { printf '%s' "$1" | tr -s '[:space:]' ' '; }
case $(words "$out") in *"$(words "$text")"*) said=yes ;; *) said=no ;; esac
outcome=passes should=pass
[ "$expected" = passes ] || should=fail
[ "$rc" = 0 ] || outcome=fails
if [ "$outcome" = "$expected" ] && [ "$said" = yes ]; then
    printf '%s\n  %s, as it should, saying "%s"\n' "$*" "$outcome" "$text"
    exit 0
fi
printf '%s\n  should %s saying "%s"; it exited %s and printed:\n%s\n' "$*" "$should" "$text" "$rc" "$out"
exit 1
