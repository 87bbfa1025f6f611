# SPDX-License-Identifier: MIT
# Prints how many tests a build directory holds, as CTest lists them, so
# that a run can be held to having run them all.
#   cmake -DBUILD_DIR=<build directory> -P count_tests.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD_DIR}" --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed (${rc}) in ${BUILD_DIR}")
endif()
string(JSON count LENGTH "${listing}" tests)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${count}")
