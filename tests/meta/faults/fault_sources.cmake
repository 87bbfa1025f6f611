# SPDX-License-Identifier: MIT
# Every wrong library here has a row in the fault table: a source without
# a row would never run, and prove nothing.  (A row without a source
# fails at configure, where CMake finds no such file.)
#   tarnvel_check_fault_sources(<dir> <fault>...)
# or, as a script (how the check is shown to fail):
#   cmake -DFAULTS_DIR=<dir> "-DFAULTS=<fault>;..." -P fault_sources.cmake

function(tarnvel_check_fault_sources dir)
    file(GLOB unlisted RELATIVE "${dir}" "${dir}/*.cpp")
    list(TRANSFORM unlisted REPLACE "\\.cpp$" "")
    if(ARGN)
        list(REMOVE_ITEM unlisted ${ARGN})
    endif()
    if(unlisted)
        list(JOIN unlisted ", " unlisted)
        message(FATAL_ERROR "faults without a row in the fault table, so never run: ${unlisted} "
            "(in ${dir}); give each a row in tests/meta/faults/CMakeLists.txt")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tarnvel_check_fault_sources("${FAULTS_DIR}" ${FAULTS})
endif()
