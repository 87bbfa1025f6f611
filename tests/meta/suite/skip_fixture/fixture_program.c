/* SPDX-License-Identifier: MIT */
/* A test program that behaves as its argument says.  Where it skips, it
   first passes on another program's skip line, as a wrapper does: the
   reason is the last one. */
#include <stdio.h>
#include <string.h>

#include "test_skip.h"

int main(int argc, char** argv)
{
    const char* behaviour = argc > 1 ? argv[1] : "";
    if (strcmp(behaviour, "passes") == 0) return 0;
    if (strcmp(behaviour, "skips") == 0) {
        (void)printf("%snot this reason\n", TARNVEL_SKIP_MARKER);
        return test_skip("the reason; \\ and \"all\" of it");
    }
    (void)printf("%sbut then it fails\n", TARNVEL_SKIP_MARKER);
    return 1;
}
