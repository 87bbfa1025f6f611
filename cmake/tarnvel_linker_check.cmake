# SPDX-License-Identifier: MIT
# A linker named with -fuse-ld=<name> in the linker flags (as the clang and
# mold presets do) must be installed; otherwise configure stops here, before
# the compiler checks fail with a long log, and names the package to install.
# Included before project().

set(tarnvel_linker_packages "lld=lld" "mold=mold" "gold=binutils" "bfd=binutils")
# The flags are read wherever they may come from: the cache, what the
# presets add to (the *_INIT variables), and the environment's LDFLAGS.
foreach(flags IN ITEMS "${CMAKE_EXE_LINKER_FLAGS}" "${CMAKE_SHARED_LINKER_FLAGS}"
        "${CMAKE_EXE_LINKER_FLAGS_INIT}" "${CMAKE_SHARED_LINKER_FLAGS_INIT}" "$ENV{LDFLAGS}")
    if(flags MATCHES "-fuse-ld=([A-Za-z0-9_.-]+)")
        set(linker "${CMAKE_MATCH_1}")
        find_program(TARNVEL_LINKER_${linker} NAMES ld.${linker} ${linker})
        if(NOT TARNVEL_LINKER_${linker})
            set(install "install it")
            foreach(entry IN LISTS tarnvel_linker_packages)
                if(entry MATCHES "^${linker}=(.+)$")
                    set(install "install it (Debian: apt-get install ${CMAKE_MATCH_1})")
                endif()
            endforeach()
            message(FATAL_ERROR "The linker flags ask for the ${linker} linker (-fuse-ld=${linker}), "
                "which is not installed: ${install}, or configure without -fuse-ld=${linker}.")
        endif()
    endif()
endforeach()
