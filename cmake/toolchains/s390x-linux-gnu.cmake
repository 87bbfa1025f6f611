# SPDX-License-Identifier: MIT
# 64-bit big-endian IBM Z with Debian's cross toolchain, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(tarnvel_cross_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
