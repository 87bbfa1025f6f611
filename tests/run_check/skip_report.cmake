# SPDX-License-Identifier: MIT
# The tests that skipped in a run, from CTest's record of it
# (runs.cmake): a line "<test>: <why>" each on standard output.  On
# standard error it says when the run started and how many of its tests
# skipped; or, where there is no record of a run since each file
# NOT_BEFORE names (the build's last configure), why, and how to keep
# one.  It never fails: it only reads files and prints, so it cannot
# fail a run wherever that run's output goes.
#   cmake -DJUNIT=<the run's JUnit file> [-DNOT_BEFORE=<file>...] -P skip_report.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/runs.cmake)
tarnvel_read_run_record(run "${JUNIT}" NOT_BEFORE ${NOT_BEFORE})
if(run_ERROR)
    message(NOTICE "What skipped is not known: ${run_ERROR}")
    return()
endif()
list(LENGTH run_NAMES count)
list(LENGTH run_SKIPPED skipped)
message(NOTICE "Of the ${count} tests of the run of ${run_TIMESTAMP}, ${skipped} skipped or did not run")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${run_SKIPS}")
