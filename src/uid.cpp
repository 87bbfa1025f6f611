// SPDX-License-Identifier: MIT
#include "tarnvel/uid.h"

#include <unistd.h>

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    // Separate statements fix the order of the queries, which C++ leaves
    // unspecified for the two operands of a comparison.
    const uid_t real_uid = getuid();
    const uid_t effective_uid = geteuid();
    if (real_uid != effective_uid) {
        return 1;
    }
    const gid_t real_gid = getgid();
    const gid_t effective_gid = getegid();
    return real_gid != effective_gid ? 1 : 0;
}
