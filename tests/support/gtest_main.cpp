// SPDX-License-Identifier: MIT
// The main of the GoogleTest programs.  GoogleTest ends a run whose tests
// skipped with status 0, like a run that passed; this main ends it with
// TARNVEL_SKIP_EXIT_CODE instead, so that CTest counts the skip by the exit
// status alone, as it does for every other test here.  A case skips
// through TARNVEL_SKIP_IF, which gives its reason: one that skipped
// without it fails.
#include <gtest/gtest.h>

#include <cstdio>

#include "test_skip.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed != 0) return failed;
    if (testing::UnitTest::GetInstance()->skipped_test_count() == 0) return 0;
    if (!test_skip_called()) {
        std::printf("a test skipped without giving its reason through TARNVEL_SKIP_IF\n");
        return 1;
    }
    return TARNVEL_SKIP_EXIT_CODE;
}
