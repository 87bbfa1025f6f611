# SPDX-License-Identifier: MIT
# What the tests of a build need, each job in a file of its own; used by
# this tree's tests and by the tests of an installed tarnvel alike.
set(tarnvel_support_dir ${CMAKE_CURRENT_LIST_DIR})
# The system tools that some tests run, and the helpers of the test scripts.
include(${CMAKE_CURRENT_LIST_DIR}/optional_tools.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)
# How a test skips, and the reasons of the environment it skips for.
include(${CMAKE_CURRENT_LIST_DIR}/skip_rule.cmake)
# How a test is added, skipped at configure time or left out.
include(${CMAKE_CURRENT_LIST_DIR}/adding_tests.cmake)
# The check of a run against CTest's record of it, and the report of what skipped.
include(${CMAKE_CURRENT_LIST_DIR}/../run_check/targets.cmake)
# The C library that the checks of the binaries hold them to.
include(${CMAKE_CURRENT_LIST_DIR}/c_library_probe.cmake)
# Whether identities change here as the identity tests change them.
include(${CMAKE_CURRENT_LIST_DIR}/identity_calls_probe.cmake)
