// SPDX-License-Identifier: MIT
// The main of the GoogleTest programs.  GoogleTest ends a run whose tests
// skipped with status 0, like a run that passed; this main ends it with
// TARNVEL_SKIP_EXIT_CODE instead, so that CTest counts the skip by the exit
// status alone, as it does for every other test here.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed != 0) return failed;
    return testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? TARNVEL_SKIP_EXIT_CODE : 0;
}
