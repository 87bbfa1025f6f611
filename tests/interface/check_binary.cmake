# SPDX-License-Identifier: MIT
# Checks what a built binary defines, refers to, needs and carries.
#   cmake -DCHECK=<module|shared_library|c_program> -DFILES=<paths> -DNM=<nm> -DREADELF=<readelf>
#         [-DSANITIZED=<sanitizers>] [-DVERSION_NODE=<node>] [-DHARDENED=ON]
#         [-DCF_PROTECTION=ON] [-DLIBRARY=<shared library a C program links>]
#         -P check_binary.cmake
# module: the library's object code defines only the public function, refers
#   only to the identity queries and holds no writable data (so no state);
#   with CF_PROTECTION it is marked for IBT and SHSTK.
# shared_library: exports only the public function, in VERSION_NODE if
#   given, needs only the C library; if HARDENED, has RELRO, immediate
#   binding and a non-executable stack.
# c_program: a C program needs nothing but the C library and, through
#   LIBRARY, what the shared library needs.
# Sanitizer builds add their runtime's symbols, sections and libraries;
# those are left out of the comparison.

set(public_symbols TARNVEL_issetugid)
set(identity_queries getegid geteuid getgid getuid)
set(sanitizer_symbol "^__(asan|ubsan|tsan|lsan|sanitizer)_|^__odr_asan")
# Not part of the module's interface: the linker's table, and the hidden
# helper that 32-bit x86 position-independent code shares between objects.
set(abi_symbol "^_GLOBAL_OFFSET_TABLE_$|^__x86\\.get_pc_thunk\\.")
set(sanitizer_library "^lib(asan|ubsan|tsan|lsan)\\.")
# Where a sanitizer registers its module constructor.
set(sanitizer_section "^\\.(init|fini)_array")
set(c_library "^libc\\.so(\\.[0-9]+)?$")

set(failures "")

function(run_tool out)  # command...
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed: ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(lines_of out text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Symbol names from nm; VERSIONED keeps "@VERSION" suffixes.
function(symbols out versioned)  # nm arguments...
    run_tool(text ${NM} ${ARGN} ${FILES})
    lines_of(lines "${text}")
    set(names "")
    foreach(line IN LISTS lines)
        # "[address] TYPE name" for symbols; "file:" headers in archives.
        if(line MATCHES "^ *([0-9a-fA-F]+ +)?[A-Za-z] +([^ ]+)$")
            set(name "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "@.*" "" bare "${name}")
            # A version node's own symbol: "NODE" to some tools, "NODE@@NODE" to others.
            if(NOT versioned OR name STREQUAL "${bare}@@${bare}")
                set(name "${bare}")
            endif()
            if(NOT (SANITIZED AND bare MATCHES "${sanitizer_symbol}") AND NOT bare MATCHES "${abi_symbol}")
                list(APPEND names "${name}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(needed_libraries out file)
    run_tool(text ${READELF} -d ${file})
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

# Allocated, writable sections of non-zero size: .data, .bss, .tbss, ...
function(writable_sections out)
    run_tool(text ${READELF} -SW ${FILES})
    lines_of(lines "${text}")
    set(sections "")
    foreach(line IN LISTS lines)
        if(line MATCHES "\\] +([^ ]+) +[A-Z_0-9]+ +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+) +[0-9a-f]+ +([A-Za-z]*) ")
            set(name "${CMAKE_MATCH_1}")
            set(size "${CMAKE_MATCH_2}")
            set(flags "${CMAKE_MATCH_3}")
            if(flags MATCHES "W" AND flags MATCHES "A" AND NOT size MATCHES "^0+$"
                    AND NOT (SANITIZED AND name MATCHES "${sanitizer_section}"))
                list(APPEND sections "${name}")
            endif()
        endif()
    endforeach()
    set(${out} "${sections}" PARENT_SCOPE)
endfunction()

macro(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        string(APPEND failures "  ${what}: got [${actual}], expected [${expected}]\n")
    endif()
endmacro()

macro(expect_match what text regex)
    if(NOT "${text}" MATCHES "${regex}")
        string(APPEND failures "  ${what}: no match for ${regex}\n")
    endif()
endmacro()

# A dynamically linked binary needs the C library and, besides it, nothing.
function(expect_only_c_library what libraries dynamic)
    set(others "${libraries}")
    list(FILTER others EXCLUDE REGEX "${c_library}")
    list(FILTER libraries INCLUDE REGEX "${c_library}")
    list(LENGTH libraries c_libraries)
    if(dynamic)
        expect("${what}: C library" "${c_libraries}" "1")
    endif()
    expect("${what}: other needed libraries" "${others}" "")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "module")
    symbols(defined OFF -g --defined-only)
    expect("global symbols defined" "${defined}" "${public_symbols}")
    symbols(referenced OFF -u)
    expect("symbols referred to" "${referenced}" "${identity_queries}")
    writable_sections(writable)
    expect("writable data (the module keeps no state)" "${writable}" "")
    if(CF_PROTECTION)
        run_tool(notes ${READELF} -n ${FILES})
        expect_match("x86 feature notes" "${notes}" "x86 feature: IBT, SHSTK")
    endif()
elseif(CHECK STREQUAL "shared_library")
    symbols(exported ON -D --defined-only)
    set(expected_exports "${public_symbols}")
    if(VERSION_NODE)
        list(TRANSFORM expected_exports APPEND "@@${VERSION_NODE}")
        list(APPEND expected_exports "${VERSION_NODE}")
        list(SORT expected_exports)
    endif()
    expect("exported symbols" "${exported}" "${expected_exports}")
    needed_libraries(libraries ${FILES})
    expect_only_c_library("needed libraries" "${libraries}" ON)
    if(HARDENED)
        run_tool(dynamic ${READELF} -d ${FILES})
        expect_match("immediate binding" "${dynamic}" "\\((FLAGS|FLAGS_1)\\)[^\n]*NOW")
        run_tool(segments ${READELF} -lW ${FILES})
        expect_match("RELRO segment" "${segments}" "GNU_RELRO")
        expect_match("non-executable stack" "${segments}" "GNU_STACK[^\n]* RW  ")
    endif()
elseif(CHECK STREQUAL "c_program")
    needed_libraries(libraries ${FILES})
    set(is_dynamic OFF)
    if(libraries)
        set(is_dynamic ON)
    endif()
    if(LIBRARY AND "${libraries}" MATCHES "libtarnvel\\.so")
        list(FILTER libraries EXCLUDE REGEX "^libtarnvel\\.so")
        needed_libraries(library_needs ${LIBRARY})
        list(APPEND libraries ${library_needs})
        list(REMOVE_DUPLICATES libraries)
    endif()
    expect_only_c_library("a C program's needed libraries, with the library's own" "${libraries}" ${is_dynamic})
else()
    message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

if(failures)
    message(FATAL_ERROR "${FILES}:\n${failures}")
endif()
message(STATUS "${CHECK} ${FILES}: as expected")
