# SPDX-License-Identifier: MIT
# Lists the tests of the run that just ended that skipped, each with its
# reason, so that the reasons appear in CTest's default output.  With
# TARNVEL_NO_SKIPS=1 in the environment, any skip fails the run.
#   cmake -DLOG_DIR=<build>/Testing/Temporary -DMARKER=skipped: -P skip_report.cmake
# CTest writes the run's log to LastTest.log.tmp and renames it when the
# run is over, after this report.

set(log "${LOG_DIR}/LastTest.log.tmp")
if(NOT EXISTS "${log}")
    set(log "${LOG_DIR}/LastTest.log")
endif()
if(NOT EXISTS "${log}")
    return()
endif()

file(STRINGS "${log}" lines)
set(test "")
set(skips "")
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+/[0-9]+ Test: (.+)$")
        set(test "${CMAKE_MATCH_1}")
        set(reported OFF)
    elseif(NOT reported AND line MATCHES "^${MARKER}")
        string(LENGTH "${MARKER}" marker_length)
        string(SUBSTRING "${line}" ${marker_length} -1 why)
        string(STRIP "${why}" why)
        string(APPEND skips "  ${test}: ${why}\n")
        math(EXPR count "${count} + 1")
        set(reported ON)
    endif()
endforeach()
if(count EQUAL 0)
    return()
endif()

set(report "Skipped here (${count}), and why:\n${skips}")
if("$ENV{TARNVEL_NO_SKIPS}" STREQUAL "1")
    message(FATAL_ERROR "${report}TARNVEL_NO_SKIPS=1: every test must run here.")
endif()
message("${report}")
