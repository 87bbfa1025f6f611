# SPDX-License-Identifier: MIT
# A test that the sources follow .clang-format.
find_program(TARNVEL_CLANG_FORMAT clang-format REQUIRED)
file(GLOB_RECURSE tarnvel_formatted_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/include/*.h
    ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/examples/*.c
    ${PROJECT_SOURCE_DIR}/bench/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.c
    ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.hpp)
tarnvel_add_test(lint.source_format
    COMMAND ${TARNVEL_CLANG_FORMAT} --dry-run --Werror ${tarnvel_formatted_sources})
