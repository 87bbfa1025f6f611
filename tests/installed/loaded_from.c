/* SPDX-License-Identifier: MIT */
/*
 * Prints what TARNVEL_issetugid() answers and which file the function was
 * loaded from, so that a check can see a set-ID program use the system's
 * copy of the shared library.
 */
#define _GNU_SOURCE /* dladdr */
#include <dlfcn.h>
#include <stdio.h>

#include <tarnvel/uid.h>

int main(void)
{
    Dl_info info;
    if (dladdr((void*)&TARNVEL_issetugid, &info) == 0 || info.dli_fname == NULL) {
        fputs("cannot tell where TARNVEL_issetugid was loaded from\n", stderr);
        return 1;
    }
    printf("answer %d from %s\n", TARNVEL_issetugid(), info.dli_fname);
    return 0;
}
