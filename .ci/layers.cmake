# SPDX-License-Identifier: MIT
# Prints the layers (the part of a test's name before its first dot) of
# the tests that a build directory holds, one a line, as CTest lists them
# (--show-only=json-v1): under TARNVEL_NO_SKIPS=1 a passing run ran each.
#   cmake -DBUILD_DIR=<build directory> -P .ci/layers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../tests/run_check/runs.cmake)
tarnvel_ctest_names(tests "${BUILD_DIR}")
list(TRANSFORM tests REPLACE "\\..*" "")
list(REMOVE_DUPLICATES tests)
foreach(layer IN LISTS tests)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${layer}")
endforeach()
