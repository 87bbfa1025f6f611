# SPDX-License-Identifier: MIT
# What the test scripts (cmake -P) share.
#   tarnvel_run(<command>...): runs a command that must succeed, in the C
#     locale, since what tools print is read as text whatever locale the
#     tests run in; its standard output is left in run_output and its
#     standard error in run_error, and a failure shows all it said.
#   tarnvel_fresh_work_dir(<dir>): empties a test's scratch directory, or
#     fails naming it, since runs by different users may share a build tree.
#   tarnvel_ctest_names(<out> <build dir> <scratch dir>): the names of the
#     tests a build directory holds, as ctest --show-only=json-v1 lists
#     them, read with CMake's JSON parser.  ctest lists them from a copy
#     of the build's test files in the scratch directory: run in the build
#     itself, it would write the build's Testing/Temporary/LastTest.log
#     anew, the log of the last run.  The files are the top one and those
#     its subdirs() name, and so on down.
# A script that builds a project of its own is given the generator, make
# program and configuration of the build under test (-DGENERATOR,
# -DMAKE_PROGRAM, -DCONFIG: TARNVEL_NESTED_BUILD in adding_tests.cmake), and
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

function(tarnvel_ctest_names out build scratch)
    # subdirs() may name a full path, taken relative to the build's.
    get_filename_component(build "${build}" ABSOLUTE)
    tarnvel_fresh_work_dir("${scratch}")
    set(pending ".")
    while(pending)
        list(POP_FRONT pending directory)
        file(COPY "${build}/${directory}/CTestTestfile.cmake" DESTINATION "${scratch}/${directory}"
            NO_SOURCE_PERMISSIONS)
        file(STRINGS "${build}/${directory}/CTestTestfile.cmake" subdirs REGEX "^subdirs\\(")
        foreach(line IN LISTS subdirs)
            string(REGEX REPLACE "^subdirs\\(\"?([^\")]*)\"?\\)$" "\\1" subdir "${line}")
            if(IS_ABSOLUTE "${subdir}")
                file(RELATIVE_PATH subdir "${build}/${directory}" "${subdir}")
            endif()
            list(APPEND pending "${directory}/${subdir}")
        endforeach()
    endwhile()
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
