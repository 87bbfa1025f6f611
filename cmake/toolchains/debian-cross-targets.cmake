# SPDX-License-Identifier: MIT
# The targets of debian-cross.cmake, one row each, and the check of a
# triple against them, which the top-level CMakeLists.txt makes before
# project() too, so that a wrong triple stops configure with one message.
# Run as a script (cmake -P debian-cross-targets.cmake), it prints the
# rows with a library kind, the ones CI builds, one a line.
#
# triple, Debian architecture, CMAKE_SYSTEM_PROCESSOR, how its programs
# run, and the library kind that CI builds and tests (BUILD_SHARED_LIBS's
# default here), or "by-hand" for a target tried by hand only, whose
# default is the shared library.  The README's "Where it runs" shows each
# row with a kind (examples.readme_shows_where_it_runs).
set(tarnvel_cross_targets
    "aarch64-linux-gnu         arm64      aarch64    qemu-aarch64            shared"
    "alpha-linux-gnu           alpha      alpha      qemu-alpha              by-hand"
    "arm-linux-gnueabi         armel      arm        qemu-arm                shared"
    "arm-linux-gnueabihf       armhf      arm        qemu-arm                shared"
    "hppa-linux-gnu            hppa       parisc     qemu-hppa               by-hand"
    "i686-linux-gnu            i386       i686       loader:ld-linux.so.2    shared"
    "mips-linux-gnu            mips       mips       qemu-mips               by-hand"
    "mips64el-linux-gnuabi64   mips64el   mips64     qemu-mips64el           shared"
    "mipsel-linux-gnu          mipsel     mips       qemu-mipsel             shared"
    "powerpc-linux-gnu         powerpc    ppc        qemu-ppc                static"
    "powerpc64-linux-gnu       ppc64      ppc64      qemu-ppc64              by-hand"
    "powerpc64le-linux-gnu     ppc64el    ppc64le    qemu-ppc64le            shared"
    "riscv64-linux-gnu         riscv64    riscv64    qemu-riscv64            shared"
    "s390x-linux-gnu           s390x      s390x      qemu-s390x              shared")
# "loader:<name>": an x86_64 kernel runs the target's programs natively
# (i686; qemu-i386 hangs in fork), and the target's own loader starts the
# dynamically linked ones, since the host has no libraries of the target's.

# Every row is checked wherever the table is read (the README's check
# reads it in every dev build): how its programs run, qemu-<name> or
# loader:<file>, and its kind, shared, static or by-hand.
foreach(entry IN LISTS tarnvel_cross_targets)
    string(REGEX REPLACE " +" ";" row "${entry}")
    list(LENGTH row columns)
    set(run "")
    set(kind "")
    if(columns EQUAL 5)
        list(GET row 3 run)
        list(GET row 4 kind)
    endif()
    if(NOT kind MATCHES "^(shared|static|by-hand)$" OR NOT run MATCHES "^(qemu-[a-z0-9_]+|loader:.+)$")
        message(FATAL_ERROR "the row [${entry}] in debian-cross-targets.cmake runs its programs "
            "with [${run}] (qemu-<name> or loader:<file>) and builds the kind [${kind}] "
            "(shared, static or by-hand)")
    endif()
endforeach()
unset(row)
unset(run)
unset(kind)
unset(columns)

# tarnvel_cross_target(<out> <triple>): the triple's row, as a list, or a
# fatal error naming what is wrong: a triple the table does not know, or
# one whose cross compiler is not installed.
function(tarnvel_cross_target out triple)
    set(row "")
    foreach(entry IN LISTS tarnvel_cross_targets)
        if(entry MATCHES "^${triple} ")
            string(REGEX REPLACE " +" ";" row "${entry}")
        endif()
    endforeach()
    if(NOT triple OR NOT row)
        string(REGEX REPLACE " [^;]*" "" known "${tarnvel_cross_targets}")
        list(JOIN known ", " known)
        message(FATAL_ERROR "TARNVEL_CROSS_TRIPLE is '${triple}': set it (for the cross "
            "preset, in the environment) to a triple that cmake/toolchains/debian-cross-targets.cmake "
            "knows: ${known}")
    endif()
    find_program(TARNVEL_CROSS_CXX_${triple} ${triple}-g++)
    if(NOT TARNVEL_CROSS_CXX_${triple})
        message(FATAL_ERROR "${triple}-g++ was not found: install Debian's cross compiler for "
            "${triple} (apt-get install g++-${triple})")
    endif()
    set(${out} "${row}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(entry IN LISTS tarnvel_cross_targets)
        if(NOT entry MATCHES " by-hand$")
            execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${entry}")
        endif()
    endforeach()
endif()
