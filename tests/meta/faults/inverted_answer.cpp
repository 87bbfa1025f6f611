// SPDX-License-Identifier: MIT
// Wrong on purpose: answers 0 where the process runs set-ID, 1 where not.
#include "tarnvel/uid.h"

#include <unistd.h>

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    const uid_t real_uid = getuid();
    const uid_t effective_uid = geteuid();
    if (real_uid != effective_uid) {
        return 0;
    }
    const gid_t real_gid = getgid();
    const gid_t effective_gid = getegid();
    return real_gid != effective_gid ? 0 : 1;
}
