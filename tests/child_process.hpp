// SPDX-License-Identifier: MIT
// Running test bodies in a forked child, so that identity changes never
// reach the test process itself.
#ifndef TARNVEL_TESTS_CHILD_PROCESS_HPP
#define TARNVEL_TESTS_CHILD_PROCESS_HPP

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace tarnvel_test
{

// Runs body in a forked child and returns the string it returned.  A body
// that throws, or a child that dies, yields a message that starts with
// "child failed:", which no expected answer matches.
std::string run_in_child(const std::function<std::string()>& body);

// Reads fd until every writer has closed it, then closes it.
std::string read_to_end(int fd);

// Waits for the child pid to end and returns its wait status.
int wait_status(pid_t pid);

// Identity changes for child bodies; each throws std::system_error on failure.
// An ID of -1 leaves that ID unchanged.
void set_groups(std::initializer_list<gid_t> groups);
void set_gids(gid_t real, gid_t effective, gid_t saved);
void set_uids(uid_t real, uid_t effective, uid_t saved);

// TARNVEL_issetugid() as text: "0", "1", or the odd value it returned.
std::string answer();

// Empty when the tests that change identities can run; otherwise why not.
std::string why_identity_tests_cannot_run();

constexpr uid_t unchanged_uid = static_cast<uid_t>(-1);
constexpr gid_t unchanged_gid = static_cast<gid_t>(-1);

} // namespace tarnvel_test

// Identity changes need root; anyone else skips, and says so.
#define TARNVEL_SKIP_UNLESS_ROOT()                                                                 \
    do {                                                                                           \
        const std::string tarnvel_why = tarnvel_test::why_identity_tests_cannot_run();             \
        if (!tarnvel_why.empty()) GTEST_SKIP() << tarnvel_why;                                     \
    } while (0)

#endif
