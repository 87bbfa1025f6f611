# SPDX-License-Identifier: MIT
# After a test run: lists the tests that CTest counted as skipped or not
# run, grouped by the reason each printed, every test once, or says that
# none were; and fails the run where the skip rule of HACKING.md ("Skips")
# says it fails.
#   cmake -DPHASE=after -DVERDICTS=<JUnit file of the run> -DMARKER=<skip marker>
#         -DEXIT_CODE=<skip exit status> -P skip_report.cmake
# Before the run (-DPHASE=before -DVERDICTS=<the same file>), it puts the
# last run's verdicts aside, and keeps a copy of CTest's record of test
# times (CTestCostData.txt), which CTest writes anew only where it ran
# tests: so the report tells a run of tests from ctest -N or --show-only,
# after which the last verdicts are given back.  Contents are compared,
# never file times, which faketime and clock steps can reorder.

include(${CMAKE_CURRENT_LIST_DIR}/ctest_verdicts.cmake)
get_filename_component(temporary "${VERDICTS}" DIRECTORY)
set(previous "${VERDICTS}.previous")
set(costs "${temporary}/CTestCostData.txt")
set(costs_before "${temporary}/CTestCostData.txt.before")
if(PHASE STREQUAL "before")
    file(REMOVE "${previous}" "${costs_before}")
    if(EXISTS "${VERDICTS}")
        file(RENAME "${VERDICTS}" "${previous}")
    endif()
    if(EXISTS "${costs}")
        file(COPY_FILE "${costs}" "${costs_before}")
    endif()
    return()
endif()

set(no_skips OFF)
if("$ENV{TARNVEL_NO_SKIPS}" STREQUAL "1")
    set(no_skips ON)
endif()
if(NOT EXISTS "${VERDICTS}")
    # CTest runs this after ctest -N and --show-only too, whose output
    # tools read (--show-only=json-v1 is how IDEs list the tests): where
    # CTest's record of test times is as it was, it ran no test, and
    # there is nothing to say.
    set(ran OFF)
    if(EXISTS "${costs}")
        set(ran ON)
        if(EXISTS "${costs_before}")
            file(SHA256 "${costs}" now)
            file(SHA256 "${costs_before}" then)
            if(now STREQUAL then)
                set(ran OFF)
            endif()
        endif()
    endif()
    file(REMOVE "${costs_before}")
    if(NOT ran)
        if(EXISTS "${previous}")
            file(RENAME "${previous}" "${VERDICTS}")
        endif()
        return()
    endif()
    file(REMOVE "${previous}")
    if(no_skips)
        message(FATAL_ERROR "TARNVEL_NO_SKIPS=1, but this run left no verdicts to count the skips "
            "from: run ctest with --output-junit ${VERDICTS}, as the test presets do.")
    endif()
    message(STATUS "No report of what skipped and why: run ctest with --output-junit "
        "${VERDICTS}, as the test presets do, to have one.")
    return()
endif()

file(REMOVE "${previous}" "${costs_before}")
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
