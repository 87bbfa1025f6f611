/* SPDX-License-Identifier: MIT */
/*
 * Prints what TARNVEL_issetugid() answers.  With the argument "drop" it then
 * sets all its user and group IDs to the real ones and prints the answer
 * again.  With "kernel-ids" it prints only the effective user and group
 * IDs that the kernel holds, which shows whether set-ID bits take effect
 * here at all.  Built with ANSWER_PRINTER_SHOWS_LIBRARY, it ends the line
 * with the real path of the file that the function was loaded from.  The set-ID
 * tests install copies of it with set-ID bits.
 */
/* setresuid, setresgid, dladdr */
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <tarnvel/uid.h>

#include "raw_id_syscalls.h"

#ifdef ANSWER_PRINTER_SHOWS_LIBRARY
#include <dlfcn.h>
#include <limits.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ANSWER_PRINTER_UNDER_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ANSWER_PRINTER_UNDER_ADDRESS_SANITIZER
#endif

#ifdef ANSWER_PRINTER_UNDER_ADDRESS_SANITIZER
/* The leak checker stops the world with ptrace, which a set-ID process
   may not do to itself; the program allocates nothing worth checking. */
const char* __asan_default_options(void);
const char* __asan_default_options(void) { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "kernel-ids") == 0) {
        printf("%ld %ld\n", syscall(RAW_GETEUID), syscall(RAW_GETEGID));
        return 0;
    }
    printf("%d", TARNVEL_issetugid());
    if (strcmp(mode, "drop") == 0) {
        const gid_t gid = getgid();
        const uid_t uid = getuid();
        if (setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) {
            perror("dropping to the real IDs");
            return 2;
        }
        printf(" %d", TARNVEL_issetugid());
    }
#ifdef ANSWER_PRINTER_SHOWS_LIBRARY
    Dl_info info;
    char library[PATH_MAX];
    if (dladdr((void*)&TARNVEL_issetugid, &info) == 0 || info.dli_fname == NULL ||
        realpath(info.dli_fname, library) == NULL) {
        fputs("cannot tell where TARNVEL_issetugid was loaded from\n", stderr);
        return 2;
    }
    printf(" from %s", library);
#endif
    printf("\n");
    return 0;
}
