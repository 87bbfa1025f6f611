#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command without CAP_SYS_ADMIN, so that it cannot mount a place of
# its own: the skip paths of a nosuid or noexec /tmp.  Where this process
# holds the capability (root, or the root of a user namespace), it is
# dropped from the inheritable and bounding sets, which takes CAP_SETPCAP;
# without that it skips, giving REASON.  An ordinary user's process holds neither,
# and runs the command as it is: it cannot drop what it lacks.
#   without_sys_admin.sh REASON COMMAND...
reason=$1
shift
effective=$(awk '$1 == "CapEff:" { print $2 }' /proc/self/status)
holds() { [ $(((0x$effective >> $1) & 1)) = 1 ]; }
if ! holds 21; then # CAP_SYS_ADMIN
    exec "$@"
fi
if ! holds 8; then # CAP_SETPCAP
    . "$(dirname "$0")/../../support/skip.sh"
    tarnvel_skip "$reason; run the suite as root with all its capabilities to run it"
fi
exec setpriv --inh-caps=-sys_admin --bounding-set=-sys_admin "$@"
