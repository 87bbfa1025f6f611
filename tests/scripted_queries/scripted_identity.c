/* SPDX-License-Identifier: MIT */
#include "scripted_identity.h"

#include <unistd.h>

static struct identity_script current;
static enum identity_query query_log[IDENTITY_LOG_CAPACITY];
static size_t queries_made;

void identity_script_load(struct identity_script script)
{
    current = script;
    /* Resetting the count is enough to empty the log: old entries stay in the array until new
       queries overwrite them. */
    queries_made = 0;
}

size_t identity_queries_made(void) { return queries_made; }

enum identity_query identity_query_at(size_t i) { return query_log[i]; }

/* Counts past the capacity but stores only what fits: 20 queries leave the first 16 in the log and
   a count of 20, so extra calls still show. */
static void log_query(enum identity_query query)
{
    if (queries_made < IDENTITY_LOG_CAPACITY) {
        query_log[queries_made] = query;
    }
    ++queries_made;
}

uid_t getuid(void)
{
    log_query(QUERY_GETUID);
    return current.real_uid;
}

uid_t geteuid(void)
{
    log_query(QUERY_GETEUID);
    return current.effective_uid;
}

gid_t getgid(void)
{
    log_query(QUERY_GETGID);
    return current.real_gid;
}

gid_t getegid(void)
{
    log_query(QUERY_GETEGID);
    return current.effective_gid;
}
