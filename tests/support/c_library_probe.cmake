# SPDX-License-Identifier: MIT
# The C library as this toolchain names it (libc.so.6, libc.so.6.1 on
# alpha, libc.so with musl): the one library that a dynamically linked C
# program calling only getuid() needs, even where this build links its
# own programs statically.  The needs checks hold every binary to it
# (needed_libraries.cmake).
function(tarnvel_find_c_library)
    set(CMAKE_EXE_LINKER_FLAGS "")
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/tarnvel_c_library_probe)
    try_compile(linked SOURCE_FROM_CONTENT probe.c
        "#include <unistd.h>\nint main(void) { return getuid() == 0; }\n"
        COPY_FILE ${probe} OUTPUT_VARIABLE log)
    if(NOT linked)
        message(FATAL_ERROR "a C program that calls getuid() does not build:\n${log}")
    endif()
    include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/needed_libraries.cmake)
    tarnvel_needed_libraries(needs ${probe} ${CMAKE_READELF})
    set(sanitizer_runtimes "${needs}")
    list(FILTER sanitizer_runtimes INCLUDE REGEX "${TARNVEL_SANITIZER_LIBRARY_NAME}")
    if(sanitizer_runtimes)
        # The advice gives the flags without their sanitizers, which the
        # cache keeps until they are given anew.
        set(sanitizers "")
        set(settings "")
        foreach(language IN ITEMS C CXX)
            separate_arguments(flags UNIX_COMMAND "${CMAKE_${language}_FLAGS}")
            set(rest "${flags}")
            list(FILTER rest EXCLUDE REGEX "^-fsanitize=")
            list(FILTER flags INCLUDE REGEX "^-fsanitize=")
            list(TRANSFORM flags REPLACE "^-fsanitize=" "")
            list(APPEND sanitizers ${flags})
            list(JOIN rest " " rest)
            string(APPEND settings " \"-DCMAKE_${language}_FLAGS=${rest}\"")
        endforeach()
        list(REMOVE_DUPLICATES sanitizers)
        list(JOIN sanitizers "," sanitizers)
        if(NOT sanitizers)
            set(sanitizers "<sanitizers>")
        endif()
        message(FATAL_ERROR "a C program that calls getuid() needs [${needs}]: the compiler's "
            "flags hold a sanitizer, whose runtime every program then needs, and the tests would "
            "count it against the library.  Give the sanitizers to TARNVEL_SANITIZE instead, which "
            "builds the project's own targets with them and tells the tests; in this build "
            "directory:\n  cmake${settings} -DTARNVEL_SANITIZE=${sanitizers} \"${CMAKE_BINARY_DIR}\"\n"
            "(the asan and tsan presets do the same: cmake --workflow --preset asan).")
    endif()
    list(LENGTH needs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "a C program that calls getuid() needs [${needs}]: which is the C library?")
    endif()
    set(TARNVEL_C_LIBRARY "${needs}" CACHE INTERNAL "The C library's name, as programs record it")
    message(STATUS "The C library, as programs record it: ${needs}")
endfunction()
# The checks of the built binaries read ELF files: a target whose programs
# are of another format, as CMake found from the compiler's own output
# (Mach-O on macOS), leaves them out.
set(TARNVEL_TARGET_ELF OFF)
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    set(TARNVEL_TARGET_ELF ON)
    if(NOT DEFINED TARNVEL_C_LIBRARY)
        tarnvel_find_c_library()
    endif()
else()
    message(STATUS "The target's programs are ${CMAKE_EXECUTABLE_FORMAT} files, not ELF: "
        "the checks that read ELF files are left out")
endif()
