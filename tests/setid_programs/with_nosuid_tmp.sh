#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command with /tmp a nosuid tmpfs, as Debian 13, Fedora and Arch
# mount it, in a mount namespace of its own, so that nothing outside sees
# the mount.  Where no mount namespace can be made here, it skips (exit
# status EXIT_CODE, a line starting with MARKER) and says why.
#   with_nosuid_tmp.sh MARKER EXIT_CODE COMMAND...
marker=$1 exit_code=$2
shift 2
if ! unshare --mount sh -c 'mount -t tmpfs -o nosuid tarnvel-nosuid /tmp' 2>/dev/null; then
    printf '%scannot make a mount namespace with a tmpfs on /tmp here (unshare --mount, mount); run the suite as root outside a chroot to run it\n' \
        "$marker"
    exit "$exit_code"
fi
exec unshare --mount sh -c 'mount -t tmpfs -o nosuid tarnvel-nosuid /tmp && TMPDIR=/tmp exec "$@"' sh "$@"
