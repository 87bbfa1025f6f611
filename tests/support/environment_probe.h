/* SPDX-License-Identifier: MIT */
/*
 * What the kernel really lets this process do, asked of the kernel itself.
 * Being root is not enough to know: fakeroot answers geteuid() with 0 and
 * fakes the ID changes that follow, and root of a user namespace holds its
 * capabilities only over the IDs mapped into it.  So each probe tries the
 * real operation, through the raw system call, in a child process.
 *
 * Each returns NULL when the operation works here, and otherwise why not,
 * as a sentence for a skip message ("cannot change process IDs here:
 * setgroups: Operation not permitted").  The text is in a static buffer
 * that the next probe overwrites.  The probes never call the library: they
 * test the environment, not the answer under test.
 */
#ifndef TARNVEL_TESTS_ENVIRONMENT_PROBE_H
#define TARNVEL_TESTS_ENVIRONMENT_PROBE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Can this process set all its user and group IDs to another user's, and
   do the C library's identity queries then answer what the kernel holds? */
const char* why_ids_cannot_change(void);

/* Can a file in dir be given to another owner and keep set-ID bits? */
const char* why_files_cannot_be_given_away(const char* dir);

/* Can this process enter a new user namespace? */
const char* why_no_user_namespace(void);

#ifdef __cplusplus
}
#endif

#endif
