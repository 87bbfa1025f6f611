# SPDX-License-Identifier: MIT
# The one check that a binary needs nothing but the C library: what a C
# program, the shared library and an installed consumer are held to.
#
#   tarnvel_check_needs_only_c_library(<binary> <result variable>
#       READELF <readelf> C_LIBRARY <name> [LIBRARY <libtarnvel.so the binary
#       was linked with>] [SANITIZED <sanitizers>])
#
# The result is empty when the binary passes, and says what is wrong
# otherwise.  C_LIBRARY is the C library's name as binaries record it
# (TARNVEL_C_LIBRARY, which c_library_probe.cmake finds), or empty where programs
# link it statically.  A binary that needs libtarnvel.so is held to the
# library's own needs as well, read from LIBRARY.  A dynamically linked
# binary must need the C library; a static one needs nothing.  The
# runtimes of SANITIZED builds are left out.

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

set(TARNVEL_SANITIZER_LIBRARY_NAME "^lib(asan|ubsan|tsan|lsan)\\.")

# The NEEDED entries of a binary's dynamic section, in order.
function(tarnvel_needed_libraries out binary readelf)
    tarnvel_run(${readelf} -d ${binary})
    string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${run_output}")
    list(TRANSFORM entries REPLACE ".*\\[(.+)\\]" "\\1")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(tarnvel_check_needs_only_c_library binary out)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "READELF;C_LIBRARY;LIBRARY" "SANITIZED")
    tarnvel_needed_libraries(needs ${binary} ${arg_READELF})
    set(dynamic OFF)
    if(needs)
        set(dynamic ON)
    endif()
    set(problems "")
    if("${needs}" MATCHES "(^|;)libtarnvel\\.so")
        list(FILTER needs EXCLUDE REGEX "^libtarnvel\\.so")
        if(arg_LIBRARY)
            tarnvel_needed_libraries(library_needs ${arg_LIBRARY} ${arg_READELF})
            list(APPEND needs ${library_needs})
            list(REMOVE_DUPLICATES needs)
        else()
            string(APPEND problems "needs libtarnvel.so, but no LIBRARY was given to follow; ")
        endif()
    endif()
    if(arg_SANITIZED)
        list(FILTER needs EXCLUDE REGEX "${TARNVEL_SANITIZER_LIBRARY_NAME}")
    endif()
    set(others "${needs}")
    set(c_libraries 0)
    if(arg_C_LIBRARY)
        list(REMOVE_ITEM others "${arg_C_LIBRARY}")
        foreach(need IN LISTS needs)
            if(need STREQUAL arg_C_LIBRARY)
                math(EXPR c_libraries "${c_libraries} + 1")
            endif()
        endforeach()
    endif()
    if(others)
        string(APPEND problems "needs more than the C library: ${others}; ")
    endif()
    if(dynamic AND NOT c_libraries EQUAL 1)
        string(APPEND problems "needs the C library ${c_libraries} times; ")
    endif()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()
