/* SPDX-License-Identifier: MIT */
#include <stdio.h>
#include <tarnvel/uid.h>

/* Printing the answer makes the program need the library's symbol when linked. */
int main(void)
{
    printf("answer %d\n", TARNVEL_issetugid());
    return 0;
}
