/* SPDX-License-Identifier: MIT */
/*
 * Scripted stand-ins for the four identity queries.  A test program that
 * links scripted_identity.c defines getuid, geteuid, getgid and getegid
 * itself, so the library's calls reach these instead of the system's: each
 * call is logged and answered from the current script.
 */
#ifndef TARNVEL_TESTS_SCRIPTED_IDENTITY_H
#define TARNVEL_TESTS_SCRIPTED_IDENTITY_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): also a C header */
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

enum identity_query { QUERY_GETUID, QUERY_GETEUID, QUERY_GETGID, QUERY_GETEGID };

struct identity_script {
    uid_t real_uid;
    uid_t effective_uid;
    gid_t real_gid;
    gid_t effective_gid;
};

/* Answers later queries from the script and empties the log. */
void identity_script_load(struct identity_script script);

/* How many queries were made since the last load. */
size_t identity_queries_made(void);

/* The i-th query since the last load, for i below the smaller of
   identity_queries_made() and IDENTITY_LOG_CAPACITY. */
enum identity_query identity_query_at(size_t i);

#define IDENTITY_LOG_CAPACITY 16

#ifdef __cplusplus
}
#endif

#endif
