# SPDX-License-Identifier: MIT
# Checks the skip mechanism itself on the fixture project in skip_fixture/:
# a test skips only by the exit status with its reason, a failing test
# that prints the skip marker fails, the report lists each skipped test
# once with its whole reason, a skip without a reason fails the run, and
# TARNVEL_NO_SKIPS=1 fails any run with a skip.
#   cmake -DFIXTURE_DIR=<skip_fixture> -DWORK_DIR=<scratch> <TARNVEL_NESTED_BUILD>
#         -DC_COMPILER=<cc> -DCXX_COMPILER=<c++> [-DGTEST_SOURCE_DIR=<GoogleTest sources>]
#         -P check_skips.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/ctest_verdicts.cmake)

tarnvel_build_test_project("${FIXTURE_DIR}" "${WORK_DIR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DTARNVEL_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}")
set(failures "")

# Runs the tests that match selection, with TARNVEL_NO_SKIPS=no_skips, and
# checks whether the run passes, CTest's verdict on each test (test=verdict,
# the tests that must run and no others), and a text the output must hold.
function(expect_run selection no_skips passes statuses text)
    tarnvel_run_ctest("${WORK_DIR}" run NO_SKIPS ${no_skips} -R "${selection}")
    set(out "${run_PRINTED}")
    set(problems "")
    set(passed OFF)
    if(run_RESULT EQUAL 0)
        set(passed ON)
    endif()
    if(NOT passed STREQUAL passes)
        string(APPEND problems "    the run passed: ${passed}, expected ${passes}\n")
    endif()
    set(expected_tests "")
    foreach(entry IN LISTS statuses)
        string(REPLACE "=" ";" entry "${entry}")
        list(POP_FRONT entry test status)
        list(APPEND expected_tests ${test})
        if(NOT "${run_STATUS_${test}}" STREQUAL status)
            string(APPEND problems "    ${test}: CTest said [${run_STATUS_${test}}], expected [${status}]\n")
        endif()
    endforeach()
    list(SORT expected_tests)
    set(tests_run "${run_TESTS}")
    list(SORT tests_run)
    if(NOT tests_run STREQUAL expected_tests)
        string(APPEND problems "    tests run: [${tests_run}], expected [${expected_tests}]\n")
    endif()
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND problems "    the output lacks:\n${text}\n")
    endif()
    if(problems)
        set(failures "${failures}  tests ${selection} with TARNVEL_NO_SKIPS=${no_skips}:\n${problems}  output:\n${out}\n"
            PARENT_SCOPE)
    endif()
endfunction()

set(both "(program|gtest)")
expect_run("^(${both}\\.(passes|skips)|configured\\.skips)$" OFF ON
    "program.passes=run;program.skips=notrun;gtest.passes=run;gtest.skips=notrun;configured.skips=notrun"
    "Skipped here (3), and why:\n  the reason; all of it:\n    gtest.skips\n    program.skips\n  a tool is missing; install it:\n    configured.skips\n")
expect_run("^${both}\\.skips$" ON OFF
    "program.skips=notrun;gtest.skips=notrun" "TARNVEL_NO_SKIPS=1: every test must run here.")
expect_run("^${both}\\.fails_printing_the_marker$" OFF OFF
    "program.fails_printing_the_marker=fail;gtest.fails_printing_the_marker=fail"
    "0% tests passed, 2 tests failed out of 2")
expect_run("^${both}\\.skips_without_reason$" OFF OFF
    "program.skips_without_reason=notrun;gtest.skips_without_reason=notrun"
    "no reason given; every skip must print why:")

if(failures)
    message(FATAL_ERROR "the skip mechanism does not work as it should:\n${failures}")
endif()
message(STATUS "skips are counted from CTest's verdicts, with their reasons")
file(REMOVE_RECURSE "${WORK_DIR}")
