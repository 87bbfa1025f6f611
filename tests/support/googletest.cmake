# SPDX-License-Identifier: MIT
# GoogleTest programs: their main, and tarnvel_add_gtest(<target>), which
# links a program with it and adds a CTest test for each of its tests,
# named as GoogleTest names it (<suite>.<test>).  Needs GTest::gtest.
#
# The tests are listed from the built program (gtest_tests.cmake, after
# every build of it), as CMake's GoogleTest module does, but without the
# module's skip pattern: that one counts any output with "[  SKIPPED ]" as
# a skip whatever the exit status, while here a test skips by its exit
# status alone, which gtest_main.cpp gives.

add_library(tarnvel_gtest_main STATIC ${CMAKE_CURRENT_LIST_DIR}/gtest_main.cpp)
target_link_libraries(tarnvel_gtest_main PUBLIC tarnvel_test_support GTest::gtest)
target_compile_features(tarnvel_gtest_main PRIVATE cxx_std_17)

set(tarnvel_gtest_tests_script ${CMAKE_CURRENT_LIST_DIR}/gtest_tests.cmake)

# tarnvel_add_gtest(<target> [PREFIX <name prefix>] [LAUNCHER <command>...]
#     [CASES <case>...]): the cases' names begin with the prefix, each
#     runs through the launcher, and only the cases named are added
#     (all where none is).
function(tarnvel_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "LAUNCHER;CASES")
    target_link_libraries(${target} PRIVATE tarnvel_gtest_main)
    target_compile_features(${target} PRIVATE cxx_std_17)
    # Its tests are listed by running it, which a cross build without an
    # emulator cannot do: the program is built, its tests not added.
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
        tarnvel_leave_out("the tests of ${target}"
            "they are listed by running the program, which this cross build cannot run; the program is built")
        return()
    endif()
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
            "-DEMULATOR=$<TARGET_PROPERTY:${target},CROSSCOMPILING_EMULATOR>"
            -DSKIP_EXIT_CODE=${TARNVEL_SKIP_EXIT_CODE} -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -DOUTPUT=${tests_file} -DTIMEOUT=${TARNVEL_TEST_TIMEOUT}
            "-DPREFIX=${arg_PREFIX}" "-DLAUNCHER=${arg_LAUNCHER}" "-DCASES=${arg_CASES}"
            "-DENVIRONMENT=${TARNVEL_TEST_ENVIRONMENT}"
            -P ${tarnvel_gtest_tests_script}
        BYPRODUCTS ${tests_file}
        COMMENT "Listing the tests of ${target}"
        VERBATIM)
    # CTest reads this file; until the program is built it has no tests to
    # add, and says so.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(WRITE ${include_file}
        "if(EXISTS \"${tests_file}\")\n"
        "    include(\"${tests_file}\")\n"
        "else()\n"
        "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
