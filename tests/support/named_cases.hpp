// SPDX-License-Identifier: MIT
// A table of cases as GoogleTest tests named <layer>.<case>, the names that
// CTest shows and a failure reports, and the one way such a test skips.
#ifndef TARNVEL_TESTS_NAMED_CASES_HPP
#define TARNVEL_TESTS_NAMED_CASES_HPP

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "test_skip.h"

namespace tarnvel_test
{

class NamedCase : public testing::Test
{
  public:
    explicit NamedCase(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

  private:
    std::function<void()> body_;
};

// Registers one test per case, named layer.<case.name>, which runs
// check(case).  Call it while static objects are initialised.
template <typename Case, size_t N, typename Check>
bool register_cases(const char* layer, const Case (&cases)[N], Check check, const char* file,
                    int line)
{
    for (const Case& c : cases) {
        testing::RegisterTest(
            layer, c.name, nullptr, nullptr, file, line,
            [&c, check]() -> testing::Test* { return new NamedCase([&c, check] { check(c); }); });
    }
    return true;
}

} // namespace tarnvel_test

// Skips the test when why, the reason that an environment probe gave, is
// not null, through test_skip(), which prints the reason, or fails it
// under TARNVEL_NO_SKIPS=1.
#define TARNVEL_SKIP_IF(why)                                                                       \
    do {                                                                                           \
        const char* const tarnvel_why = (why);                                                     \
        if (tarnvel_why != nullptr) {                                                              \
            if (test_skip(tarnvel_why) != TARNVEL_SKIP_EXIT_CODE) FAIL() << tarnvel_why;           \
            GTEST_SKIP() << tarnvel_why;                                                           \
        }                                                                                          \
    } while (0)

#endif
