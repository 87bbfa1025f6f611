# SPDX-License-Identifier: MIT
# Fails unless CTest's record of a run (its JUnit file) is of a whole,
# passing run of a build: it names every test that ctest
# --show-only=json-v1 lists for the build directory (and the
# configuration, for a multi-config build); CTest ran each (a test that
# skips runs; one disabled, or whose fixture failed, does not) and none
# failed; and it was written after each file NOT_BEFORE names (the
# build's last configure).  So a filter anywhere (on ctest's line, in a
# test preset, in a workflow) fails it, and so does a failed test, even
# for a caller that does not look at ctest's exit status.  A failure
# names the tests at fault; a pass says so on standard error and lists
# on standard output each test that skipped and why, a line
# "<test>: <why>" each (nothing where none skipped).
#   cmake -DBUILD_DIR=<build directory> -DJUNIT=<the run's JUnit file> [-DCONFIG=<configuration>]
#         [-DNOT_BEFORE=<file>...] -P run_check.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/runs.cmake)
tarnvel_read_run_record(run "${JUNIT}" NOT_BEFORE ${NOT_BEFORE})
if(run_ERROR)
    message(FATAL_ERROR "${run_ERROR}")
endif()
tarnvel_ctest_names(left_out "${BUILD_DIR}")
list(LENGTH left_out every_count)
list(REMOVE_ITEM left_out ${run_NAMES})
set(problems "")
foreach(fault IN ITEMS "left_out=it left out <count> of the ${every_count} tests of the build"
        "run_NOT_RUN=CTest did not run <count> of them" "run_FAILED=<count> of them failed")
    string(REGEX MATCH "^([^=]+)=(.*)$" fault "${fault}")
    list(LENGTH ${CMAKE_MATCH_1} count)
    if(count GREATER 0)
        list(JOIN ${CMAKE_MATCH_1} "\n  " names)
        string(REPLACE "<count>" "${count}" said "${CMAKE_MATCH_2}")
        string(APPEND problems "\n${said}:\n  ${names}")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "the run recorded in ${JUNIT} is not a whole, passing run of the tests in ${BUILD_DIR}:${problems}")
endif()
list(LENGTH run_SKIPPED skipped_count)
message(NOTICE "the run recorded in ${JUNIT} ran all ${every_count} tests in ${BUILD_DIR}; "
    "${skipped_count} of them skipped")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${run_SKIPS}")
