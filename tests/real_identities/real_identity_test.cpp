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
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "environment_probe.h"
#include "forked_child.hpp"
#include "identity_changes.hpp"
#include "named_cases.hpp"
#include "raw_id_syscalls.h"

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
    return syscall(RAW_SETRESUID, real, effective, saved);
}

// The largest ID that can be set: the all-ones value means "unchanged".
constexpr uid_t largest_settable_uid = static_cast<uid_t>(-2);

// Threads that call the function while identities change; defined below.
std::string flip_while_threads_call();

// A step: set the supplementary groups, then the group IDs, then the user
// IDs, each where the row gives them, and ask.  A case is a row of steps,
// answered in turn in one child process.
struct GroupIds {
    gid_t real, effective, saved;
};
struct UserIds {
    uid_t real, effective, saved;
};
using Groups = std::vector<gid_t>;
constexpr std::nullopt_t keep = std::nullopt; // as the process has it, at first root's

struct Step {
    std::optional<Groups> groups;
    std::optional<GroupIds> gids;
    std::optional<UserIds> uids;
};

struct StepsCase {
    const char* name;
    std::vector<Step> steps;
    const char* expected; // the answers after each step, separated by spaces
};

constexpr uid_t same_uid = unchanged_uid;
constexpr gid_t same_gid = unchanged_gid;

const StepsCase steps_cases[] = {
    {"superuser", {{Groups{0}, GroupIds{0, 0, 0}, UserIds{0, 0, 0}}}, "0"},
    {"ordinary_user", {{Groups{}, GroupIds{1000, 1000, 1000}, UserIds{1000, 1000, 1000}}}, "0"},
    {"effective_uid_differs", {{keep, GroupIds{1000, 1000, 1000}, UserIds{1000, 1001, 1000}}}, "1"},
    {"effective_uid_root_real_uid_not", {{keep, keep, UserIds{1000, 0, 0}}}, "1"},
    {"real_uid_root_effective_uid_largest",
     {{keep, keep, UserIds{0, largest_settable_uid, 0}}},
     "1"},
    {"effective_gid_differs", {{keep, GroupIds{1000, 1001, 1000}, UserIds{1000, 1000, 1000}}}, "1"},
    {"effective_gid_differs_as_superuser", {{keep, GroupIds{0, 1001, 0}, keep}}, "1"},
    {"both_pairs_differ", {{keep, GroupIds{1000, 1001, 1000}, UserIds{1000, 1001, 1000}}}, "1"},
    {"only_saved_ids_differ", {{keep, GroupIds{1000, 1000, 2000}, UserIds{1000, 1000, 0}}}, "0"},
    {"supplementary_groups_differ_from_real_group",
     {{Groups{1, 2, 3000}, GroupIds{1000, 1000, 1000}, UserIds{1000, 1000, 1000}}},
     "0"},
    // A process that started set-ID and then undid it answers from what it
    // holds now, in the same process: nothing is remembered between calls.
    {"effective_ids_set_back_to_real_ones",
     {{keep, GroupIds{1000, 1001, 1001}, UserIds{1000, 1001, 0}},
      {keep, keep, UserIds{same_uid, 1000, same_uid}},
      {keep, GroupIds{same_gid, 1000, same_gid}, keep}},
     "1 1 0"},
    // Setting the real IDs to the effective ones needs no privilege.
    {"real_ids_set_to_effective_ones",
     {{Groups{}, GroupIds{1000, 1001, 1001}, UserIds{1000, 1001, 1001}},
      {keep, keep, UserIds{1001, same_uid, same_uid}},
      {keep, GroupIds{1001, same_gid, same_gid}, keep}},
     "1 1 0"},
    {"set_id_again_after_equal",
     {{keep, keep, UserIds{0, 0, 0}},
      {keep, keep, UserIds{same_uid, 1000, same_uid}},
      {keep, keep, UserIds{same_uid, 0, same_uid}}},
     "0 1 0"},
};

std::string set_and_answer_each(const StepsCase& c)
{
    std::string answers;
    for (const Step& step : c.steps) {
        if (step.groups) set_groups(*step.groups);
        if (step.gids) set_gids(step.gids->real, step.gids->effective, step.gids->saved);
        if (step.uids) set_uids(step.uids->real, step.uids->effective, step.uids->saved);
        answers += (answers.empty() ? "" : " ") + answer();
    }
    return answers;
}

void check_steps(const StepsCase& c)
{
    TARNVEL_SKIP_IF(why_ids_cannot_change());
    EXPECT_EQ(run_in_child([&c] { return set_and_answer_each(c); }), c.expected);
}

const bool steps_registered =
    tarnvel_test::register_cases("real_identities", steps_cases, check_steps, __FILE__, __LINE__);

// The cases that do more than set identities and ask.
struct IdentityCase {
    const char* name;
    std::function<std::string()> body; // sets identities, returns the answers seen
    const char* expected;
    bool needs_user_namespace = false;
};

const IdentityCase several_step_cases[] = {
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

const bool several_steps_registered =
    tarnvel_test::register_cases("real_identities", several_step_cases, check, __FILE__, __LINE__);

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
