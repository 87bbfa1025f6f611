# SPDX-License-Identifier: MIT
# Hardening that the library and the project's programs carry whatever flags
# a distribution adds: full RELRO with immediate binding, a non-executable
# stack, no undefined symbols left for the loader, stack-clash probes and
# control-flow protection (on x86 -fcf-protection, on 64-bit Arm branch
# protection).  TARNVEL_HARDENING=OFF drops them all.

option(TARNVEL_HARDENING "Build with hardening compiler and linker flags" ON)

include(CheckCompilerFlag)
include(CheckLinkerFlag)

# The compiler's hardening flags that apply to the target platform.  The
# tests do not read them: they hold the build to a list of their own,
# tests/interface/expected_hardening.txt, so a wrong fact here fails them.
# Stack-clash probes assume a stack that grows down, which PA-RISC's does
# not.
set(TARNVEL_TARGET_HARDENING_FLAGS -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    list(APPEND TARNVEL_TARGET_HARDENING_FLAGS -fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    list(APPEND TARNVEL_TARGET_HARDENING_FLAGS -mbranch-protection=standard)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(parisc|hppa)")
    list(REMOVE_ITEM TARNVEL_TARGET_HARDENING_FLAGS -fstack-clash-protection)
endif()

# Each flag that applies is used where the toolchain takes it without a
# word: a flag it only warns about would fail a build with warnings as
# errors.
set(tarnvel_hardening_compile_options "")
set(tarnvel_hardening_link_options "")
# What the toolchain turned away, which alone may explain a missing flag.
set(tarnvel_hardening_rejected "")
if(TARNVEL_HARDENING)
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_REQUIRED_FLAGS -Werror)
    foreach(language IN ITEMS C CXX)
        foreach(flag IN LISTS TARNVEL_TARGET_HARDENING_FLAGS)
            string(MAKE_C_IDENTIFIER "TARNVEL_${language}_TAKES${flag}" accepted)
            check_compiler_flag(${language} ${flag} ${accepted})
            if(${accepted})
                list(APPEND tarnvel_hardening_compile_options $<$<COMPILE_LANGUAGE:${language}>:${flag}>)
            else()
                list(APPEND tarnvel_hardening_rejected ${flag})
            endif()
        endforeach()
    endforeach()
    # The -z keywords are ELF's: a linker of another format (Mach-O) may
    # take them without a word, and do nothing.
    if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        foreach(flag IN ITEMS relro now noexecstack)
            string(MAKE_C_IDENTIFIER "TARNVEL_LINKER_ACCEPTS_Z_${flag}" accepted)
            check_linker_flag(C "LINKER:-z,${flag}" ${accepted})
            if(${accepted})
                list(APPEND tarnvel_hardening_link_options "LINKER:-z,${flag}")
            else()
                list(APPEND tarnvel_hardening_rejected LINKER:-z,${flag})
            endif()
        endforeach()
        # Sanitizer runtimes resolve some of their symbols only at run time.
        check_linker_flag(C "LINKER:-z,defs" TARNVEL_LINKER_ACCEPTS_Z_DEFS)
        if(TARNVEL_LINKER_ACCEPTS_Z_DEFS AND NOT TARNVEL_SANITIZE)
            list(APPEND tarnvel_hardening_link_options "LINKER:-z,defs")
        endif()
    endif()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_QUIET)
endif()

function(tarnvel_harden target)
    target_compile_options(${target} PRIVATE ${tarnvel_hardening_compile_options})
    target_link_options(${target} PRIVATE ${tarnvel_hardening_link_options})
endfunction()
