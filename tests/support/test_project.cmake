# SPDX-License-Identifier: MIT
# What the test scripts that run a whole test project share: building it,
# running its tests, and reading CTest's own verdicts on the run from the
# JUnit file it wrote (ctest --output-junit, or a test preset's
# outputJUnitFile, at TARNVEL_CTEST_VERDICTS below the build).
#
#   tarnvel_build_test_project(<source dir> <build dir> <configure arguments>...)
# configures and builds a project in a build directory cleared first, with
# a quarter of the machine's processors: the tests that build one run four
# at a time, as the test presets run them.
#
#   tarnvel_run_ctest(<build dir> <prefix> [NO_SKIPS ON|OFF] [<ctest arguments>...])
# runs its tests with TARNVEL_NO_SKIPS=1 or without it (the default),
# leaves ctest's exit status in <prefix>_RESULT and what it printed in
# <prefix>_PRINTED, and reads the verdicts as below.
#
#   tarnvel_read_ctest_verdicts(<file> <prefix>)
# sets <prefix>_TESTS to the names of the tests run, in order, and for each
# test <prefix>_STATUS_<name> to CTest's verdict: run (passed), fail,
# notrun (skipped, or not run at all) or disabled; <prefix>_WHY_<name> to
# what CTest said of a test that did not pass (its skip or failure
# message); and <prefix>_OUTPUT_<name> to what the test printed.

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
set(TARNVEL_CTEST_VERDICTS "Testing/Temporary/JUnit.xml")

function(tarnvel_build_test_project source build)
    tarnvel_fresh_work_dir("${build}")
    tarnvel_run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${tarnvel_nested_configure} ${ARGN})
    cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
    math(EXPR jobs "(${processors} + 3) / 4")
    tarnvel_run(${CMAKE_COMMAND} --build "${build}" ${tarnvel_nested_config} --parallel ${jobs})
endfunction()

macro(tarnvel_run_ctest build prefix)
    cmake_parse_arguments(tarnvel_run_ctest "" "NO_SKIPS" "" ${ARGN})
    if(tarnvel_run_ctest_NO_SKIPS)
        set(tarnvel_run_ctest_environment TARNVEL_NO_SKIPS=1)
    else()
        set(tarnvel_run_ctest_environment --unset=TARNVEL_NO_SKIPS)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${tarnvel_run_ctest_environment} --
            ${CMAKE_CTEST_COMMAND} --test-dir "${build}" ${tarnvel_nested_ctest_config}
            --output-junit ${TARNVEL_CTEST_VERDICTS}
            ${tarnvel_run_ctest_UNPARSED_ARGUMENTS}
        RESULT_VARIABLE ${prefix}_RESULT OUTPUT_VARIABLE ${prefix}_PRINTED ERROR_VARIABLE ${prefix}_PRINTED)
    tarnvel_read_ctest_verdicts("${build}/${TARNVEL_CTEST_VERDICTS}" ${prefix})
endmacro()

function(tarnvel_read_ctest_verdicts file prefix)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "no CTest verdicts in ${file}")
    endif()
    file(READ "${file}" xml)
    set(tests "")
    # One test case at a time: output may hold anything, even what would
    # split a list.
    string(FIND "${xml}" "</testcase>" end)
    while(NOT end EQUAL -1)
        string(SUBSTRING "${xml}" 0 ${end} case)
        math(EXPR end "${end} + 11")
        string(SUBSTRING "${xml}" ${end} -1 xml)
        string(FIND "${xml}" "</testcase>" end)
        if(NOT case MATCHES "<testcase name=\"([^\"]*)\"[^>]* status=\"([^\"]*)\"")
            continue()
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(status "${CMAKE_MATCH_2}")
        set(why "")
        if(case MATCHES "<(skipped|failure) message=\"([^\"]*)\"")
            set(why "${CMAKE_MATCH_2}")
        endif()
        set(output "")
        if(case MATCHES "<system-out>(.*)</system-out>")
            set(output "${CMAKE_MATCH_1}")
        endif()
        foreach(text IN ITEMS name why output)
            string(REPLACE "&lt;" "<" ${text} "${${text}}")
            string(REPLACE "&gt;" ">" ${text} "${${text}}")
            string(REPLACE "&quot;" "\"" ${text} "${${text}}")
            string(REPLACE "&apos;" "'" ${text} "${${text}}")
            string(REPLACE "&amp;" "&" ${text} "${${text}}")
        endforeach()
        list(APPEND tests "${name}")
        set(${prefix}_STATUS_${name} "${status}" PARENT_SCOPE)
        set(${prefix}_WHY_${name} "${why}" PARENT_SCOPE)
        set(${prefix}_OUTPUT_${name} "${output}" PARENT_SCOPE)
    endwhile()
    set(${prefix}_TESTS "${tests}" PARENT_SCOPE)
endfunction()

# The reason a skipped test gave: the rest of its first line that starts
# with marker, or nothing.
function(tarnvel_skip_reason out output marker)
    set(why "")
    string(FIND "\n${output}" "\n${marker}" at)
    if(NOT at EQUAL -1)
        string(LENGTH "${marker}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${output}" ${at} -1 why)
        string(REGEX REPLACE "\n.*" "" why "${why}")
        string(STRIP "${why}" why)
    endif()
    set(${out} "${why}" PARENT_SCOPE)
endfunction()
