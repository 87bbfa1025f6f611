# SPDX-License-Identifier: MIT
# The shared library exports only the exported functions, as strong global
# functions, in their version nodes if VERSIONED, which the dynamic section
# then defines, and needs only the C library; if HARDENED, it has RELRO,
# immediate binding and a non-executable stack.
#   cmake <the arguments of binary_checks.cmake> [-DVERSIONED=ON] [-DHARDENED=ON]
#         -P check_shared_library.cmake

include(${CMAKE_CURRENT_LIST_DIR}/binary_checks.cmake)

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

tarnvel_binary_check_done()
