/* SPDX-License-Identifier: MIT */
#include <stdio.h>

#include <tarnvel/uid.h>

/* Compiled as C, so the header must work without its C++ parts. */
int main(void)
{
    printf("TARNVEL_issetugid() = %d\n", TARNVEL_issetugid());
    return 0;
}
