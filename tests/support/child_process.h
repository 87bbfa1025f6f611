/* SPDX-License-Identifier: MIT */
/*
 * A child process for the tests: forked, given a pipe for what it reports,
 * and waited for.  Identity changes made in the child never reach the test.
 */
#ifndef TARNVEL_TESTS_CHILD_PROCESS_H
#define TARNVEL_TESTS_CHILD_PROCESS_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also a C header */

#ifdef __cplusplus
extern "C" {
#endif

/* Runs in the child: writes its report to output_fd and returns the
   child's exit status. */
/* NOLINTNEXTLINE(modernize-use-using): a C header */
typedef int (*child_body)(void* context, int output_fd);

/* Runs body in a forked child.  What the child wrote is stored in output,
   at most size - 1 bytes and NUL-terminated (the rest is read and dropped),
   and its wait status in *wait_status.  Returns 0, or -1 with errno set
   when the child could not be started. */
int child_run(child_body body, void* context, char* output, size_t size, int* wait_status);

/* Writes all of text to fd; 0 on success, -1 on failure. */
int child_write_all(int fd, const char* text, size_t length);

#ifdef __cplusplus
}
#endif

#endif
