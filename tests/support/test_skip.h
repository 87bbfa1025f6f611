/* SPDX-License-Identifier: MIT */
/*
 * The one way a test program skips: one line, TARNVEL_SKIP_MARKER and why,
 * and the exit status TARNVEL_SKIP_EXIT_CODE, which CTest counts as a skip.
 * Both come from tests/support/testing.cmake.
 */
#ifndef TARNVEL_TESTS_TEST_SKIP_H
#define TARNVEL_TESTS_TEST_SKIP_H

#ifdef __cplusplus
extern "C" {
#endif

/* Prints the skip line; returns the status for main to exit with. */
int test_skip(const char* why);

#ifdef __cplusplus
}
#endif

#endif
