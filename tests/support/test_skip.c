/* SPDX-License-Identifier: MIT */
#include "test_skip.h"

#include <stdio.h>

int test_skip(const char* why)
{
    (void)printf("%s%s\n", TARNVEL_SKIP_MARKER, why);
    (void)fflush(stdout);
    return TARNVEL_SKIP_EXIT_CODE;
}
