# SPDX-License-Identifier: MIT
# Prints the layers (the part of a test's name before its first dot) of
# the tests that ran and passed in a CTest run, one a line, from CTest's
# own verdicts.
#   cmake -DVERDICTS=<JUnit file> -P .ci/layers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/ctest_verdicts.cmake)
tarnvel_read_ctest_verdicts("${VERDICTS}" run)
set(layers "")
foreach(test IN LISTS run_TESTS)
    if(run_STATUS_${test} STREQUAL "run")
        string(REGEX REPLACE "\\..*" "" layer "${test}")
        list(APPEND layers "${layer}")
    endif()
endforeach()
list(REMOVE_DUPLICATES layers)
foreach(layer IN LISTS layers)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${layer}")
endforeach()
