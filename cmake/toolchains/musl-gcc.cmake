# SPDX-License-Identifier: MIT
# The host's processor with musl instead of glibc, through Debian's musl-gcc
# wrapper (package musl-tools).  musl-gcc compiles C++ against musl's
# headers too, but no C++ standard library comes with it, so only code that
# needs none builds here: the library and the C programs.  Programs are
# linked statically, as musl programs usually are.
find_program(TARNVEL_MUSL_GCC musl-gcc)
if(NOT TARNVEL_MUSL_GCC)
    message(FATAL_ERROR "musl-gcc was not found: install the musl-tools package "
        "(Debian: apt-get install musl-tools)")
endif()
set(CMAKE_C_COMPILER ${TARNVEL_MUSL_GCC})
set(CMAKE_CXX_COMPILER ${TARNVEL_MUSL_GCC})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
