// SPDX-License-Identifier: MIT
// Wrong on purpose: compares the user IDs alone, so a set-group-ID process
// answers 0.
#include "tarnvel/uid.h"

#include <unistd.h>

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    const uid_t real_uid = getuid();
    const uid_t effective_uid = geteuid();
    return real_uid != effective_uid ? 1 : 0;
}
