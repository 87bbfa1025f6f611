# SPDX-License-Identifier: MIT
# Prints the names of the workflow presets of CMakePresets.json, one a
# line, read with CMake's JSON parser.
#   cmake -P .ci/workflow_presets.cmake
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" workflowPresets ${index} name)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}")
endforeach()
