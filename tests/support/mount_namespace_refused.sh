# SPDX-License-Identifier: MIT
# Sourced by the scripts that make a mount namespace of their own:
# mount_namespace_refused prints why one may be refused here, and what
# would let the tests run.  In a chroot whose root is no mount point, no
# mount can be made private (mount --make-rprivate / fails), so none is
# made.
mount_namespace_refused() {
    map=$(tr -s ' \t' '  ' </proc/self/uid_map 2>/dev/null)
    if [ "$(id -u)" != 0 ]; then
        echo "this is not root; run the suite as root to run it"
    elif [ "${map# }" != "0 0 4294967295" ]; then
        echo "this is the root of a user namespace, which may not remount what its parent mounted; run the suite as root outside user namespaces to run it"
    elif ! awk '$5 == "/" { found = 1 } END { exit !found }' /proc/self/mountinfo 2>/dev/null; then
        echo "the root directory is not a mount point (a chroot?); bind-mount the root onto itself before entering it (mount --bind ROOT ROOT), or run the suite outside the chroot, to run it"
    else
        echo "run the suite as root with CAP_SYS_ADMIN to run it"
    fi
}
