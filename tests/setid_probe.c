/* SPDX-License-Identifier: MIT */
/*
 * Prints what TARNVEL_issetugid() answers.  With the argument "drop" it then
 * sets all its user and group IDs to the real ones and prints the answer
 * again.  The set-ID tests install copies of it with set-ID bits.
 */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <tarnvel/uid.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROBE_UNDER_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define PROBE_UNDER_ADDRESS_SANITIZER
#endif

#ifdef PROBE_UNDER_ADDRESS_SANITIZER
/* The leak checker stops the world with ptrace, which a set-ID process
   may not do to itself; the probe allocates nothing worth checking. */
const char* __asan_default_options(void);
const char* __asan_default_options(void) { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv)
{
    printf("%d", TARNVEL_issetugid());
    if (argc > 1 && strcmp(argv[1], "drop") == 0) {
        const gid_t gid = getgid();
        const uid_t uid = getuid();
        if (setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) {
            perror("dropping to the real IDs");
            return 2;
        }
        printf(" %d", TARNVEL_issetugid());
    }
    printf("\n");
    return 0;
}
