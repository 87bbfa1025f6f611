# SPDX-License-Identifier: MIT
# The report of what skipped in a run, from CTest's record of it
# (run_record.cmake).  -DMODE=report, the default, lists the tests that
# skipped, grouped by their reasons, or says that none did; where there
# is no record of a run since each file NOT_BEFORE names (the build's
# last configure), or it holds no test, it says how to get one.  It never fails: it only reads
# files and echoes text, so it cannot fail a run wherever that run's
# output goes.  -DMODE=list prints each skipped test and its reason, one a
# line (<test>: <why>), for CI and the autopkgtests, and fails where the
# record cannot be read.
#   cmake -DRECORD=<the run's JUnit file> [-DMODE=report|list] [-DBUILD_DIR=<build directory>]
#         [-DNOT_BEFORE=<file>...] -P skip_report.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_record.cmake)
tarnvel_read_run_record(run "${RECORD}" NOT_BEFORE ${NOT_BEFORE})
if(MODE STREQUAL "list")
    if(run_ERROR)
        message(FATAL_ERROR "${run_ERROR}")
    endif()
    list(LENGTH run_SKIPPED count)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            list(GET run_SKIPPED ${index} test)
            execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${test}: ${run_WHY_${index}}")
        endforeach()
    endif()
    return()
endif()

if(run_ERROR)
    set(command "ctest --output-junit \"${RECORD}\"")
    if(BUILD_DIR)
        set(command "ctest --test-dir \"${BUILD_DIR}\" --output-junit \"${RECORD}\"")
    endif()
    string(CONCAT report "What skipped is not known: ${run_ERROR}.  CTest keeps its record of a run "
        "where ctest is given --output-junit, as the test presets do (ctest --preset <name>):\n  ${command}")
else()
    tarnvel_skip_report_text(report run)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
