# SPDX-License-Identifier: MIT
# The options of the project's own builds, when it is the top-level
# project (warnings, sanitizers, lint, the benchmark), and
# tarnvel_apply_build_options, which applies them and the hardening to one
# target: per target, never globally.

set(TARNVEL_SANITIZE "" CACHE STRING
    "Comma-separated sanitizers for the project's own targets (e.g. address,undefined)")

option(TARNVEL_BUILD_BENCHMARKS "Build the benchmark, tarnvel_bench" OFF)
option(TARNVEL_LINT "Run clang-tidy and cppcheck on the project's sources as they build" OFF)
if(TARNVEL_LINT)
    find_program(TARNVEL_CLANG_TIDY clang-tidy REQUIRED)
    find_program(TARNVEL_CPPCHECK cppcheck REQUIRED)
    # unusedStructMember: the members of the test tables are read by the
    # check that register_cases (tests/support/named_cases.hpp) hands each
    # case, which cppcheck does not follow.
    set(tarnvel_cppcheck_command ${TARNVEL_CPPCHECK}
        --enable=warning,style,performance,portability --error-exitcode=1 --inline-suppr
        --quiet --library=googletest --suppress=missingIncludeSystem
        --suppress=unmatchedSuppression --suppress=unusedStructMember)
endif()

# Warnings, lint, sanitizers and hardening for one of the project's targets.
function(tarnvel_apply_build_options target)
    set(gnu_like $<OR:$<COMPILE_LANG_AND_ID:C,GNU,Clang>,$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>>)
    target_compile_options(${target} PRIVATE
        $<${gnu_like}:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion>)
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
    tarnvel_harden(${target})
endfunction()
