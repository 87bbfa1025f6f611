# SPDX-License-Identifier: MIT
# GoogleTest, installed or built from TARNVEL_GTEST_SOURCE_DIR; the main
# of the GoogleTest programs, and tarnvel_add_gtest(<target>), which
# links a program with it and adds a CTest test for each of its tests,
# named as GoogleTest names it (<suite>.<test>).
#
# The tests are listed from the built program (gtest_tests.cmake, after
# every build of it), as CMake's GoogleTest module does, but without the
# module's skip pattern: that one counts any output with "[  SKIPPED ]" as
# a skip whatever the exit status, while here a test skips by its exit
# status alone, which gtest_main.cpp gives.

# Cross builds find no GoogleTest for their target, and build it from
# source instead; so does a build whose C++ library is not the one the
# installed GoogleTest was built for (clang with libc++).
set(TARNVEL_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build instead of an installed GoogleTest")
# Once more on each configure until it links: GoogleTest may have been
# installed since.
if(NOT TARNVEL_GTEST_SOURCE_DIR AND NOT TARNVEL_INSTALLED_GTEST_LINKS)
    add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/gtest_probe gtest_probe)
    if(NOT TARNVEL_INSTALLED_GTEST_FOUND)
        message(FATAL_ERROR "The C++ tests need GoogleTest, which was not found.  Install it "
            "(Debian: apt-get install libgtest-dev), or configure with "
            "-DTARNVEL_TESTS_CXX=OFF to run only the tests that need no GoogleTest.  "
            "The release preset builds the library and the demo without any tests.")
    elseif(NOT TARNVEL_INSTALLED_GTEST_LINKS)
        set(sources /usr/src/googletest)
        if(NOT EXISTS ${sources}/CMakeLists.txt)
            message(FATAL_ERROR "A program does not link with the installed GoogleTest "
                "(${TARNVEL_INSTALLED_GTEST_DIR}) with this compiler and its flags, whose C++ "
                "library may not be the one GoogleTest was built for (as with -stdlib=libc++).  "
                "Install GoogleTest's sources (Debian: apt-get install googletest) and configure "
                "with -DTARNVEL_GTEST_SOURCE_DIR=/usr/src/googletest, which builds it with this "
                "compiler, or with -DTARNVEL_TESTS_CXX=OFF.")
        endif()
        message(STATUS "A program does not link with the installed GoogleTest "
            "(${TARNVEL_INSTALLED_GTEST_DIR}) with this compiler and its flags: GoogleTest is "
            "built from ${sources}")
        set_property(CACHE TARNVEL_GTEST_SOURCE_DIR PROPERTY VALUE ${sources})
    endif()
endif()
if(TARNVEL_GTEST_SOURCE_DIR)
    # In a scope of its own: unoptimised and without debugging
    # information it builds three times faster, once per target.
    function(tarnvel_add_googletest)
        set(INSTALL_GTEST OFF)
        set(BUILD_GMOCK OFF)
        foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
            set(CMAKE_CXX_FLAGS_${config} -O0)
        endforeach()
        add_subdirectory(${TARNVEL_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
    endfunction()
    tarnvel_add_googletest()
else()
    find_package(GTest CONFIG REQUIRED)
endif()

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
