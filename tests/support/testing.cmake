# SPDX-License-Identifier: MIT
# How a test is added, how it skips, and how the skips are reported; used
# by this tree's tests and by the tests of an installed tarnvel alike.
#
# A test that cannot run here prints a line "skipped: <why>" and ends; CTest
# counts it as skipped, and after every run the reasons are listed (see
# skip_report.cmake).  With TARNVEL_NO_SKIPS=1 in the environment, any skip
# fails the run.

set(TARNVEL_SKIP_MARKER "skipped:")
set(TARNVEL_SKIP_REGULAR_EXPRESSION "${TARNVEL_SKIP_MARKER} ")

# tarnvel_add_test(<name> COMMAND <command>... [other add_test arguments])
function(tarnvel_add_test name)
    add_test(NAME ${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "${TARNVEL_SKIP_REGULAR_EXPRESSION}")
endfunction()

# A test that this configuration knows will skip, for example for a
# missing tool; configure says so too.
function(tarnvel_add_skipped_test name why)
    message(STATUS "Test ${name} will skip: ${why}")
    tarnvel_add_test(${name} COMMAND ${CMAKE_COMMAND} -E echo "${TARNVEL_SKIP_MARKER} ${why}")
endfunction()

# Tests that do not apply to this configuration at all, and so are not
# added; configure says why.
function(tarnvel_leave_out what why)
    message(STATUS "Left out here: ${what}: ${why}")
endfunction()

# A C program is linked as C, as a C caller of the installed library
# would link it, even when it links C++ object code of the library's.
function(tarnvel_link_as_c target)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
endfunction()

# After every test run CTest reports the skips from its log.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/CTestCustom.cmake" CONTENT [[
set(CTEST_CUSTOM_POST_TEST "\"${CMAKE_COMMAND}\" \"-DLOG_DIR=${CMAKE_BINARY_DIR}/Testing/Temporary\" \"-DMARKER=${TARNVEL_SKIP_MARKER}\" -P \"${CMAKE_CURRENT_LIST_DIR}/skip_report.cmake\"")
]])
