# SPDX-License-Identifier: MIT
# What the test scripts that build and run a whole test project share.
#
#   tarnvel_build_test_project(<source dir> <build dir> <configure arguments>...)
# configures and builds a project in a build directory cleared first,
# with the build's own generator and configuration (script_helpers.cmake)
# and a quarter of the machine's processors: the tests that build one run
# four at a time, as the test presets run them.
#
#   tarnvel_run_ctest(<build dir> <prefix> [NO_SKIPS ON|OFF] [<ctest arguments>...])
# runs its tests with TARNVEL_NO_SKIPS=1 or without it (the default), and
# leaves ctest's exit status in <prefix>_RESULT, what it printed in
# <prefix>_PRINTED, and in <prefix>_JUNIT CTest's record of the run,
# a file of this run's own below the build's Testing directory.
#
#   tarnvel_test_outcome(<out> <build dir> <test> [NO_SKIPS ON|OFF])
# runs that one test and sets <out> to its outcome: run (passed), skipped
# (as the record of its run says) or fail, and <out>_PRINTED to what
# ctest printed.

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../run_check/runs.cmake)

function(tarnvel_build_test_project source build)
    tarnvel_fresh_work_dir("${build}")
    tarnvel_run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${tarnvel_nested_configure} ${ARGN})
    cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
    # No count without /proc: one job.
    math(EXPR jobs "(${processors} + 3) / 4")
    if(jobs LESS 1)
        set(jobs 1)
    endif()
    tarnvel_run(${CMAKE_COMMAND} --build "${build}" ${tarnvel_nested_config} --parallel ${jobs})
endfunction()

function(tarnvel_run_ctest build prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "NO_SKIPS" "")
    if(arg_NO_SKIPS)
        set(environment TARNVEL_NO_SKIPS=1)
    else()
        set(environment --unset=TARNVEL_NO_SKIPS)
    endif()
    set(record "${build}/Testing/tarnvel_run_ctest-${prefix}.xml")
    file(REMOVE "${record}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} --
            ${CMAKE_CTEST_COMMAND} --test-dir "${build}" ${tarnvel_nested_ctest_config} --output-on-failure
            --output-junit "${record}" ${arg_UNPARSED_ARGUMENTS}
        RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    set(${prefix}_RESULT "${result}" PARENT_SCOPE)
    set(${prefix}_PRINTED "${printed}" PARENT_SCOPE)
    set(${prefix}_JUNIT "${record}" PARENT_SCOPE)
endfunction()

function(tarnvel_test_outcome out build test)
    string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" pattern "${test}")
    tarnvel_run_ctest("${build}" one ${ARGN} -R "^${pattern}$")
    set(${out}_PRINTED "${one_PRINTED}" PARENT_SCOPE)
    tarnvel_read_run_record(one "${one_JUNIT}")
    if(one_ERROR)
        message(FATAL_ERROR "${one_ERROR}")
    endif()
    if(NOT one_RESULT EQUAL 0)
        set(${out} fail PARENT_SCOPE)
    elseif(test IN_LIST one_SKIPPED)
        set(${out} skipped PARENT_SCOPE)
    else()
        set(${out} run PARENT_SCOPE)
    endif()
endfunction()
