# SPDX-License-Identifier: MIT
# After a test run: lists the tests that CTest counted as skipped or not
# run, grouped by the reason each printed, every test once, or says that
# none were; and fails the run where the skip rule of HACKING.md ("Skips")
# says it fails.
#   cmake -DVERDICTS=<JUnit file of the run> -DMARKER=<skip marker>
#         -DEXIT_CODE=<skip exit status> -P skip_report.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ctest_verdicts.cmake)

set(no_skips OFF)
if("$ENV{TARNVEL_NO_SKIPS}" STREQUAL "1")
    set(no_skips ON)
endif()
# This run's verdicts are those written since it started; older ones are
# a past run's.
get_filename_component(temporary "${VERDICTS}" DIRECTORY)
get_filename_component(started "${TARNVEL_CTEST_RUN_STARTED}" NAME)
set(started "${temporary}/${started}")
if(NOT EXISTS "${VERDICTS}" OR NOT EXISTS "${started}" OR "${started}" IS_NEWER_THAN "${VERDICTS}")
    # CTest runs this after ctest -N and --show-only too, whose output
    # tools read (--show-only=json-v1 is how IDEs list the tests): where
    # CTest wrote no test times (CTestCostData.txt) since this run
    # started, it ran no test, and there is nothing to say.
    set(costs "${temporary}/CTestCostData.txt")
    if(NOT EXISTS "${costs}" OR NOT EXISTS "${started}" OR "${started}" IS_NEWER_THAN "${costs}")
        return()
    endif()
    if(no_skips)
        message(FATAL_ERROR "TARNVEL_NO_SKIPS=1, but this run left no verdicts to count the skips "
            "from: run ctest with --output-junit ${VERDICTS}, as the test presets do.")
    endif()
    message(STATUS "No report of what skipped and why: run ctest with --output-junit "
        "${VERDICTS}, as the test presets do, to have one.")
    return()
endif()

tarnvel_read_ctest_verdicts("${VERDICTS}" run)
# A run that ran no test, such as ctest --show-only, has nothing to report.
if(NOT run_TESTS)
    return()
endif()
set(reasons "")
set(count 0)
set(unexplained OFF)
foreach(test IN LISTS run_TESTS)
    if(run_STATUS_${test} MATCHES "^(run|fail)$")
        continue()
    endif()
    tarnvel_skip_reason(why "${run_OUTPUT_${test}}" "${MARKER}")
    if(NOT run_WHY_${test} STREQUAL "SKIP_RETURN_CODE=${EXIT_CODE}")
        set(why "not run for ${run_STATUS_${test}} (${run_WHY_${test}}), not for the skip exit status ${EXIT_CODE}; that is a failure here")
        set(unexplained ON)
    elseif(why STREQUAL "")
        set(why "no reason given; every skip must print why")
        set(unexplained ON)
    endif()
    string(MD5 key "${why}")
    if(NOT DEFINED tests_${key})
        list(APPEND reasons ${key})
        set(why_${key} "${why}")
        set(tests_${key} "")
    endif()
    string(APPEND tests_${key} "    ${test}\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    list(LENGTH run_TESTS ran)
    message("Skipped here: none; all ${ran} tests ran.")
    return()
endif()

set(report "Skipped here (${count}), and why:\n")
foreach(key IN LISTS reasons)
    string(APPEND report "  ${why_${key}}:\n${tests_${key}}")
endforeach()
if(no_skips)
    message(FATAL_ERROR "${report}TARNVEL_NO_SKIPS=1: every test must run here.")
elseif(unexplained)
    message(FATAL_ERROR "${report}A test did not run, and did not skip as tests skip here.")
endif()
message("${report}")
