# SPDX-License-Identifier: MIT
# The rule by which a test skips (HACKING.md, "Skips"): it prints one
# line, the marker and why, and exits with the skip status, which CTest
# counts as a skip (SKIP_RETURN_CODE); CTest's record of the run keeps
# that line with the test's output, and the report of a run reads the
# reason from it (tests/run_check/runs.cmake).  With TARNVEL_NO_SKIPS=1 a test
# fails instead, saying why.  The C programs and the GoogleTest main get
# the marker, the status and the wording as TARNVEL_SKIP_MARKER,
# TARNVEL_SKIP_EXIT_CODE and TARNVEL_NO_SKIPS_FAILURE
# (tarnvel_test_support), the shell scripts in their environment
# (TARNVEL_TEST_ENVIRONMENT, skip.sh).  The reasons of the environment are
# in skip_reasons.cmake.  Scripts (cmake -P) include this file too.
include_guard(GLOBAL)
set(TARNVEL_SKIP_MARKER "skipped: ")
set(TARNVEL_SKIP_EXIT_CODE 77)
# The wording of a skip turned into a failure, before ": <why>".
set(TARNVEL_NO_SKIPS_FAILURE "TARNVEL_NO_SKIPS=1, so this fails where it would skip")
set(TARNVEL_TEST_ENVIRONMENT "TARNVEL_SKIP_MARKER=${TARNVEL_SKIP_MARKER}"
    "TARNVEL_SKIP_EXIT_CODE=${TARNVEL_SKIP_EXIT_CODE}" "TARNVEL_NO_SKIPS_FAILURE=${TARNVEL_NO_SKIPS_FAILURE}")
# A command that skips with the reason given after it, as a shell script
# of the tests does (skip.sh).
set(TARNVEL_SKIP_COMMAND sh -c ". \"$0\" && tarnvel_skip \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/skip.sh)
include(${CMAKE_CURRENT_LIST_DIR}/skip_reasons.cmake)
