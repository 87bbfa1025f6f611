# SPDX-License-Identifier: MIT
# One case of the run check's guards: the guard fixture configured in
# WORK_DIR with HOW, its tests run keeping CTest's record of the run
# where the test presets keep it (JUNIT_FILE, below the build), and the
# run checked as every workflow checks it, by building tarnvel_run_check.
#   cmake -DFIXTURE_DIR=<guard_fixture> -DWORK_DIR=<scratch> <TARNVEL_NESTED_BUILD>
#         -DJUNIT_FILE=<TARNVEL_JUNIT_FILE> -DHOW=<how> -P check_a_run.cmake
# HOW: as-run (multi-config, for the multi-config generator and
# configuration given), the run as it is; filtered, a run of passes.*
# alone (multi-config-filtered: of all but passes.in_debug); disabled or
# failing, passes.unless_broken made so by the fixture; earlier, the
# fixture configured again after the run.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/script_helpers.cmake)
set(configure ${CMAKE_COMMAND} -S "${FIXTURE_DIR}" -B "${WORK_DIR}" ${tarnvel_nested_configure} "-DHOW=${HOW}")
set(filter "")
if(HOW STREQUAL "filtered")
    set(filter -R "^passes")
elseif(HOW STREQUAL "multi-config-filtered")
    set(filter -E "in_debug")
endif()
tarnvel_fresh_work_dir("${WORK_DIR}")
tarnvel_run(${configure})
# What the run printed and its exit status do not matter here: the check is of the record.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${WORK_DIR}" ${tarnvel_nested_ctest_config}
    --parallel 2 --output-junit "${JUNIT_FILE}" ${filter} OUTPUT_QUIET ERROR_QUIET)
if(HOW STREQUAL "earlier")
    # A second apart, since a file system may keep times to a tick of the clock.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
    tarnvel_run(${configure})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" ${tarnvel_nested_config} --target tarnvel_run_check
    RESULT_VARIABLE rc)
# CTest's log of the run must be left as the run wrote it.
file(READ "${WORK_DIR}/Testing/Temporary/LastTest.log" log)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run check failed (${rc})")
elseif(NOT log MATCHES "passes\\.always")
    message(FATAL_ERROR "the run check wrote CTest's log of the run anew: ${log}")
endif()
