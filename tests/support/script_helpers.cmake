# SPDX-License-Identifier: MIT
# What the test scripts (cmake -P) share.
#   tarnvel_run(<command>...): runs a command that must succeed, in the C
#     locale, since what tools print is read as text whatever locale the
#     tests run in; its standard output is left in run_output and its
#     standard error in run_error, and a failure shows all it said.
#   tarnvel_fresh_work_dir(<dir>): empties a test's scratch directory, or
#     fails naming it, since runs by different users may share a build tree.
# A script that builds a project of its own is given the generator, make
# program and configuration of the build under test (-DGENERATOR,
# -DMAKE_PROGRAM, -DCONFIG: TARNVEL_NESTED_BUILD in tests/CMakeLists.txt), and
# configures with tarnvel_nested_configure, builds and installs with
# tarnvel_nested_config and tests with tarnvel_nested_ctest_config, so
# that it needs no other build tool and takes no other configuration's
# files.
include_guard(GLOBAL)

set(tarnvel_nested_configure "")
set(tarnvel_nested_config "")
set(tarnvel_nested_ctest_config "")
if(GENERATOR)
    list(APPEND tarnvel_nested_configure -G "${GENERATOR}")
endif()
if(MAKE_PROGRAM)
    list(APPEND tarnvel_nested_configure "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(CONFIG)
    list(APPEND tarnvel_nested_configure "-DCMAKE_BUILD_TYPE=${CONFIG}")
    set(tarnvel_nested_config --config "${CONFIG}")
    set(tarnvel_nested_ctest_config -C "${CONFIG}")
endif()

function(tarnvel_run)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C -- ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${command}\n${out}${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
    set(run_error "${err}" PARENT_SCOPE)
endfunction()

function(tarnvel_fresh_work_dir dir)
    file(REMOVE_RECURSE "${dir}")
    if(EXISTS "${dir}")
        message(FATAL_ERROR "cannot clear the work directory ${dir}: remove it by hand (it may "
            "belong to another user who ran the tests here)")
    endif()
endfunction()
