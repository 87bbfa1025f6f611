# SPDX-License-Identifier: MIT
# 64-bit Arm with Debian's cross toolchain, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(tarnvel_cross_triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
