# SPDX-License-Identifier: MIT
# Checks the skip mechanism itself on the fixture project in skip_fixture/:
# a test skips only by the exit status, with its reason in CTest's record
# of the run, a failing test that prints the skip marker fails, a
# GoogleTest case that skips without its reason fails, the report of a
# run (skip_report.cmake, on that run's own record) lists each skipped
# test once with its whole reason (the last skip line's, as it was
# printed) and a test that CTest did not run with CTest's word for it,
# and TARNVEL_NO_SKIPS=1 fails each test that would skip, saying why.
#   cmake -DFIXTURE_DIR=<skip_fixture> -DWORK_DIR=<scratch> <TARNVEL_NESTED_BUILD>
#         -DC_COMPILER=<cc> -DCXX_COMPILER=<c++> [-DGTEST_SOURCE_DIR=<GoogleTest sources>]
#         [-DGTEST_LINKS=<whether the installed GoogleTest links, as configure found>]
#         -P check_skips.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/test_project.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../run_check/runs.cmake)

tarnvel_build_test_project("${FIXTURE_DIR}" "${WORK_DIR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DTARNVEL_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}" "-DTARNVEL_INSTALLED_GTEST_LINKS=${GTEST_LINKS}")
set(failures "")

# Runs the tests that match selection, with TARNVEL_NO_SKIPS=1 or
# without it, and checks whether the run passes, a text its output must
# hold, and each test of statuses (test=outcome) for its outcome in the
# run's record: run (passed), skipped or fail.
function(expect_run selection no_skips passes statuses text)
    set(environment --unset=TARNVEL_NO_SKIPS)
    if(no_skips)
        set(environment TARNVEL_NO_SKIPS=1)
    endif()
    set(record "${WORK_DIR}/Testing/check_skips-run.xml")
    file(REMOVE "${record}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} --
            ${CMAKE_CTEST_COMMAND} --test-dir "${WORK_DIR}" ${tarnvel_nested_ctest_config} --output-on-failure
            --output-junit "${record}" -R "${selection}"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    # What ctest printed, then the report of the run, as the workflows
    # show it after the run.
    execute_process(COMMAND ${CMAKE_COMMAND} -DJUNIT=${record}
            -P ${CMAKE_CURRENT_LIST_DIR}/../../run_check/skip_report.cmake
        OUTPUT_VARIABLE report ERROR_VARIABLE report)
    string(APPEND out "${report}")
    tarnvel_read_run_record(run "${record}")
    set(problems "${run_ERROR}")
    set(passed OFF)
    if(result EQUAL 0)
        set(passed ON)
    endif()
    if(NOT passed STREQUAL passes)
        string(APPEND problems "    the run passed: ${passed}, expected ${passes}\n")
    endif()
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
        string(APPEND problems "    the output lacks:\n${text}\n")
    endif()
    foreach(entry IN LISTS statuses)
        string(REPLACE "=" ";" entry "${entry}")
        list(POP_FRONT entry test status)
        set(outcome "not in the run")
        if(test IN_LIST run_FAILED)
            set(outcome fail)
        elseif(test IN_LIST run_SKIPPED)
            set(outcome skipped)
        elseif(test IN_LIST run_NAMES)
            set(outcome run)
        endif()
        if(NOT outcome STREQUAL status)
            string(APPEND problems "    ${test}: [${outcome}], expected [${status}]\n")
        endif()
    endforeach()
    if(problems)
        set(failures "${failures}  tests ${selection} with TARNVEL_NO_SKIPS=${no_skips}:\n${problems}  output:\n${out}\n"
            PARENT_SCOPE)
    endif()
endfunction()

set(both "(program|gtest)")
set(reason "the reason; \\ and \"all\" of it")
expect_run("^(${both}\\.(passes|skips)|configured\\.(skips|not_run))$" OFF ON
    "program.passes=run;program.skips=skipped;gtest.passes=run;gtest.skips=skipped;configured.skips=skipped;configured.not_run=skipped"
    "gtest.skips: ${reason}\nprogram.skips: ${reason}\nconfigured.skips: a tool is missing; install it\nconfigured.not_run: (CTest did not run it: disabled)\n")
expect_run("^(${both}\\.passes)$" OFF ON "program.passes=run;gtest.passes=run" ", 0 skipped or did not run")
expect_run("^(${both}\\.skips|configured\\.skips)$" ON OFF
    "program.skips=fail;gtest.skips=fail;configured.skips=fail"
    "TARNVEL_NO_SKIPS=1, so this fails where it would skip: ${reason}")
expect_run("^${both}\\.fails_printing_the_marker$" OFF OFF
    "program.fails_printing_the_marker=fail;gtest.fails_printing_the_marker=fail" ", 0 skipped or did not run")
expect_run("^gtest\\.skips_without_reason$" OFF OFF
    "gtest.skips_without_reason=fail" "a test skipped without giving its reason through TARNVEL_SKIP_IF")

if(failures)
    message(FATAL_ERROR "the skip mechanism does not work as it should:\n${failures}")
endif()
message(STATUS "skips are kept with their reasons in CTest's record of the run, and reported from it")
file(REMOVE_RECURSE "${WORK_DIR}")
