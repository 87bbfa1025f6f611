#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a check that must fail, and passes only when it exits non-zero
# saying TEXT: how a guard of the suite is shown to catch what it guards
# against, on a small fixture.
#   expect_failure.sh TEXT COMMAND...
text=$1
shift
out=$("$@" 2>&1)
rc=$?
case $out in *"$text"*) said=yes ;; *) said=no ;; esac
if [ "$rc" != 0 ] && [ "$said" = yes ]; then
    printf '%s\n  failed, as it should, saying "%s"\n' "$*" "$text"
    exit 0
fi
printf '%s\n  should fail saying "%s"; it exited %s and printed:\n%s\n' "$*" "$text" "$rc" "$out"
exit 1
