# SPDX-License-Identifier: MIT
# What the checks of the built binaries share: reading what a binary
# defines, refers to, exports and needs, and collecting what differs from
# what is expected.  Each check script includes this after its arguments:
#   FILES=<paths> NM=<nm> READELF=<readelf> VERSION_SCRIPT=<src/tarnvel.map>
#   C_LIBRARY=<name> [SANITIZED=<sanitizers>]
# collects its findings with expect(), expect_match() and the rest, and
# ends with tarnvel_binary_check_done().  Nothing here depends on the
# linker.  Sanitizer builds add their runtime's symbols, sections and
# libraries; those are left out of the comparison.

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/needed_libraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/version_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../support/expected_hardening.cmake)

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

# Fails with what differed, or says the binary is as expected.
macro(tarnvel_binary_check_done)
    get_filename_component(check "${CMAKE_SCRIPT_MODE_FILE}" NAME_WE)
    if(failures)
        message(FATAL_ERROR "${FILES}:\n${failures}")
    endif()
    message(STATUS "${check} ${FILES}: as expected")
endmacro()
