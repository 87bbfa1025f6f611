# SPDX-License-Identifier: MIT
# The report of what skipped.  Each skipped test wrote its reason to a
# file named after it (test_skip.h, skip.sh) in the build's
# TARNVEL_SKIP_RECORDS, which every run clears first (-DMODE=clear, the
# setup of CTest's fixture tarnvel_skips).  -DMODE=report lists the tests
# of the last run that skipped, grouped by their reasons, or says that
# none did: the target tarnvel_skip_report, the last step of every
# workflow.  -DMODE=list prints the reasons, one a line, for CI and the
# autopkgtests.
#   cmake -DMODE=clear|report|list -DBUILD_DIR=<build directory> -P skip_report.cmake
# The report is the script's own output, nothing more: it writes to no
# other process, so it cannot fail a run wherever that run's output goes.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
get_filename_component(DIR "${BUILD_DIR}/${TARNVEL_SKIP_RECORDS}" ABSOLUTE)
if(MODE STREQUAL "clear")
    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${DIR}")
    return()
endif()

file(GLOB records LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
list(SORT records)
if(MODE STREQUAL "list")
    foreach(test IN LISTS records)
        file(READ "${DIR}/${test}" why)
        string(STRIP "${why}" why)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${why}")
    endforeach()
    return()
endif()
set(reasons "")
foreach(test IN LISTS records)
    file(READ "${DIR}/${test}" why)
    string(STRIP "${why}" why)
    string(MD5 key "${why}")
    if(NOT DEFINED tests_${key})
        list(APPEND reasons ${key})
        set(why_${key} "${why}")
        set(tests_${key} "")
    endif()
    string(APPEND tests_${key} "    ${test}\n")
endforeach()
list(LENGTH records count)
if(count EQUAL 0)
    set(report "Skipped in the last run: none.")
else()
    set(report "Skipped in the last run (${count}), and why:\n")
    foreach(key IN LISTS reasons)
        string(APPEND report "  ${why_${key}}:\n${tests_${key}}")
    endforeach()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${report}")
