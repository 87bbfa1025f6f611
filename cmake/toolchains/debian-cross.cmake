# SPDX-License-Identifier: MIT
# A cross build with one of Debian's cross toolchains (g++-<triple>), its
# programs run under qemu-user.  The target is named by its GNU triple:
#   -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/debian-cross.cmake
#   -DTARNVEL_CROSS_TRIPLE=powerpc64le-linux-gnu
# Each target this file knows is a row of the table below: an architecture
# is added with a row here and its presets.

# triple                   CMAKE_SYSTEM_PROCESSOR  how its programs run
set(tarnvel_cross_targets
    "aarch64-linux-gnu         aarch64    qemu-aarch64"
    "alpha-linux-gnu           alpha      qemu-alpha"
    "arm-linux-gnueabi         arm        qemu-arm"
    "arm-linux-gnueabihf       arm        qemu-arm"
    "hppa-linux-gnu            parisc     qemu-hppa"
    "i686-linux-gnu            i686       loader:ld-linux.so.2"
    "mips-linux-gnu            mips       qemu-mips"
    "mips64el-linux-gnuabi64   mips64     qemu-mips64el"
    "powerpc-linux-gnu         ppc        qemu-ppc"
    "powerpc64-linux-gnu       ppc64      qemu-ppc64"
    "powerpc64le-linux-gnu     ppc64le    qemu-ppc64le"
    "riscv64-linux-gnu         riscv64    qemu-riscv64"
    "s390x-linux-gnu           s390x      qemu-s390x")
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
    message(FATAL_ERROR "TARNVEL_CROSS_TRIPLE is '${TARNVEL_CROSS_TRIPLE}'; "
        "cmake/toolchains/debian-cross.cmake knows ${known}")
endif()
list(GET row 1 CMAKE_SYSTEM_PROCESSOR)
list(GET row 2 run)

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
unset(root)
