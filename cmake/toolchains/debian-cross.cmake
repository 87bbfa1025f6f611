# SPDX-License-Identifier: MIT
# What a cross build with one of Debian's cross toolchains needs; the file
# that includes this one names the target first:
#   set(CMAKE_SYSTEM_PROCESSOR ...) and set(tarnvel_cross_triple ...)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${tarnvel_cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${tarnvel_cross_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${tarnvel_cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
