# SPDX-License-Identifier: MIT
# The reasons of the environment that test programs skip for, each worded
# here once: the C programs get them as TARNVEL_REASON_<name>
# (tarnvel_test_support), the checks of the skip paths as these variables.
# Run as a script (cmake -DREASON=<name> -P skip_reasons.cmake), it prints
# the one named, for CI.
set(TARNVEL_REASON_IDS_CANNOT_CHANGE "cannot change process IDs here")
set(TARNVEL_REASON_FAKEROOT "is fakeroot active?")
set(TARNVEL_REASON_NO_NEW_PRIVS "no_new_privs is set for this process")
set(TARNVEL_REASON_NOSUID "the temporary directory is on a nosuid file system")
set(TARNVEL_REASON_NOEXEC "the temporary directory is on a noexec file system")
set(TARNVEL_REASON_SETID_IGNORED "the kernel does not honour set-ID bits here")
set(TARNVEL_REASON_NO_MOUNT_NAMESPACE "cannot make a mount namespace for the tests here")
set(TARNVEL_REASON_NO_SETPCAP "cannot drop CAP_SYS_ADMIN without CAP_SETPCAP")
set(TARNVEL_REASON_NO_USER_NAMESPACE "cannot enter a user namespace here")
set(TARNVEL_REASON_NO_GIVE_AWAY "cannot give a file to another owner with set-ID bits here")
set(TARNVEL_SKIP_REASONS IDS_CANNOT_CHANGE FAKEROOT NO_NEW_PRIVS NOSUID NOEXEC SETID_IGNORED
    NO_MOUNT_NAMESPACE NO_SETPCAP NO_USER_NAMESPACE NO_GIVE_AWAY)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_policy(VERSION 3.25)
    if(NOT REASON IN_LIST TARNVEL_SKIP_REASONS)
        message(FATAL_ERROR "no reason named [${REASON}]: ${TARNVEL_SKIP_REASONS}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TARNVEL_REASON_${REASON}}")
endif()
