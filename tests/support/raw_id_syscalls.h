/* SPDX-License-Identifier: MIT */
/*
 * The kernel's own identity system calls, for tests that must go past the
 * C library: to see what the kernel holds, or to change one thread alone.
 * On 32-bit x86 the plain names are the old calls with 16-bit IDs, and the
 * calls with 32-bit IDs carry the suffix 32.  Include <sys/syscall.h> first.
 */
#ifndef TARNVEL_TESTS_RAW_ID_SYSCALLS_H
#define TARNVEL_TESTS_RAW_ID_SYSCALLS_H

#ifdef SYS_setresuid32
#define RAW_SETGROUPS SYS_setgroups32
#define RAW_SETRESGID SYS_setresgid32
#define RAW_SETRESUID SYS_setresuid32
#define RAW_GETRESUID SYS_getresuid32
#define RAW_GETRESGID SYS_getresgid32
#define RAW_GETEUID SYS_geteuid32
#define RAW_GETEGID SYS_getegid32
#define RAW_FCHOWN SYS_fchown32
#else
#define RAW_SETGROUPS SYS_setgroups
#define RAW_SETRESGID SYS_setresgid
#define RAW_SETRESUID SYS_setresuid
#define RAW_GETRESUID SYS_getresuid
#define RAW_GETRESGID SYS_getresgid
#define RAW_GETEUID SYS_geteuid
#define RAW_GETEGID SYS_getegid
#define RAW_FCHOWN SYS_fchown
#endif

#endif
