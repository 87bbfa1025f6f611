# SPDX-License-Identifier: MIT
# Settings that the project's own targets share: warnings and sanitizers.
# They are applied per target, never globally, so that a project that adds
# this one as a subdirectory keeps its own flags.

set(TARNVEL_SANITIZE "" CACHE STRING
    "Comma-separated sanitizers for the project's own targets (e.g. address,undefined)")

option(TARNVEL_LINT "Run clang-tidy and cppcheck on the project's sources as they build" OFF)
if(TARNVEL_LINT)
    find_program(TARNVEL_CLANG_TIDY clang-tidy REQUIRED)
    find_program(TARNVEL_CPPCHECK cppcheck REQUIRED)
    # unusedStructMember: the test tables' members are read through
    # GoogleTest's GetParam(), which cppcheck does not follow.
    set(tarnvel_cppcheck_command ${TARNVEL_CPPCHECK}
        --enable=warning,style,performance,portability --error-exitcode=1 --inline-suppr
        --quiet --library=googletest --suppress=missingIncludeSystem
        --suppress=unmatchedSuppression --suppress=unusedStructMember)
endif()

function(tarnvel_apply_build_options target)
    if(NOT PROJECT_IS_TOP_LEVEL)
        return()
    endif()
    if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    endif()
    if(TARNVEL_LINT)
        set_target_properties(${target} PROPERTIES
            C_CLANG_TIDY ${TARNVEL_CLANG_TIDY}
            CXX_CLANG_TIDY ${TARNVEL_CLANG_TIDY}
            C_CPPCHECK "${tarnvel_cppcheck_command}"
            CXX_CPPCHECK "${tarnvel_cppcheck_command};--std=c++17")
    endif()
    if(TARNVEL_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=${TARNVEL_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=${TARNVEL_SANITIZE})
    endif()
endfunction()
