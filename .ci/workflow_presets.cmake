# SPDX-License-Identifier: MIT
# Prints the name of each workflow preset of CMakePresets.json, read with
# CMake's JSON parser, one a line; fails unless each ends with its run
# check, the build preset <name>-run-check.
#   cmake -P .ci/workflow_presets.cmake
cmake_policy(VERSION 3.25)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" workflowPresets ${index} name)
    string(JSON steps LENGTH "${presets}" workflowPresets ${index} steps)
    math(EXPR last_step "${steps} - 1")
    string(JSON check GET "${presets}" workflowPresets ${index} steps ${last_step} name)
    if(NOT check STREQUAL "${name}-run-check")
        message(FATAL_ERROR "the workflow preset ${name} ends with ${check}, not its run check, ${name}-run-check")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}")
endforeach()
