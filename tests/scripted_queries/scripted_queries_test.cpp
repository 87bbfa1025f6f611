// SPDX-License-Identifier: MIT
// The library's call sequence, observed through scripted identity queries.

#include <tarnvel/uid.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <vector>

#include "named_cases.hpp"
#include "scripted_identity.h"

namespace
{

// Each case loads a script of four IDs, calls TARNVEL_issetugid() and compares the answer, the
// identity queries made and errno with what the case expects. The loaded script is shared state,
// so check() loads its own before the call. One table feeds check() directly and the other feeds
// it in pairs; both are registered during static initialization.
constexpr uid_t max_uid = std::numeric_limits<uid_t>::max();
constexpr gid_t max_gid = std::numeric_limits<gid_t>::max();

// Unequal user IDs already settle the answer as 1, so the group IDs must not be asked for: {1000,
// 1001, 100, 101} ends after these two queries.
const std::vector<identity_query> user_queries_only{QUERY_GETUID, QUERY_GETEUID};
const std::vector<identity_query> all_queries{QUERY_GETUID, QUERY_GETEUID, QUERY_GETGID,
                                              QUERY_GETEGID};

struct ScriptedCase {
    const char* name;
    // In order: real user, effective user, real group, effective group.
    identity_script ids;
    int expected;
    const std::vector<identity_query>* queries;
};

// Values that differ only in high bits catch a comparison on a truncated or
// narrowed ID; the largest IDs catch sign trouble.
const ScriptedCase scripted_cases[] = {
    {"superuser", {0, 0, 0, 0}, 0, &all_queries},
    {"ordinary_user", {1000, 1000, 100, 100}, 0, &all_queries},
    {"largest_ids_equal", {max_uid, max_uid, max_gid, max_gid}, 0, &all_queries},
    {"effective_uid_differs", {1000, 1001, 100, 100}, 1, &user_queries_only},
    {"real_uid_0_effective_largest", {0, max_uid, 0, 0}, 1, &user_queries_only},
    {"real_uid_largest_effective_0", {max_uid, 0, 0, 0}, 1, &user_queries_only},
    {"uids_differ_in_bit_16", {0x10000, 0, 0, 0}, 1, &user_queries_only},
    {"uids_differ_in_bit_31", {0x80000000U, 0, 0, 0}, 1, &user_queries_only},
    {"both_pairs_differ", {1000, 1001, 100, 101}, 1, &user_queries_only},
    {"effective_gid_differs", {1000, 1000, 100, 101}, 1, &all_queries},
    {"real_gid_0_effective_largest", {0, 0, 0, max_gid}, 1, &all_queries},
    {"real_gid_largest_effective_0", {0, 0, max_gid, 0}, 1, &all_queries},
    {"gids_differ_in_bit_16", {0, 0, 0, 0x10000}, 1, &all_queries},
    {"gids_differ_in_bit_31", {0, 0, 0x80000000U, 0}, 1, &all_queries},
};

std::vector<identity_query> queries_made()
{
    std::vector<identity_query> made;
    for (size_t i = 0; i < identity_queries_made() && i < IDENTITY_LOG_CAPACITY; ++i) {
        made.push_back(identity_query_at(i));
    }
    return made;
}

void check(const ScriptedCase& c)
{
    identity_script_load(c.ids);
    // Set after the script is loaded, so that loading cannot disturb the value before the call.
    errno = 4242;

    const int answer = TARNVEL_issetugid();

    EXPECT_EQ(answer, c.expected);
    // Compared apart from the list, because queries_made() stops at the log's capacity and would
    // hide any queries beyond it.
    EXPECT_EQ(identity_queries_made(), c.queries->size());
    EXPECT_EQ(queries_made(), *c.queries);
    EXPECT_EQ(errno, 4242) << "the call must leave errno alone";
}

const bool registered =
    tarnvel_test::register_cases("scripted_queries", scripted_cases, check, __FILE__, __LINE__);

// Two calls in one process, the identities changed between them: the
// second answers from the new ones, with queries of its own.
struct SecondCallCase {
    const char* name;
    ScriptedCase first;
    ScriptedCase second;
};

const SecondCallCase second_call_cases[] = {
    {"second_call_after_ids_made_equal",
     {"", {1000, 1001, 100, 100}, 1, &user_queries_only},
     {"", {1000, 1000, 100, 100}, 0, &all_queries}},
    {"second_call_after_gid_changed",
     {"", {1000, 1000, 100, 100}, 0, &all_queries},
     {"", {1000, 1000, 100, 101}, 1, &all_queries}},
};

// In the first row the calls make 2 and then 4 queries, and the second check must count 4, not 6,
// so loading a script has to restart the log.
void check_second_call(const SecondCallCase& c)
{
    check(c.first);
    check(c.second);
}

const bool second_calls_registered = tarnvel_test::register_cases(
    "scripted_queries", second_call_cases, check_second_call, __FILE__, __LINE__);

} // namespace
