# Settings that the project's own targets share: warnings and sanitizers.
# They are applied per target, never globally, so that a project that adds
# this one as a subdirectory keeps its own flags.

set(TARNVEL_SANITIZE "" CACHE STRING
    "Comma-separated sanitizers for the project's own targets (e.g. address,undefined)")

function(tarnvel_apply_build_options target)
    if(NOT PROJECT_IS_TOP_LEVEL)
        return()
    endif()
    if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    endif()
    if(TARNVEL_SANITIZE)
        target_compile_options(${target} PRIVATE
            -fsanitize=${TARNVEL_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=${TARNVEL_SANITIZE})
    endif()
endfunction()
