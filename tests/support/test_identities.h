/* SPDX-License-Identifier: MIT */
/*
 * The identities that the tests give away files to and run programs as.
 * None needs to exist in the user database.
 */
#ifndef TARNVEL_TESTS_TEST_IDENTITIES_H
#define TARNVEL_TESTS_TEST_IDENTITIES_H

/* The owner of the set-ID programs under test. */
#define TEST_OWNER_UID 4242
#define TEST_OWNER_GID 4343
/* The unprivileged user who runs them. */
#define TEST_CALLER_UID 3001
#define TEST_CALLER_GID 3001

#endif
