# SPDX-License-Identifier: MIT
# Fails unless CTest's record of a run (its JUnit file) is of a run of
# every test of a build: it names each test that ctest
# --show-only=json-v1 lists for the build directory (and the
# configuration, for a multi-config build) once, and no other; CTest ran
# each (a test that skips runs; one disabled, or whose fixture failed,
# does not); and it was written after each file NOT_BEFORE names (the
# build's last configure).  ctest's exit status says only that what it
# ran passed or skipped, so this catches a filter anywhere: on ctest's
# line, in a test preset, in a workflow.  A failure names the tests at
# fault; a pass is followed by each test that skipped and why.
#   cmake -DBUILD_DIR=<build directory> -DJUNIT=<the run's JUnit file> [-DCONFIG=<configuration>]
#         [-DNOT_BEFORE=<file>...] -P run_check.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/runs.cmake)
tarnvel_read_run_record(run "${JUNIT}" NOT_BEFORE ${NOT_BEFORE})
if(run_ERROR)
    message(FATAL_ERROR "${run_ERROR}: run the tests with ctest --output-junit ${JUNIT}")
endif()

tarnvel_ctest_names(every "${BUILD_DIR}" "${BUILD_DIR}/CMakeFiles/tarnvel_listed_tests")
set(left_out "${every}")
set(unknown "${run_NAMES}")
list(REMOVE_ITEM left_out ${run_NAMES})
if(every)
    list(REMOVE_ITEM unknown ${every})
endif()
set(once "")
set(twice "")
foreach(name IN LISTS run_NAMES)
    if(name IN_LIST once)
        list(APPEND twice "${name}")
    endif()
    list(APPEND once "${name}")
endforeach()
list(LENGTH every every_count)
list(LENGTH run_NAMES recorded_count)
set(problems "")
macro(fault names what)
    list(LENGTH ${names} count)
    if(count GREATER 0)
        list(JOIN ${names} "\n  " joined)
        string(REPLACE "<count>" "${count}" said "${what}")
        string(APPEND problems "\n${said}:\n  ${joined}")
    endif()
endmacro()
fault(left_out "it left out <count> of the ${every_count} tests of the build")
fault(unknown "the build does not have <count> of the ${recorded_count} tests it records, so it is a record of another build")
fault(twice "it names <count> of its tests twice, as no record of one run does")
fault(run_NOT_RUN "CTest did not run <count> of them")
if(problems)
    message(FATAL_ERROR "the run recorded in ${JUNIT} is not a run of every test in ${BUILD_DIR}:${problems}")
endif()
list(LENGTH run_SKIPPED skipped_count)
message(STATUS "the run recorded in ${JUNIT} ran all ${every_count} tests in ${BUILD_DIR}; "
    "${skipped_count} of them skipped")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${run_SKIPS}")
