#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the set-ID driver where its temporary directory is a nosuid file
# system below a shared mount, as on hosts whose / systemd makes shared.
# The driver then mounts a place of its own: that place must not reach the
# mount namespace it was started in (the driver checks its propagation
# itself), and nothing of it may be left behind.  It runs in a mount
# namespace of the test's own, with / made shared there and a fresh nosuid
# tmpfs as the temporary directory.  Where no mount namespace can be made
# here, it skips (exit status EXIT_CODE, a line starting with MARKER) and
# says so with REASON.
#   on_a_shared_mount.sh MARKER EXIT_CODE REASON DRIVER ARGUMENT...
marker=$1 exit_code=$2 reason=$3
shift 3
place=$(mktemp -d) || exit
trap 'rmdir "$place"' EXIT
setup='mount --make-rshared / && mount -t tmpfs -o nosuid,nodev,mode=1777,size=16m tarnvel-shared "$0"'
if ! unshare --mount sh -c "$setup" "$place" 2>/dev/null; then
    . "$(dirname "$0")/../support/mount_namespace_refused.sh"
    printf '%s%s (unshare --mount, mount --make-rshared, mount -t tmpfs): %s\n' "$marker" "$reason" \
        "$(mount_namespace_refused)"
    exit "$exit_code"
fi
unshare --mount sh -c "$setup"' || exit
    TMPDIR=$0 "$@" || exit
    left=$(ls -A "$0") || exit
    if [ -n "$left" ]; then
        echo "the driver left behind in its temporary directory: $left"
        exit 1
    fi
    echo "the driver left nothing behind"' "$place" "$@"
