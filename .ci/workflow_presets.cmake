# SPDX-License-Identifier: MIT
# Prints each workflow preset of CMakePresets.json, read with CMake's JSON
# parser, one a line: its name and, after a tab, the name of its last
# build step, a build preset through which CMake finds the workflow's
# build directory.
#   cmake -P .ci/workflow_presets.cmake
cmake_policy(VERSION 3.25)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" workflowPresets ${index} name)
    set(build "")
    string(JSON steps LENGTH "${presets}" workflowPresets ${index} steps)
    math(EXPR last_step "${steps} - 1")
    foreach(step RANGE ${last_step})
        string(JSON type GET "${presets}" workflowPresets ${index} steps ${step} type)
        if(type STREQUAL "build")
            string(JSON build GET "${presets}" workflowPresets ${index} steps ${step} name)
        endif()
    endforeach()
    if(NOT build)
        message(FATAL_ERROR "the workflow preset ${name} has no build step")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}\t${build}")
endforeach()
