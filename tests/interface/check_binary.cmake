# SPDX-License-Identifier: MIT
# Checks what a built binary defines, refers to and needs.
#   cmake -DCHECK=<module|static_library|shared_library|c_program> -DFILES=<paths>
#         -DNM=<nm> -DREADELF=<readelf> [-DSANITIZED=<sanitizers>] -P check_binary.cmake
# Sanitizer builds add their runtime's symbols and libraries; those are
# left out of the comparison.

set(public_symbols TARNVEL_issetugid)
set(identity_queries getegid geteuid getgid getuid)
set(sanitizer_symbol "^__(asan|ubsan|tsan|lsan|sanitizer)_|^__odr_asan")
# Not part of the module's interface: the linker's table, and the hidden
# helper that 32-bit x86 position-independent code shares between objects.
set(abi_symbol "^_GLOBAL_OFFSET_TABLE_$|^__x86\\.get_pc_thunk\\.")
set(sanitizer_library "^lib(asan|ubsan|tsan|lsan)\\.")

set(failures "")

function(symbols out)  # nm arguments...
    execute_process(COMMAND ${NM} ${ARGN} ${FILES}
        OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${NM} ${ARGN} failed: ${err}")
    endif()
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(names "")
    foreach(line IN LISTS lines)
        # "[address] TYPE name" for symbols; "file:" headers in archives.
        if(line MATCHES "^ *([0-9a-fA-F]+ +)?[A-Za-z] +([^ ]+)$")
            set(name "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "@.*" "" name "${name}")
            if(NOT (SANITIZED AND name MATCHES "${sanitizer_symbol}") AND NOT name MATCHES "${abi_symbol}")
                list(APPEND names "${name}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(needed_libraries out)
    execute_process(COMMAND ${READELF} -d ${FILES}
        OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${READELF} -d failed: ${err}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${text}")
    set(libraries "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\[(.+)\\]" "\\1" library "${entry}")
        if(NOT (SANITIZED AND library MATCHES "${sanitizer_library}"))
            list(APPEND libraries "${library}")
        endif()
    endforeach()
    set(${out} "${libraries}" PARENT_SCOPE)
endfunction()

macro(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        string(APPEND failures "  ${what}: got [${actual}], expected [${expected}]\n")
    endif()
endmacro()

# The C library must be needed; besides it only libraries matching allowed.
function(expect_only_c_library what allowed)
    needed_libraries(libraries)
    set(others "${libraries}")
    list(FILTER others EXCLUDE REGEX "^libc\\.so|${allowed}")
    list(FILTER libraries INCLUDE REGEX "^libc\\.so")
    expect("${what}: C library" "${libraries}" "libc.so.6")
    expect("${what}: other needed libraries" "${others}" "")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "module" OR CHECK STREQUAL "static_library")
    symbols(defined -g --defined-only)
    expect("global symbols defined" "${defined}" "${public_symbols}")
    symbols(referenced -u)
    expect("symbols referred to" "${referenced}" "${identity_queries}")
elseif(CHECK STREQUAL "shared_library")
    symbols(exported -D --defined-only)
    expect("exported symbols" "${exported}" "${public_symbols}")
    expect_only_c_library("needed libraries" "^$")
elseif(CHECK STREQUAL "c_program")
    expect_only_c_library("a C program's needed libraries" "^libtarnvel\\.so")
else()
    message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

if(failures)
    message(FATAL_ERROR "${FILES}:\n${failures}")
endif()
message(STATUS "${CHECK} ${FILES}: as expected")
