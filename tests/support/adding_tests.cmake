# SPDX-License-Identifier: MIT
# How a test is added, skipped at configure time or left out
# (HACKING.md, "Tests"), and what every test has.

# tarnvel_add_test(<name> COMMAND <command>... [other add_test arguments])
# Each argument reaches add_test whole, even one with a semicolon in it.
function(tarnvel_add_test name)
    set(arguments "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last})
        string(REPLACE ";" "\\;" argument "${ARGV${i}}")
        list(APPEND arguments "${argument}")
    endforeach()
    add_test(NAME ${name} ${arguments})
    tarnvel_test_properties(${name})
endfunction()
# What every test of the build has: the skip exit status, a time limit, so
# that a hang fails in two minutes, not in CTest's default of 25 (a test
# may set a longer one), and an environment that gives the shell scripts
# the skip rule (skip_rule.cmake).  The GoogleTest cases get the same
# (gtest_tests.cmake).
set(TARNVEL_TEST_TIMEOUT 120)
function(tarnvel_test_properties name)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${TARNVEL_SKIP_EXIT_CODE} TIMEOUT ${TARNVEL_TEST_TIMEOUT}
        ENVIRONMENT "${TARNVEL_TEST_ENVIRONMENT}")
endfunction()
# A test that this configuration knows will skip, for example for a
# missing tool; configure says so too.
function(tarnvel_add_skipped_test name why)
    message(STATUS "Test ${name} will skip: ${why}")
    tarnvel_add_test(${name} COMMAND ${TARNVEL_SKIP_COMMAND} "${why}")
endfunction()

# Tests that do not apply to this configuration at all, and so are not
# added; configure says why.  A build of the whole suite
# (TARNVEL_WHOLE_SUITE, as the dev preset has it) leaves out nothing
# unseen: each runs as a test that skips, saying why, which a run without
# skips (TARNVEL_NO_SKIPS=1) fails.
#   tarnvel_leave_out(<list of tests or patterns> <why>)
function(tarnvel_leave_out tests why)
    list(JOIN tests ", " names)
    message(STATUS "Left out here: ${names}: ${why}")
    if(TARNVEL_WHOLE_SUITE)
        foreach(test IN LISTS tests)
            tarnvel_add_test(${test} COMMAND ${TARNVEL_SKIP_COMMAND} "this build leaves it out: ${why}")
        endforeach()
    endif()
endfunction()
