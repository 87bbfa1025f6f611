/* SPDX-License-Identifier: MIT */
#include "test_skip.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Set by each test_skip call, even one that TARNVEL_NO_SKIPS=1 turns into a failure, and never
   cleared, so test_skip_called answers for the whole process. */
static int called;

int test_skip(const char* why)
{
    called = 1;
    const char* no_skips = getenv("TARNVEL_NO_SKIPS");
    if (no_skips != NULL && strcmp(no_skips, "1") == 0) {
        (void)printf("%s: %s\n", TARNVEL_NO_SKIPS_FAILURE, why);
        (void)fflush(stdout);
        return 1;
    }
    (void)printf("%s%s\n", TARNVEL_SKIP_MARKER, why);
    (void)fflush(stdout);
    return TARNVEL_SKIP_EXIT_CODE;
}

int test_skip_called(void) { return called; }
