/* SPDX-License-Identifier: MIT */
/* A test program that behaves as its argument says. */
#include <stdio.h>
#include <string.h>

#include "test_skip.h"

int main(int argc, char** argv)
{
    const char* behaviour = argc > 1 ? argv[1] : "";
    if (strcmp(behaviour, "passes") == 0) return 0;
    if (strcmp(behaviour, "skips") == 0) return test_skip("the reason; all of it");
    (void)printf("%sbut then it fails\n", TARNVEL_SKIP_MARKER);
    return 1;
}
