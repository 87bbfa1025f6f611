# SPDX-License-Identifier: MIT
# Whether this system changes identities as Linux does: the tests that
# change real identities and run set-ID programs need the system calls
# that change and read all three IDs of a pair (setresuid, setresgid) and
# the raw system calls (sys/syscall.h); elsewhere (macOS) they are left
# out, for TARNVEL_REASON_NO_IDENTITY_CALLS.
include(CheckSymbolExists)
include(CheckIncludeFile)
set(CMAKE_REQUIRED_DEFINITIONS -D_GNU_SOURCE)
set(CMAKE_REQUIRED_QUIET ON)
check_symbol_exists(setresuid unistd.h TARNVEL_HAS_SETRESUID)
check_symbol_exists(setresgid unistd.h TARNVEL_HAS_SETRESGID)
check_include_file(sys/syscall.h TARNVEL_HAS_SYS_SYSCALL_H)
unset(CMAKE_REQUIRED_DEFINITIONS)
unset(CMAKE_REQUIRED_QUIET)
set(TARNVEL_TESTS_CHANGE_IDENTITIES OFF)
if(TARNVEL_HAS_SETRESUID AND TARNVEL_HAS_SETRESGID AND TARNVEL_HAS_SYS_SYSCALL_H)
    set(TARNVEL_TESTS_CHANGE_IDENTITIES ON)
endif()
set(TARNVEL_REASON_NO_IDENTITY_CALLS
    "this system lacks setresuid(), setresgid() or <sys/syscall.h>, through which these tests set and probe identities")
