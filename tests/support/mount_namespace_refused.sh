# SPDX-License-Identifier: MIT
# Sourced by the scripts that make a mount namespace of their own:
# mount_namespace_refused prints why one may be refused here, and what
# would let the tests run.
mount_namespace_refused() {
    map=$(tr -s ' \t' '  ' </proc/self/uid_map 2>/dev/null)
    if [ "$(id -u)" != 0 ]; then
        echo "this is not root; run the suite as root to run it"
    elif [ "${map# }" != "0 0 4294967295" ]; then
        echo "this is the root of a user namespace, which may not remount what its parent mounted; run the suite as root outside user namespaces to run it"
    else
        echo "run the suite as root with CAP_SYS_ADMIN, outside a chroot, to run it"
    fi
}
