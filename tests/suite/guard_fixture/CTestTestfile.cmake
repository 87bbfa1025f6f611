# SPDX-License-Identifier: MIT
# A test directory with nothing to build, for showing that the suite's own
# checks fail where they should: one layer with a failing test, one whose
# tests all pass, as against a right library, and one that skips.
add_test(seen.fails "sh" "-c" "exit 1")
add_test(seen.passes "sh" "-c" "exit 0")
add_test(blind.passes "sh" "-c" "exit 0")
add_test(skipped.skips "sh" "-c" "echo 'skipped: a reason' && exit 77")
set_tests_properties(skipped.skips PROPERTIES SKIP_RETURN_CODE 77)
