// SPDX-License-Identifier: MIT
// Answers for real process identities, each set up in a forked child.

#include <tarnvel/uid.h>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "environment_probe.h"
#include "forked_child.hpp"
#include "identity_changes.hpp"
#include "named_cases.hpp"

namespace
{

using tarnvel_test::answer;
using tarnvel_test::run_in_child;
using tarnvel_test::set_gids;
using tarnvel_test::set_groups;
using tarnvel_test::set_uids;
using tarnvel_test::unchanged_gid;
using tarnvel_test::unchanged_uid;

// The kernel's own setresuid, which changes the calling thread only; the C
// library's wrapper applies a change to every thread.
long thread_setresuid(uid_t real, uid_t effective, uid_t saved)
{
#ifdef SYS_setresuid32
    return syscall(SYS_setresuid32, real, effective, saved); // 32-bit IDs on 32-bit x86
#else
    return syscall(SYS_setresuid, real, effective, saved);
#endif
}

// The largest ID that can be set: the all-ones value means "unchanged".
constexpr uid_t largest_settable_uid = static_cast<uid_t>(-2);

// Threads that call the function while identities change; defined below.
std::string flip_while_threads_call();

struct IdentityCase {
    const char* name;
    std::function<std::string()> body; // sets identities, returns the answers seen
    const char* expected;
    bool needs_user_namespace = false;
};

const IdentityCase identity_cases[] = {
    {"superuser",
     [] {
         set_groups({0});
         set_gids(0, 0, 0);
         set_uids(0, 0, 0);
         return answer();
     },
     "0"},
    {"ordinary_user",
     [] {
         set_groups({});
         set_gids(1000, 1000, 1000);
         set_uids(1000, 1000, 1000);
         return answer();
     },
     "0"},
    {"effective_uid_differs",
     [] {
         set_gids(1000, 1000, 1000);
         set_uids(1000, 1001, 1000);
         return answer();
     },
     "1"},
    {"effective_uid_root_real_uid_not",
     [] {
         set_uids(1000, 0, 0);
         return answer();
     },
     "1"},
    {"real_uid_root_effective_uid_largest",
     [] {
         set_uids(0, largest_settable_uid, 0);
         return answer();
     },
     "1"},
    {"effective_gid_differs",
     [] {
         set_gids(1000, 1001, 1000);
         set_uids(1000, 1000, 1000);
         return answer();
     },
     "1"},
    {"effective_gid_differs_as_superuser",
     [] {
         set_gids(0, 1001, 0);
         return answer();
     },
     "1"},
    {"both_pairs_differ",
     [] {
         set_gids(1000, 1001, 1000);
         set_uids(1000, 1001, 1000);
         return answer();
     },
     "1"},
    {"only_saved_ids_differ",
     [] {
         set_gids(1000, 1000, 2000);
         set_uids(1000, 1000, 0);
         return answer();
     },
     "0"},
    {"supplementary_groups_differ_from_real_group",
     [] {
         set_groups({1, 2, 3000});
         set_gids(1000, 1000, 1000);
         set_uids(1000, 1000, 1000);
         return answer();
     },
     "0"},
    // A process that started set-ID and then undid it answers from what it
    // holds now, in the same process: nothing is remembered between calls.
    {"effective_ids_set_back_to_real_ones",
     [] {
         set_gids(1000, 1001, 1001);
         set_uids(1000, 1001, 0);
         std::string seen = answer();
         set_uids(unchanged_uid, 1000, unchanged_uid);
         seen += " " + answer();
         set_gids(unchanged_gid, 1000, unchanged_gid);
         return seen + " " + answer();
     },
     "1 1 0"},
    {"real_ids_set_to_effective_ones",
     [] {
         set_groups({});
         set_gids(1000, 1001, 1001);
         set_uids(1000, 1001, 1001);
         std::string seen = answer();
         set_uids(1001, unchanged_uid, unchanged_uid); // allowed without privilege
         seen += " " + answer();
         set_gids(1001, unchanged_gid, unchanged_gid);
         return seen + " " + answer();
     },
     "1 1 0"},
    {"set_id_again_after_equal",
     [] {
         set_uids(0, 0, 0);
         std::string seen = answer();
         set_uids(unchanged_uid, 1000, unchanged_uid);
         seen += " " + answer();
         set_uids(unchanged_uid, 0, unchanged_uid);
         return seen + " " + answer();
     },
     "0 1 0"},
#if TARNVEL_TEST_USER_NAMESPACES
    // IDs that have no mapping in the caller's user namespace read as the
    // overflow ID, so real and effective IDs that differ outside it look
    // equal inside.
    {"user_namespace_maps_differing_ids_to_one",
     [] {
         set_uids(1000, 0, 0);
         std::string seen = answer();
         if (unshare(CLONE_NEWUSER) != 0)
             throw std::system_error(errno, std::generic_category(), "unshare(CLONE_NEWUSER)");
         return seen + " " + answer();
     },
     "1 0", true},
#endif
    {"thread_that_changes_only_its_own_effective_uid",
     [] {
         set_uids(0, 0, 0);
         std::string in_thread;
         std::thread changer([&in_thread] {
             in_thread = thread_setresuid(unchanged_uid, 1000, unchanged_uid) == 0
                             ? answer()
                             : std::string("setresuid: ") + std::strerror(errno);
         });
         changer.join();
         return in_thread + " " + answer();
     },
     "1 0"},
    {"threads_see_each_change", flip_while_threads_call,
     "odd answers: 0; while set-ID: 1 1 1 1 1 1 1 1; after restoring: 0 0 0 0 0 0 0 0"},
};

void check(const IdentityCase& c)
{
    TARNVEL_SKIP_IF(why_ids_cannot_change());
    if (c.needs_user_namespace) TARNVEL_SKIP_IF(why_no_user_namespace());
    EXPECT_EQ(run_in_child(c.body), c.expected);
}

const bool registered =
    tarnvel_test::register_cases("real_identities", identity_cases, check, __FILE__, __LINE__);

// Threads call the function while the main thread changes the effective
// user ID back and forth.  The C library applies the change to every thread
// before setresuid returns, so once it has returned every call must reflect
// it.  The threads yield between calls: each change has to reach all of
// them, and on a machine with fewer cores than threads busy ones would
// starve the thread that makes the changes.
constexpr int caller_threads = 8;
constexpr int flips = 2000;

enum class Phase { flipping, effective_uid_differs, restored };

struct Observations {
    std::atomic<Phase> phase{Phase::flipping};
    std::atomic<int> odd_answers{0};
    std::atomic<int> checked{0};
    std::vector<int> while_setid = std::vector<int>(caller_threads, -1);
    std::vector<int> after_restoring = std::vector<int>(caller_threads, -1);
};

void wait_for(const std::atomic<Phase>& phase, Phase wanted)
{
    while (phase.load() != wanted) std::this_thread::yield();
}

void call_repeatedly(Observations& seen, size_t slot)
{
    while (seen.phase.load() == Phase::flipping) {
        const int r = TARNVEL_issetugid();
        if (r != 0 && r != 1) ++seen.odd_answers;
        std::this_thread::yield();
    }
    wait_for(seen.phase, Phase::effective_uid_differs);
    seen.while_setid[slot] = TARNVEL_issetugid();
    ++seen.checked;
    wait_for(seen.phase, Phase::restored);
    seen.after_restoring[slot] = TARNVEL_issetugid();
}

std::string flip_while_threads_call()
{
    Observations seen;
    std::vector<std::thread> threads;
    threads.reserve(caller_threads);
    for (size_t slot = 0; slot < caller_threads; ++slot) {
        threads.emplace_back(call_repeatedly, std::ref(seen), slot);
    }
    for (int i = 0; i < flips; ++i) {
        set_uids(unchanged_uid, 1000, unchanged_uid);
        set_uids(unchanged_uid, 0, unchanged_uid);
    }
    set_uids(unchanged_uid, 1000, unchanged_uid);
    seen.phase = Phase::effective_uid_differs;
    while (seen.checked.load() != caller_threads) std::this_thread::yield();
    set_uids(unchanged_uid, 0, unchanged_uid);
    seen.phase = Phase::restored;
    for (auto& thread : threads) thread.join();

    std::string result = "odd answers: " + std::to_string(seen.odd_answers.load());
    result += "; while set-ID:";
    for (const int r : seen.while_setid) result += " " + std::to_string(r);
    result += "; after restoring:";
    for (const int r : seen.after_restoring) result += " " + std::to_string(r);
    return result;
}

} // namespace
