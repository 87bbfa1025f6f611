// SPDX-License-Identifier: MIT
// Wrong on purpose: compares the group IDs alone, so a set-user-ID process
// answers 0.
#include "tarnvel/uid.h"

#include <unistd.h>

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    const gid_t real_gid = getgid();
    const gid_t effective_gid = getegid();
    return real_gid != effective_gid ? 1 : 0;
}
