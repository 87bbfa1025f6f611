# SPDX-License-Identifier: MIT
# Fails unless the ctest arguments after -- select every test of the
# build directory, as ctest --show-only=json-v1 lists them, naming those
# they leave out.  ctest's exit status says only that what it selected
# passed or skipped; the package build's test step is held to the whole
# suite by checking its arguments first.
#   cmake -DBUILD_DIR=<build directory> -P selects_every_test.cmake -- <ctest arguments>...
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
set(arguments "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_separator)
        list(APPEND arguments "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_separator TRUE)
    endif()
endforeach()

tarnvel_ctest_names(every "${BUILD_DIR}")
tarnvel_ctest_names(selected "${BUILD_DIR}" ${arguments})
set(left_out "${every}")
if(selected)
    list(REMOVE_ITEM left_out ${selected})
endif()
if(left_out)
    list(LENGTH every count)
    list(LENGTH left_out left_out_count)
    list(JOIN left_out "\n  " names)
    list(JOIN arguments " " command)
    message(FATAL_ERROR "ctest ${command} leaves out ${left_out_count} of the ${count} tests "
        "in ${BUILD_DIR}:\n  ${names}")
endif()
