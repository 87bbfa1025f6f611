# SPDX-License-Identifier: MIT
# A cross build with one of Debian's cross toolchains (g++-<triple>), its
# programs run under qemu-user.  The target is named by its GNU triple:
#   TARNVEL_CROSS_TRIPLE=powerpc64le-linux-gnu cmake --workflow --preset cross
# or -DCMAKE_TOOLCHAIN_FILE=<this file> -DTARNVEL_CROSS_TRIPLE=<triple>.
# Each target is a row of the table in debian-cross-targets.cmake, and an
# architecture is added with a row and nothing else: CI installs
# g++-<triple> for each row with a library kind and runs the cross preset
# for it.
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-targets.cmake)

# CMake reads this file again for each of its compiler checks, which see
# only the cache variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARNVEL_CROSS_TRIPLE)
tarnvel_cross_target(row "${TARNVEL_CROSS_TRIPLE}")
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
