# SPDX-License-Identifier: MIT
# A C program needs nothing but the C library, and through LIBRARY, the
# shared library it links, nothing but what that library needs.
#   cmake <the arguments of binary_checks.cmake> [-DLIBRARY=<libtarnvel.so>]
#         -P check_c_program.cmake

include(${CMAKE_CURRENT_LIST_DIR}/binary_checks.cmake)

expect_only_c_library(${FILES})

tarnvel_binary_check_done()
