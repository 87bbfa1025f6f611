#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command, such as the set-ID driver, with TMPDIR on a fresh tmpfs
# mounted with OPTIONS (nosuid, noexec, ...), in a mount namespace of its
# own whose mounts are private, or shared as on hosts whose / systemd
# makes shared (PROPAGATION).  The build tree is not touched, wherever it
# lies.  The driver then mounts a place of its own: that place must not
# reach the namespace it was started in (the driver checks its
# propagation itself), and nothing of it may be left in TMPDIR.  Where no
# mount namespace can be made here, it skips, saying so with REASON.
#   with_own_tmpdir.sh REASON OPTIONS private|shared COMMAND...
reason=$1 options=$2 propagation=$3
shift 3
# In /tmp, which every user reaches (a TMPDIR may lie below a home of
# mode 0700): the tmpfs mounted on it has options of its own.
place=$(mktemp -d /tmp/tarnvel-tmpdir.XXXXXX) || exit
trap 'rmdir "$place"' EXIT
setup='mount --make-r$1 / && mount -t tmpfs -o "$2,mode=1777,size=16m" tarnvel-tmpdir "$0"'
if ! unshare --mount sh -c "$setup" "$place" "$propagation" "$options" 2>/dev/null; then
    . "$(dirname "$0")/../support/mount_namespace_refused.sh"
    . "$(dirname "$0")/../support/skip.sh"
    tarnvel_skip "$reason (unshare --mount, mount --make-r$propagation, mount -t tmpfs): $(mount_namespace_refused)"
fi
unshare --mount sh -c "$setup"' || exit
    shift 2
    TMPDIR=$0 "$@" || exit
    left=$(ls -A "$0") || exit
    if [ -n "$left" ]; then
        echo "left behind in TMPDIR: $left"
        exit 1
    fi
    echo "nothing left behind in TMPDIR"' "$place" "$propagation" "$options" "$@"
