// SPDX-License-Identifier: MIT
// GoogleTest cases that skip in each way, and one that fails after printing
// both the skip marker and GoogleTest's own skip line.
#include <gtest/gtest.h>

#include <cstdio>

#include "named_cases.hpp"

TEST(gtest, passes) { SUCCEED(); }

TEST(gtest, skips) { TARNVEL_SKIP_IF("the reason; \\ and \"all\" of it"); }

TEST(gtest, skips_without_reason) { GTEST_SKIP(); }

TEST(gtest, fails_printing_the_marker)
{
    std::printf("%sbut then it fails\n[  SKIPPED ] in GoogleTest's words\n", TARNVEL_SKIP_MARKER);
    ADD_FAILURE() << "failed";
}
