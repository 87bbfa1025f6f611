# SPDX-License-Identifier: MIT
# What the tests of a build need, each job in a file of its own that its
# name says; used by this tree's tests and by the tests of an installed
# tarnvel alike.
set(tarnvel_support_dir ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/optional_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/skip_rule.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/adding_tests.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../run_check/targets.cmake)
# The C library that the checks of the binaries hold them to, and whether
# identities change here as the identity tests change them.
include(${CMAKE_CURRENT_LIST_DIR}/c_library_probe.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/identity_calls_probe.cmake)
