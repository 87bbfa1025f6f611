# SPDX-License-Identifier: MIT
# One case of the run check's guards: the guard fixture configured in
# WORK_DIR, its tests run with the ctest arguments given, keeping CTest's
# record of the run where the test presets keep it (JUNIT_FILE, below the
# build), the record or the build then made what HOW says, and the run
# checked as every workflow checks it, by building tarnvel_run_check.
#   cmake -DFIXTURE_DIR=<guard_fixture> -DWORK_DIR=<scratch> <TARNVEL_NESTED_BUILD>
#         -DJUNIT_FILE=<TARNVEL_JUNIT_FILE> -DHOW=<how> "-DCTEST_ARGUMENTS=<list>"
#         -P check_a_run.cmake
# HOW: as-run, the record as the run left it; renamed, one test named
# otherwise, as in a record of another build with as many tests;
# one-more, with a test the build does not have; twice, with a test in it
# twice; disabled, the build's blind.passes disabled; earlier, the
# fixture configured again after the run; multi-config, as-run, for a
# multi-config generator and configuration given on the command line.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/script_helpers.cmake)
set(configure ${CMAKE_COMMAND} -S "${FIXTURE_DIR}" -B "${WORK_DIR}" ${tarnvel_nested_configure})
if(HOW STREQUAL "disabled")
    list(APPEND configure -DDISABLED_TEST=blind.passes)
endif()
tarnvel_fresh_work_dir("${WORK_DIR}")
tarnvel_run(${configure})
# The fixture's tests fail: what the run printed and its exit status do not matter here.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${WORK_DIR}" ${tarnvel_nested_ctest_config}
    --output-junit "${JUNIT_FILE}" ${CTEST_ARGUMENTS} OUTPUT_QUIET ERROR_QUIET)
set(record "${WORK_DIR}/${JUNIT_FILE}")
file(READ "${record}" xml)
if(HOW STREQUAL "renamed")
    string(REPLACE "name=\"blind.passes\"" "name=\"other.passes\"" xml "${xml}")
elseif(HOW STREQUAL "one-more" OR HOW STREQUAL "twice")
    # A test run once more: one the build does not have, or one recorded already.
    set(added extra.passes)
    if(HOW STREQUAL "twice")
        set(added blind.passes)
    endif()
    string(REPLACE "</testsuite>" "<testcase name=\"${added}\" status=\"run\"/></testsuite>" xml "${xml}")
elseif(HOW STREQUAL "earlier")
    # A second apart, since a file system may keep times to a tick of the clock.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
    tarnvel_run(${configure})
elseif(NOT HOW MATCHES "^(as-run|disabled|multi-config)$")
    message(FATAL_ERROR "no such case: ${HOW}")
endif()
if(NOT HOW STREQUAL "earlier")
    file(WRITE "${record}" "${xml}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" ${tarnvel_nested_config} --target tarnvel_run_check
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run check failed (${rc})")
endif()
