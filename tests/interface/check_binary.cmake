# SPDX-License-Identifier: MIT
# Checks what a built binary defines, refers to, needs and carries.
#   cmake -DCHECK=<object_code|shared_library|c_program> -DFILES=<paths> -DNM=<nm>
#         -DREADELF=<readelf> -DVERSION_SCRIPT=<src/tarnvel.map> -DC_LIBRARY=<name>
#         [-DSANITIZED=<sanitizers>]
#         [-DVERSIONED=ON] [-DHARDENED=ON] [-DRECORD=<hardening_record.txt>]
#         [-DLIBRARY=<shared library a C program links>] -P check_binary.cmake
# object_code: the library's object code defines only the exported
#   functions, as strong global functions, refers only to the identity
#   queries and holds no writable data (so no state); with RECORD it
#   carries the control-flow marks that the hardening record wants for its
#   machine (IBT and SHSTK on x86, BTI and PAC on 64-bit Arm).
# shared_library: exports only the exported functions, as strong global
#   functions, in their version nodes if VERSIONED, which the dynamic
#   section then defines, and needs only the C library; if HARDENED, has
#   RELRO, immediate binding and a non-executable stack.  Nothing here
#   depends on the linker.
# c_program: a C program needs nothing but the C library, and through
#   LIBRARY, nothing but what the shared library needs.
# Sanitizer builds add their runtime's symbols, sections and libraries;
# those are left out of the comparison.

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/needed_libraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/version_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/hardening_record.cmake)

tarnvel_read_version_script("${VERSION_SCRIPT}" version_nodes versioned_exports)
list(TRANSFORM versioned_exports REPLACE "@@.*" "" OUTPUT_VARIABLE exported_functions)
list(SORT exported_functions)
set(identity_queries getegid geteuid getgid getuid)
set(sanitizer_symbol "^__(asan|ubsan|tsan|lsan|sanitizer)_|^__odr_asan")
# Not dependencies: what the linker itself defines for the ABI, which no
# library provides (the global offset table, the TOC base of 64-bit
# PowerPC, the global pointers of MIPS and RISC-V), and the hidden helper
# that 32-bit x86 position-independent code shares between objects.
set(abi_symbol "^(_GLOBAL_OFFSET_TABLE_|\\.TOC\\.|_gp_disp|__gnu_local_gp|__global_pointer\\$)$|^__x86\\.get_pc_thunk\\.")
# Where a sanitizer registers its module constructor.
set(sanitizer_section "^\\.(init|fini)_array")
# Not state: the function descriptors of 64-bit PowerPC's ELFv1 ABI, which
# the loader fills in.
set(abi_section "^\\.opd$")

set(failures "")

function(lines_of out text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Symbol names from nm; VERSIONED keeps "@VERSION" suffixes.
function(symbols out versioned)  # nm arguments...
    tarnvel_run(${NM} ${ARGN} ${FILES})
    lines_of(lines "${run_output}")
    set(names "")
    foreach(line IN LISTS lines)
        # "[address] TYPE name" for symbols; "file:" headers in archives.
        if(line MATCHES "^ *([0-9a-fA-F]+ +)?[A-Za-z] +([^ ]+)$")
            set(name "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "@.*" "" bare "${name}")
            if(NOT versioned)
                set(name "${bare}")
            endif()
            # GNU ld and gold add an absolute symbol for each version node
            # ("NODE", or "NODE@@NODE" to some tools); lld and mold do not.
            # The version definitions are checked on their own.
            set(node_symbol OFF)
            if(versioned AND bare IN_LIST version_nodes AND name MATCHES "^${bare}(@@${bare})?$")
                set(node_symbol ON)
            endif()
            if(NOT node_symbol AND NOT (SANITIZED AND bare MATCHES "${sanitizer_symbol}")
                    AND NOT bare MATCHES "${abi_symbol}")
                list(APPEND names "${name}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The version nodes that the dynamic section defines, less the base entry,
# which names the library itself.
function(version_definitions out)
    tarnvel_run(${READELF} -VW ${FILES})
    string(REGEX REPLACE ".*Version definition section" "" text "${run_output}")
    string(REGEX REPLACE "Version needs section.*" "" text "${text}")
    string(REGEX MATCHALL "Flags: [^\n]*Name: [^ \n]+" entries "${text}")
    set(nodes "")
    foreach(entry IN LISTS entries)
        if(NOT entry MATCHES "^Flags: BASE" AND entry MATCHES "Name: ([^ \n]+)$")
            list(APPEND nodes "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    list(SORT nodes)
    set(${out} "${nodes}" PARENT_SCOPE)
endfunction()

# Allocated, writable sections of non-zero size: .data, .bss, .tbss, ...
function(writable_sections out)
    tarnvel_run(${READELF} -SW ${FILES})
    lines_of(lines "${run_output}")
    set(sections "")
    foreach(line IN LISTS lines)
        if(line MATCHES "\\] +([^ ]+) +[A-Z_0-9]+ +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+) +[0-9a-f]+ +([A-Za-z]*) ")
            set(name "${CMAKE_MATCH_1}")
            set(size "${CMAKE_MATCH_2}")
            set(flags "${CMAKE_MATCH_3}")
            if(flags MATCHES "W" AND flags MATCHES "A" AND NOT size MATCHES "^0+$"
                    AND NOT (SANITIZED AND name MATCHES "${sanitizer_section}")
                    AND NOT name MATCHES "${abi_section}")
                list(APPEND sections "${name}")
            endif()
        endif()
    endforeach()
    set(${out} "${sections}" PARENT_SCOPE)
endfunction()

# Each exported function is a strong, global, default-visibility function
# in the symbol table that readelf reads with its arguments (-s, or
# --dyn-syms): a weak one would let another definition take its place.
function(expect_strong_functions)  # readelf arguments...
    tarnvel_run(${READELF} -W ${ARGN} ${FILES})
    foreach(function IN LISTS exported_functions)
        string(REGEX MATCHALL "[^\n]* ${function}(@[^\n]*)?\n" entries "${run_output}")
        if(NOT entries)
            string(APPEND failures "  ${function}: not in the symbol table (readelf ${ARGN})\n")
        endif()
        foreach(entry IN LISTS entries)
            # ELFv2 PowerPC adds the local entry point: "DEFAULT [<localentry>: 8]".
            if(NOT entry MATCHES " FUNC +GLOBAL +DEFAULT( +\\[[^]]*\\])? +[0-9]+ ")
                string(STRIP "${entry}" entry)
                string(APPEND failures "  ${function}: not a strong global function: ${entry}\n")
            endif()
        endforeach()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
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

macro(expect_only_c_library binary)
    tarnvel_check_needs_only_c_library(${binary} problems READELF ${READELF}
        C_LIBRARY "${C_LIBRARY}" LIBRARY "${LIBRARY}" SANITIZED "${SANITIZED}")
    expect("needed libraries" "${problems}" "")
endmacro()

if(CHECK STREQUAL "object_code")
    symbols(defined OFF -g --defined-only)
    expect("global symbols defined" "${defined}" "${exported_functions}")
    expect_strong_functions(-s)
    symbols(referenced OFF -u)
    expect("symbols referred to" "${referenced}" "${identity_queries}")
    writable_sections(writable)
    expect("writable data (the module keeps no state)" "${writable}" "")
    if(RECORD)
        list(GET FILES 0 code)
        tarnvel_expected_hardening("${code}" ${READELF} "${RECORD}" expected)
        if(expected_MARKS)
            tarnvel_run(${READELF} -n ${FILES})
            string(FIND "${run_output}" "${expected_MARKS}" at)
            if(at EQUAL -1)
                string(APPEND failures "  control-flow marks for ${expected_MACHINE}: no \"${expected_MARKS}\" in readelf -n\n")
            endif()
        endif()
    endif()
elseif(CHECK STREQUAL "shared_library")
    symbols(exported ON -D --defined-only)
    set(expected_exports "${exported_functions}")
    if(VERSIONED)
        set(expected_exports "${versioned_exports}")
        list(SORT expected_exports)
        version_definitions(defined_nodes)
        set(expected_nodes "${version_nodes}")
        list(SORT expected_nodes)
        expect("version definitions" "${defined_nodes}" "${expected_nodes}")
    endif()
    expect("exported symbols" "${exported}" "${expected_exports}")
    expect_strong_functions(--dyn-syms)
    expect_only_c_library(${FILES})
    if(HARDENED)
        tarnvel_run(${READELF} -d ${FILES})
        expect_match("immediate binding" "${run_output}" "\\((FLAGS|FLAGS_1)\\)[^\n]*NOW")
        tarnvel_run(${READELF} -lW ${FILES})
        expect_match("RELRO segment" "${run_output}" "GNU_RELRO")
        expect_match("non-executable stack" "${run_output}" "GNU_STACK[^\n]* RW  ")
    endif()
elseif(CHECK STREQUAL "c_program")
    expect_only_c_library(${FILES})
else()
    message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

if(failures)
    message(FATAL_ERROR "${FILES}:\n${failures}")
endif()
message(STATUS "${CHECK} ${FILES}: as expected")
