# SPDX-License-Identifier: MIT
# A cross build with one of Debian's cross toolchains (g++-<triple>), its
# programs run under qemu-user.  The target is named by its GNU triple:
#   TARNVEL_CROSS_TRIPLE=powerpc64le-linux-gnu cmake --workflow --preset cross
# or -DCMAKE_TOOLCHAIN_FILE=<this file> -DTARNVEL_CROSS_TRIPLE=<triple>.
# Each target is a row of the table below, and an architecture is added
# with a row and nothing else: CI installs g++-<triple> for each row with
# a library kind and runs the cross preset for it.
#
# triple, Debian architecture, CMAKE_SYSTEM_PROCESSOR, how its programs
# run, and the library kind that CI builds and tests (BUILD_SHARED_LIBS's
# default here), or "port" for a target tried by hand, whose default is
# the shared library.  The README's "Where it runs" shows the same, which
# CI checks.
set(tarnvel_cross_targets
    "aarch64-linux-gnu         arm64      aarch64    qemu-aarch64            shared"
    "alpha-linux-gnu           alpha      alpha      qemu-alpha              port"
    "arm-linux-gnueabi         armel      arm        qemu-arm                shared"
    "arm-linux-gnueabihf       armhf      arm        qemu-arm                shared"
    "hppa-linux-gnu            hppa       parisc     qemu-hppa               port"
    "i686-linux-gnu            i386       i686       loader:ld-linux.so.2    shared"
    "mips-linux-gnu            mips       mips       qemu-mips               port"
    "mips64el-linux-gnuabi64   mips64el   mips64     qemu-mips64el           shared"
    "powerpc-linux-gnu         powerpc    ppc        qemu-ppc                static"
    "powerpc64-linux-gnu       ppc64      ppc64      qemu-ppc64              port"
    "powerpc64le-linux-gnu     ppc64el    ppc64le    qemu-ppc64le            shared"
    "riscv64-linux-gnu         riscv64    riscv64    qemu-riscv64            shared"
    "s390x-linux-gnu           s390x      s390x      qemu-s390x              shared")
# "loader:<name>": an x86_64 kernel runs the target's programs natively
# (i686; qemu-i386 hangs in fork), and the target's own loader starts the
# dynamically linked ones, since the host has no libraries of the target's.

# CMake reads this file again for each of its compiler checks, which see
# only the cache variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARNVEL_CROSS_TRIPLE)
set(row "")
foreach(entry IN LISTS tarnvel_cross_targets)
    if(entry MATCHES "^${TARNVEL_CROSS_TRIPLE} ")
        string(REGEX REPLACE " +" ";" row "${entry}")
    endif()
endforeach()
if(NOT TARNVEL_CROSS_TRIPLE OR NOT row)
    string(REGEX REPLACE " [^;]*" "" known "${tarnvel_cross_targets}")
    list(JOIN known ", " known)
    message(FATAL_ERROR "TARNVEL_CROSS_TRIPLE is '${TARNVEL_CROSS_TRIPLE}': set it (for the cross "
        "preset, in the environment) to a triple that cmake/toolchains/debian-cross.cmake knows: ${known}")
endif()
list(GET row 2 CMAKE_SYSTEM_PROCESSOR)
list(GET row 3 run)
list(GET row 4 kind)
set(shared ON)
if(kind STREQUAL "static")
    set(shared OFF)
endif()
set(BUILD_SHARED_LIBS ${shared} CACHE BOOL "Build the shared library (this target's default: ${kind})")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TARNVEL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TARNVEL_CROSS_TRIPLE}-g++)
set(root /usr/${TARNVEL_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(run MATCHES "^loader:(.+)$")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${root}/lib/${CMAKE_MATCH_1} --library-path ${root}/lib)
    # The loader is no CPU emulator: the tests may run set-ID programs and
    # enter user namespaces as in a native build.
    set(TARNVEL_TARGET_RUNS_NATIVELY ON)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${run} -L ${root})
endif()
unset(row)
unset(run)
unset(kind)
unset(shared)
unset(root)
