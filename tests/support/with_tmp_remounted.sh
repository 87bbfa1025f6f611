#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command with /tmp and /dev/shm mounted with OPTIONS (nosuid,
# noexec, or nosuid,noexec), as Debian 13, Fedora and Arch mount them and
# hardened hosts do: each bound onto itself and the binding remounted, in
# a mount namespace of the command's own, so that nothing outside sees it
# and nothing in them is hidden (a build tree or a clone may be there).
# TMPDIR is unset, as on those systems.  CI's environments and the
# suite's tests use this one recipe.  Where no mount namespace can be
# made here it fails, or with --skip, as a test of the suite, it skips,
# giving REASON.
#   with_tmp_remounted.sh [--skip REASON] OPTIONS COMMAND...
skip=
if [ "$1" = --skip ]; then
    skip=1 reason=$2
    shift 2
fi
options=$1
shift
remount='for dir in /tmp /dev/shm; do
    [ -d "$dir" ] || continue
    mount --bind "$dir" "$dir" && mount -o "remount,bind,$0" "$dir" || exit; done'
if ! unshare --mount sh -c "$remount" "$options" 2>/dev/null; then
    if [ -n "$skip" ]; then
        . "$(dirname "$0")/mount_namespace_refused.sh"
        . "$(dirname "$0")/skip.sh"
        tarnvel_skip "$reason (unshare --mount, mount --bind): $(mount_namespace_refused)"
    fi
    echo "with_tmp_remounted.sh: cannot make a mount namespace with /tmp $options here" >&2
    exit 1
fi
exec unshare --mount sh -c "$remount"' && unset TMPDIR && exec "$@"' "$options" "$@"
