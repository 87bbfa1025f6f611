# SPDX-License-Identifier: MIT
# What a build's tests are, and what CTest's record of a run of them
# says: its JUnit file (ctest --output-junit), made JSON by xsltproc
# (record_as_json.xsl) for CMake's parser.
#
#   tarnvel_read_run_record(<prefix> <file> [NOT_BEFORE <file>...])
# sets <prefix>_ERROR to why the record cannot be taken and what to do:
# there is none or no xsltproc, it holds no test, or it is older than a
# file NOT_BEFORE names (the build's last configure).  Otherwise it sets
# <prefix>_ERROR to nothing, <prefix>_NAMES to the tests it holds,
# _FAILED to those that failed, _NOT_RUN to those CTest did not run
# ("<test> (<CTest's word>)"), _SKIPPED to those and the ones that
# skipped, _SKIPS to a line "<test>: <why>" for each of _SKIPPED (the
# reason of its skip line, or CTest's word) and _TIMESTAMP to when the
# run started.
#
#   tarnvel_ctest_names(<out> <build dir>)
# sets <out> to the tests that ctest --show-only=json-v1 lists for a
# build (in CONFIG, for a multi-config one).  It runs ctest in a scratch
# directory below the build, whose one test file adds the build
# directory: run in the build directory itself, ctest would write the
# log of the build's last run, Testing/Temporary/LastTest.log, anew.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../support/skip_rule.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/optional_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)

function(tarnvel_read_run_record prefix file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NOT_BEFORE")
    # Times are compared as CMake compares them, of full paths only.
    get_filename_component(file "${file}" ABSOLUTE)
    set(fields NAMES FAILED SKIPPED NOT_RUN SKIPS TIMESTAMP)
    # Cleared first: a prefix used again after an error keeps nothing of the call before.
    foreach(field IN LISTS fields ITEMS ERROR)
        set(${field} "")
        set(${prefix}_${field} "" PARENT_SCOPE)
    endforeach()
    tarnvel_tools_missing(missing xsltproc)
    set(again "run the tests again, keeping CTest's record of the run: ctest --output-junit \"${file}\"")
    if(NOT EXISTS "${file}")
        set(ERROR "no record of the run, ${file}: ${again}")
    elseif(missing)
        set(ERROR "cannot read the record of the run, ${file}: ${missing}")
    endif()
    foreach(later IN LISTS arg_NOT_BEFORE)
        get_filename_component(later "${later}" ABSOLUTE)
        if(NOT ERROR AND EXISTS "${later}" AND "${later}" IS_NEWER_THAN "${file}"
                AND NOT "${file}" IS_NEWER_THAN "${later}")
            set(ERROR "the record ${file} is of an earlier run, from before ${later} was written: ${again}")
        endif()
    endforeach()
    if(NOT ERROR)
        execute_process(COMMAND ${TARNVEL_XSLTPROC} --stringparam marker "${TARNVEL_SKIP_MARKER}"
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/record_as_json.xsl "${file}"
            OUTPUT_VARIABLE json ERROR_VARIABLE ERROR RESULT_VARIABLE rc)
        if(rc EQUAL 0)
            string(JSON count ERROR_VARIABLE ERROR LENGTH "${json}" tests)
        endif()
        if(NOT rc EQUAL 0 OR ERROR)
            set(ERROR "cannot read the record of the run, ${file}: ${ERROR}")
        elseif(count EQUAL 0)
            # ctest -N and --show-only, given a test preset, write its record too.
            set(ERROR "the record ${file} holds no test, as ctest -N or --show-only with a test preset leaves it: ${again}")
        endif()
    endif()
    if(ERROR)
        set(${prefix}_ERROR "${ERROR}" PARENT_SCOPE)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        foreach(field IN ITEMS name status ctest reason)
            string(JSON ${field} GET "${json}" tests ${index} ${field})
        endforeach()
        list(APPEND NAMES "${name}")
        if(status STREQUAL "fail")
            list(APPEND FAILED "${name}")
            continue()
        elseif(status STREQUAL "notrun" AND ctest STREQUAL "SKIP_RETURN_CODE=${TARNVEL_SKIP_EXIT_CODE}")
            if(reason STREQUAL "")
                set(reason "(it gave no reason; CTest says ${ctest})")
            endif()
        elseif(status STREQUAL "notrun" OR status STREQUAL "disabled")
            if(ctest STREQUAL "")
                set(ctest "${status}")
            endif()
            list(APPEND NOT_RUN "${name} (${ctest})")
            set(reason "(CTest did not run it: ${ctest})")
        else()
            continue()
        endif()
        list(APPEND SKIPPED "${name}")
        string(APPEND SKIPS "${name}: ${reason}\n")
    endforeach()
    string(JSON TIMESTAMP GET "${json}" timestamp)
    foreach(field IN LISTS fields)
        set(${prefix}_${field} "${${field}}" PARENT_SCOPE)
    endforeach()
endfunction()

function(tarnvel_ctest_names out build)
    get_filename_component(build "${build}" ABSOLUTE)
    set(scratch "${build}/CMakeFiles/tarnvel_listed_tests")
    file(REMOVE_RECURSE "${scratch}")
    file(WRITE "${scratch}/CTestTestfile.cmake" "subdirs([==[${build}]==])\n")
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${scratch}" ${tarnvel_nested_ctest_config}
            --show-only=json-v1
        OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE rc)
    file(REMOVE_RECURSE "${scratch}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ctest --show-only=json-v1 failed (${rc}) for ${build}: ${error}")
    endif()
    string(JSON count LENGTH "${listing}" tests)
    set(names "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON name GET "${listing}" tests ${index} name)
            list(APPEND names "${name}")
        endforeach()
    endif()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()
