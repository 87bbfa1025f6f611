# SPDX-License-Identifier: MIT
# Prints the layers (the part of a test's name before its first dot) of
# the tests that a build directory holds, one a line, as CTest lists them
# (--show-only=json-v1): under TARNVEL_NO_SKIPS=1 a passing run ran each.
#   cmake -DBUILD_DIR=<build directory> -P .ci/layers.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir "${BUILD_DIR}" --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed (${rc}) in ${BUILD_DIR}")
endif()
string(JSON count LENGTH "${listing}" tests)
set(layers "")
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name GET "${listing}" tests ${index} name)
        string(REGEX REPLACE "\\..*" "" layer "${name}")
        list(APPEND layers "${layer}")
    endforeach()
endif()
list(REMOVE_DUPLICATES layers)
foreach(layer IN LISTS layers)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${layer}")
endforeach()
