# SPDX-License-Identifier: MIT
# Fails unless a record of a run (CTest's JUnit file) is of a run of
# every test of this build: its tests, by name, are those that
# ctest --show-only=json-v1 lists for the build directory (and the
# configuration, for a multi-config build), and it was written after each
# file NOT_BEFORE names (the build's last configure: a record older than
# that is of an earlier run).  A failure names the tests the run left
# out, and those it records that the build does not have.  ctest's exit
# status says only that what it ran passed or skipped, so this catches a
# filter anywhere: on ctest's line, in a test preset, in a workflow.  With
# -DREPORT=ON a record that passes is then reported (skip_report.cmake).
#   cmake -DBUILD_DIR=<build directory> -DRECORD=<the run's JUnit file> [-DCONFIG=<configuration>]
#         [-DNOT_BEFORE=<file>...] [-DREPORT=ON] -P run_check.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/run_record.cmake)
tarnvel_read_run_record(run "${RECORD}" NOT_BEFORE ${NOT_BEFORE})
if(run_ERROR)
    message(FATAL_ERROR "${run_ERROR}: run the tests with ctest --output-junit ${RECORD}")
endif()

tarnvel_ctest_names(every "${BUILD_DIR}")
set(left_out "${every}")
set(unknown "${run_NAMES}")
if(run_NAMES)
    list(REMOVE_ITEM left_out ${run_NAMES})
endif()
if(every)
    list(REMOVE_ITEM unknown ${every})
endif()
list(LENGTH every every_count)
list(LENGTH run_NAMES ran_count)
set(problems "")
if(left_out)
    list(LENGTH left_out count)
    list(JOIN left_out "\n  " names)
    string(APPEND problems "\nit left out ${count} of the ${every_count} tests of the build:\n  ${names}")
endif()
if(unknown)
    list(LENGTH unknown count)
    list(JOIN unknown "\n  " names)
    string(APPEND problems "\nthe build does not have ${count} of the ${ran_count} tests it records, "
        "so it is a record of another build:\n  ${names}")
endif()
if(NOT problems AND NOT ran_count EQUAL every_count)
    string(APPEND problems "\nit records ${ran_count} tests, the build's ${every_count} among them: a run "
        "records each test once, so it is not one run's record")
endif()
if(problems)
    message(FATAL_ERROR "the run recorded in ${RECORD} is not a run of every test in ${BUILD_DIR}:${problems}")
endif()
message(STATUS "the run recorded in ${RECORD} ran all ${every_count} tests in ${BUILD_DIR}")
if(REPORT)
    tarnvel_skip_report_text(report run)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
endif()
