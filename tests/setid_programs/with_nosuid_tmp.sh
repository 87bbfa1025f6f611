#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command with /tmp nosuid, as Debian 13, Fedora and Arch mount it:
# /tmp is bound onto itself and the binding remounted nosuid, in a mount
# namespace of its own, so that nothing outside sees it and nothing in
# /tmp is hidden (the build tree may be there).  Where no mount namespace
# can be made here, it skips (exit status EXIT_CODE, a line starting with
# MARKER) and says so with REASON.
#   with_nosuid_tmp.sh MARKER EXIT_CODE REASON COMMAND...
marker=$1 exit_code=$2 reason=$3
shift 3
nosuid_tmp='mount --bind /tmp /tmp && mount -o remount,bind,nosuid /tmp'
if ! unshare --mount sh -c "$nosuid_tmp" 2>/dev/null; then
    printf '%s%s (unshare --mount, mount); run the suite as root outside a chroot to run it\n' \
        "$marker" "$reason"
    exit "$exit_code"
fi
exec unshare --mount sh -c "$nosuid_tmp"' && TMPDIR=/tmp exec "$@"' sh "$@"
