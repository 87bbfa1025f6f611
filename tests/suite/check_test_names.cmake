# SPDX-License-Identifier: MIT
# Compares the tests that CTest has in a build with the committed record of
# them, or writes the record anew from the build.  A table that registers
# fewer cases than it lists, or a test lost on the way, shows as a missing
# name; a new test adds its name to the record.
#   cmake -DMODE=<check|update> -DBUILD_DIR=<build> -DWORK_DIR=<scratch>
#         -DRECORD=<file> -P check_test_names.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
# ctest lists the tests from a copy of the build's test files: run in the
# build itself, it would replace the log of the test run it is part of.
# The files are the top one and those its subdirs() name, and so on down:
# test projects that other tests build in the tree have files of their
# own, which come and go while this runs beside them.
tarnvel_fresh_work_dir("${WORK_DIR}")
set(pending ".")
while(pending)
    list(POP_FRONT pending directory)
    file(COPY "${BUILD_DIR}/${directory}/CTestTestfile.cmake" DESTINATION "${WORK_DIR}/${directory}"
        NO_SOURCE_PERMISSIONS)
    file(STRINGS "${BUILD_DIR}/${directory}/CTestTestfile.cmake" subdirs REGEX "^subdirs\\(")
    foreach(line IN LISTS subdirs)
        string(REGEX REPLACE "^subdirs\\(\"?([^\")]*)\"?\\)$" "\\1" subdir "${line}")
        if(IS_ABSOLUTE "${subdir}")
            file(RELATIVE_PATH subdir "${BUILD_DIR}/${directory}" "${subdir}")
        endif()
        list(APPEND pending "${directory}/${subdir}")
    endforeach()
endwhile()
tarnvel_ctest_names(names "${WORK_DIR}")
list(LENGTH names count)

set(update_command "cmake --build <build directory> --target tarnvel_test_names_record")
if(MODE STREQUAL "update")
    list(JOIN names "\n" text)
    file(WRITE "${RECORD}" "${text}\n")
    message(STATUS "wrote ${count} test names to ${RECORD}; review it with git diff before committing")
    file(REMOVE_RECURSE "${WORK_DIR}")
    return()
endif()

file(STRINGS "${RECORD}" recorded)
set(missing "${recorded}")
list(REMOVE_ITEM missing ${names})
set(unrecorded "${names}")
list(REMOVE_ITEM unrecorded ${recorded})
if(missing OR unrecorded)
    list(JOIN missing "\n    " missing)
    list(JOIN unrecorded "\n    " unrecorded)
    message(FATAL_ERROR "the tests here differ from ${RECORD}:\n"
        "  recorded, but not here:\n    ${missing}\n  here, but not recorded:\n    ${unrecorded}\n"
        "A lost test is a fault to mend.  If tests were added or renamed on purpose, write the "
        "record anew with\n  ${update_command}\nand commit it.")
endif()
message(STATUS "the ${count} tests here are the recorded ones")
file(REMOVE_RECURSE "${WORK_DIR}")
