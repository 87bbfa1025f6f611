# SPDX-License-Identifier: MIT
# Compares the tests that CTest has in a build with the committed record of
# them, or writes the record anew from the build.  A table that registers
# fewer cases than it lists, or a test lost on the way, shows as a missing
# name; a new test adds its name to the record.
#   cmake -DMODE=<check|update> -DBUILD_DIR=<build> -DWORK_DIR=<scratch>
#         -DNAMES_FILE=<file> -P check_test_names.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/script_helpers.cmake)
tarnvel_ctest_names(names "${BUILD_DIR}" "${WORK_DIR}")
list(LENGTH names count)

set(update_command "cmake --build <build directory> --target tarnvel_test_names_record")
if(MODE STREQUAL "update")
    list(JOIN names "\n" text)
    file(WRITE "${NAMES_FILE}" "${text}\n")
    message(STATUS "wrote ${count} test names to ${NAMES_FILE}; review it with git diff before committing")
    return()
endif()

file(STRINGS "${NAMES_FILE}" recorded)
set(missing "${recorded}")
list(REMOVE_ITEM missing ${names})
set(unrecorded "${names}")
list(REMOVE_ITEM unrecorded ${recorded})
if(missing OR unrecorded)
    list(JOIN missing "\n    " missing)
    list(JOIN unrecorded "\n    " unrecorded)
    message(FATAL_ERROR "the tests here differ from ${NAMES_FILE}:\n"
        "  recorded, but not here:\n    ${missing}\n  here, but not recorded:\n    ${unrecorded}\n"
        "A lost test is a fault to mend.  If tests were added or renamed on purpose, write the "
        "record anew with\n  ${update_command}\nand commit it.")
endif()
message(STATUS "the ${count} tests here are the recorded ones")
