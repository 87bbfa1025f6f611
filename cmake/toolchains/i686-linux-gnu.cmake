# SPDX-License-Identifier: MIT
# 32-bit x86 with Debian's cross toolchain.  An x86_64 kernel runs the
# programs natively; the cross toolchain's own loader starts the dynamically
# linked ones, since the host has no 32-bit libraries of its own.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(tarnvel_cross_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/i686-linux-gnu/lib/ld-linux.so.2 --library-path /usr/i686-linux-gnu/lib)
# The loader is no CPU emulator: the tests may run set-ID programs and
# enter user namespaces as in a native build.
set(TARNVEL_TARGET_RUNS_NATIVELY ON)
