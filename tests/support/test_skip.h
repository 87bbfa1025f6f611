/* SPDX-License-Identifier: MIT */
/*
 * The one way a test program skips: one line, TARNVEL_SKIP_MARKER and why,
 * which CTest's record of the run keeps with the test's output and the
 * run's report reads, and the exit status TARNVEL_SKIP_EXIT_CODE, which
 * CTest counts as a skip.  With TARNVEL_NO_SKIPS=1 in the environment it
 * fails instead, saying why.  The marker, the status and the wording come
 * from tests/support/skip_rule.cmake.
 */
#ifndef TARNVEL_TESTS_TEST_SKIP_H
#define TARNVEL_TESTS_TEST_SKIP_H

#ifdef __cplusplus
extern "C" {
#endif

/* Skips, or fails under TARNVEL_NO_SKIPS=1; returns the status for main
   to exit with: TARNVEL_SKIP_EXIT_CODE, or 1. */
int test_skip(const char* why);

/* Whether test_skip was called: a GoogleTest case that skipped without it
   gave no reason. */
int test_skip_called(void);

#ifdef __cplusplus
}
#endif

#endif
