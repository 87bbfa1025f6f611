# SPDX-License-Identifier: MIT
# CTest's record of a run, its JUnit file (ctest --output-junit), read
# with xsltproc (run_record.xsl) into JSON and that with CMake's parser:
# the suite's one record of what ran and what skipped, and why (the skip
# marker's line, skip_rule.cmake).
#
#   tarnvel_read_run_record(<prefix> <record> [NOT_BEFORE <file>...])
# sets <prefix>_ERROR to why the record cannot be read (there is none,
# or no xsltproc), is of an earlier run (older than a file NOT_BEFORE
# names, such as the build's last configure) or is of no run (it holds
# no test), or else to nothing, with <prefix>_NAMES the tests it holds, <prefix>_SKIPPED those that skipped (or that CTest did not
# run), <prefix>_WHY_<i> the reason of the i-th of those (from 0): the
# reason it gave, or what CTest said where it gave none; and
# <prefix>_TIMESTAMP when the run started.
#
#   tarnvel_skip_report_text(<out> <prefix>)
# the skipped tests of a record read so, grouped by their reasons.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/skip_rule.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/optional_tools.cmake)

function(tarnvel_read_run_record prefix record)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NOT_BEFORE")
    # Times are compared as CMake compares them, of full paths only.
    get_filename_component(record "${record}" ABSOLUTE)
    set(${prefix}_NAMES "" PARENT_SCOPE)
    set(${prefix}_SKIPPED "" PARENT_SCOPE)
    if(NOT EXISTS "${record}")
        set(${prefix}_ERROR "no record of the run, ${record}" PARENT_SCOPE)
        return()
    endif()
    foreach(file IN LISTS arg_NOT_BEFORE)
        get_filename_component(file "${file}" ABSOLUTE)
        if(EXISTS "${file}" AND "${file}" IS_NEWER_THAN "${record}" AND NOT "${record}" IS_NEWER_THAN "${file}")
            set(${prefix}_ERROR "the record ${record} is of an earlier run, from before ${file} was written"
                PARENT_SCOPE)
            return()
        endif()
    endforeach()
    tarnvel_tools_missing(missing xsltproc)
    if(missing)
        set(${prefix}_ERROR "cannot read the record of the run, ${record}: ${missing}" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${TARNVEL_XSLTPROC} --stringparam marker "${TARNVEL_SKIP_MARKER}"
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_record.xsl "${record}"
        OUTPUT_VARIABLE json ERROR_VARIABLE error RESULT_VARIABLE rc)
    if(rc EQUAL 0)
        string(JSON count ERROR_VARIABLE error LENGTH "${json}" tests)
    endif()
    if(NOT rc EQUAL 0 OR error)
        set(${prefix}_ERROR "cannot read the record of the run, ${record}: ${error}" PARENT_SCOPE)
        return()
    endif()
    # ctest -N and --show-only, given a test preset, write its record too,
    # of no test.
    if(count EQUAL 0)
        string(CONCAT error "the record ${record} holds no test, as ctest -N or --show-only with a "
            "test preset leaves it")
        set(${prefix}_ERROR "${error}" PARENT_SCOPE)
        return()
    endif()
    string(JSON timestamp GET "${json}" timestamp)
    set(names "")
    set(skipped "")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name GET "${json}" tests ${index} name)
        list(APPEND names "${name}")
        string(JSON why ERROR_VARIABLE ran GET "${json}" tests ${index} skipped)
        if(NOT ran)
            if(why STREQUAL "")
                string(JSON said GET "${json}" tests ${index} ctest)
                set(why "(it gave no reason; CTest says: ${said})")
            endif()
            list(LENGTH skipped at)
            set(${prefix}_WHY_${at} "${why}" PARENT_SCOPE)
            list(APPEND skipped "${name}")
        endif()
    endforeach()
    set(${prefix}_ERROR "" PARENT_SCOPE)
    set(${prefix}_NAMES "${names}" PARENT_SCOPE)
    set(${prefix}_SKIPPED "${skipped}" PARENT_SCOPE)
    set(${prefix}_TIMESTAMP "${timestamp}" PARENT_SCOPE)
endfunction()

function(tarnvel_skip_report_text out prefix)
    list(LENGTH ${prefix}_SKIPPED count)
    if(count EQUAL 0)
        set(${out} "Skipped in the run of ${${prefix}_TIMESTAMP}: none." PARENT_SCOPE)
        return()
    endif()
    # Each reason once, in the order first given, with its tests.
    set(reasons 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET ${prefix}_SKIPPED ${index} test)
        set(why "${${prefix}_WHY_${index}}")
        set(group ${reasons})
        foreach(known RANGE ${reasons})
            if(known LESS reasons AND why STREQUAL reason_${known})
                set(group ${known})
                break()
            endif()
        endforeach()
        if(group EQUAL reasons)
            set(reason_${group} "${why}")
            set(tests_${group} "")
            math(EXPR reasons "${reasons} + 1")
        endif()
        list(APPEND tests_${group} "${test}")
    endforeach()
    set(text "Skipped in the run of ${${prefix}_TIMESTAMP} (${count}), and why:")
    math(EXPR last "${reasons} - 1")
    foreach(group RANGE ${last})
        list(SORT tests_${group})
        list(JOIN tests_${group} "\n    " tests)
        string(APPEND text "\n  ${reason_${group}}:\n    ${tests}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
