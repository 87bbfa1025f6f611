# SPDX-License-Identifier: MIT
# The report of what skipped, made by the two tests that every test of a
# build requires, as CTest's fixture tarnvel_skips: before them, the
# skip records of the last run are cleared (-DMODE=clear); after them, the
# tests that skipped are listed, grouped by their reasons, or the report
# says that none did (-DMODE=report).  Each skipped test wrote its reason
# to a file named after it (test_skip.h, skip.sh) in the build's
# TARNVEL_SKIP_RECORDS.  -DMODE=list prints the reasons, one a line, for
# CI and the autopkgtests.
#   cmake -DMODE=clear|report|list -DBUILD_DIR=<build directory> -P skip_report.cmake
# CTest shows no output of a test that passes, so the report also goes to
# the standard output of the ctest that runs it, the parent process,
# where that is a terminal or a pipe: written to a file, it would be
# overwritten by what ctest writes next.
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
    set(report "Skipped here: none.\n")
else()
    set(report "Skipped here (${count}), and why:\n")
    foreach(key IN LISTS reasons)
        string(APPEND report "  ${why_${key}}:\n${tests_${key}}")
    endforeach()
endif()
message("${report}")

file(READ "/proc/self/stat" stat)
if(stat MATCHES "\\) [A-Za-z] ([0-9]+) [^)]*$")
    set(ctest_output "/proc/${CMAKE_MATCH_1}/fd/1")
    file(READ_SYMLINK "${ctest_output}" target)
    if(target MATCHES "^(pipe:|/dev/pts/|/dev/tty)")
        file(APPEND "${ctest_output}" "${report}")
    endif()
endif()
