# SPDX-License-Identifier: MIT
# The library's object code is machine code, which any linker can read,
# defines only the exported functions, as strong global functions, refers
# only to the identity queries and holds no writable data (so no
# state); with EXPECTED_HARDENING it carries the control-flow marks that
# file wants for its machine (IBT and SHSTK on x86, BTI and PAC on
# 64-bit Arm).
#   cmake <the arguments of binary_checks.cmake> [-DEXPECTED_HARDENING=<expected_hardening.txt>]
#         -P check_object_code.cmake

include(${CMAKE_CURRENT_LIST_DIR}/binary_checks.cmake)

# An object of link-time optimisation's intermediate code is not ELF
# (LLVM bitcode), or is ELF holding only GCC's .gnu.lto_ sections.
set(intermediate "")
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${READELF} -S -W "${file}" RESULT_VARIABLE rc OUTPUT_VARIABLE sections ERROR_QUIET)
    if(NOT rc EQUAL 0 OR sections MATCHES "\\.gnu\\.lto_")
        list(APPEND intermediate "${file}")
    endif()
endforeach()
expect("objects without machine code (intermediate code of link-time optimisation)" "${intermediate}" "")

symbols(defined OFF -g --defined-only)
expect("global symbols defined" "${defined}" "${exported_functions}")
expect_strong_functions(-s)
symbols(referenced OFF -u)
expect("symbols referred to" "${referenced}" "${identity_queries}")
writable_sections(writable)
expect("writable data (the module keeps no state)" "${writable}" "")
if(EXPECTED_HARDENING)
    tarnvel_check_control_flow_marks(problem ${READELF} "${EXPECTED_HARDENING}" ${FILES})
    expect("control-flow marks" "${problem}" "")
endif()

tarnvel_binary_check_done()
