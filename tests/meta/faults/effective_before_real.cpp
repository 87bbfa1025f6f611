// SPDX-License-Identifier: MIT
// Wrong on purpose: asks for each effective ID before the real one.  The
// answer is right; only the order of the queries is not.
#include "tarnvel/uid.h"

#include <unistd.h>

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    const uid_t effective_uid = geteuid();
    const uid_t real_uid = getuid();
    if (real_uid != effective_uid) {
        return 1;
    }
    const gid_t effective_gid = getegid();
    const gid_t real_gid = getgid();
    return real_gid != effective_gid ? 1 : 0;
}
