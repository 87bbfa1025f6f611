// SPDX-License-Identifier: MIT
// Wrong on purpose: asks once and keeps that answer, so a process that
// changes its IDs afterwards is answered from the IDs it had.
#include "tarnvel/uid.h"

#include <unistd.h>

namespace
{
int first_answer = -1;
}

int TARNVEL_issetugid(void) TARNVEL_NOEXCEPT
{
    if (first_answer < 0) {
        first_answer = getuid() != geteuid() || getgid() != getegid() ? 1 : 0;
    }
    return first_answer;
}
