# SPDX-License-Identifier: MIT
# Fails unless a run of ctest ran every test of its build directory, as
# ctest --show-only=json-v1 lists them, naming those it left out.  What
# ran is CTest's own record of the run, its JUnit file (--output-junit),
# read with xmllint's XPath: ctest's exit status says only that what it
# ran passed or skipped, so a filter or an exclusion anywhere on its
# command line shows here.
#   cmake -DBUILD_DIR=<build directory> -DJUNIT=<the run's JUnit file> [-DCONFIG=<configuration>]
#         -P ran_every_test.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
if(NOT EXISTS "${JUNIT}")
    message(FATAL_ERROR "no record of the run, ${JUNIT}: give ctest --output-junit ${JUNIT}")
endif()
find_program(XMLLINT xmllint)
if(NOT XMLLINT)
    message(FATAL_ERROR "xmllint, which reads the record of the run, is not installed (Debian: libxml2-utils)")
endif()
# xmllint --xpath EXPRESSION: the string the expression gives, without
# the line end that xmllint puts after it.
function(xpath out expression)
    tarnvel_run(${XMLLINT} --xpath "${expression}" "${JUNIT}")
    string(REGEX REPLACE "\n$" "" value "${run_output}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A run records each test it ran once, and only tests of its build
# directory: it ran every test where it recorded as many as are listed.
# Only then are the names read, to say which it left out.
xpath(count "count(/testsuite/testcase)")
tarnvel_ctest_names(every "${BUILD_DIR}")
list(LENGTH every every_count)
if(count EQUAL every_count)
    message(STATUS "the run recorded in ${JUNIT} ran all ${every_count} tests in ${BUILD_DIR}")
    return()
endif()
set(ran "")
if(count GREATER 0)
    foreach(index RANGE 1 ${count})
        xpath(name "string(/testsuite/testcase[${index}]/@name)")
        list(APPEND ran "${name}")
    endforeach()
endif()
set(left_out "${every}")
if(ran)
    list(REMOVE_ITEM left_out ${ran})
endif()
if(NOT left_out)
    message(FATAL_ERROR "the run recorded in ${JUNIT} ran ${count} tests, and ${BUILD_DIR} lists "
        "${every_count}, all of them among those: the record is of another run (a multi-config build "
        "lists its tests for the configuration given as -DCONFIG=<configuration>)")
endif()
list(LENGTH left_out left_out_count)
list(JOIN left_out "\n  " names)
message(FATAL_ERROR "the run recorded in ${JUNIT} left out ${left_out_count} of the ${every_count} "
    "tests in ${BUILD_DIR}:\n  ${names}")
