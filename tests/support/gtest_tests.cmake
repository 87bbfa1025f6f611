# SPDX-License-Identifier: MIT
# Writes the CTest tests of a built GoogleTest program: one a test, each
# skipping by the exit status alone.
#   cmake -DPROGRAM=<program> ["-DEMULATOR=<command, a list>"]
#         -DSKIP_EXIT_CODE=<status> -DWORKING_DIRECTORY=<dir> -DOUTPUT=<file>
#         "-DENVIRONMENT=<a test's environment>" -DTIMEOUT=<seconds>
#         [-DPREFIX=<name prefix>] ["-DLAUNCHER=<command, a list>"]
#         ["-DCASES=<the cases to add, a list; all where empty>"] -P gtest_tests.cmake

cmake_policy(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}): ${err}")
endif()

# "<suite>." lines, each followed by "  <test>" lines.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(command "")
foreach(word IN LISTS LAUNCHER EMULATOR ITEMS ${PROGRAM})
    string(APPEND command " [==[${word}]==]")
endforeach()
set(suite "")
set(tests "")
set(unlisted ${CASES})
foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
        set(case "${suite}.${CMAKE_MATCH_1}")
        if(CASES AND NOT case IN_LIST CASES)
            continue()
        endif()
        list(REMOVE_ITEM unlisted ${case})
        set(name "${PREFIX}${case}")
        string(APPEND tests
            "add_test([==[${name}]==]${command} [==[--gtest_filter=${case}]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE ${SKIP_EXIT_CODE} TIMEOUT ${TIMEOUT}\n"
            "    WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endif()
endforeach()
if(tests STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} lists no tests:\n${listing}")
endif()
if(unlisted)
    message(FATAL_ERROR "${PROGRAM} has no cases named ${unlisted}:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "${tests}")
