# SPDX-License-Identifier: MIT
# Hardening that the library and the project's programs carry whatever flags
# a distribution adds: full RELRO with immediate binding, a non-executable
# stack, no undefined symbols left for the loader, stack-clash probes and
# control-flow protection (on x86 -fcf-protection, on 64-bit Arm branch
# protection).  Each flag is used only where the
# toolchain accepts it; TARNVEL_HARDENING=OFF drops them all.

option(TARNVEL_HARDENING "Build with hardening compiler and linker flags" ON)

include(CheckCompilerFlag)
include(CheckLinkerFlag)

# A fact of the platform, which the tests also use to know what to expect:
# the kind of control-flow protection its object code can carry.
set(TARNVEL_TARGET_CONTROL_FLOW "")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    set(TARNVEL_TARGET_CONTROL_FLOW x86)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    set(TARNVEL_TARGET_CONTROL_FLOW aarch64)
endif()

set(tarnvel_hardening_compile_options "")
set(tarnvel_hardening_link_options "")
if(TARNVEL_HARDENING)
    set(compile_flags -fstack-clash-protection)
    if(TARNVEL_TARGET_CONTROL_FLOW STREQUAL "x86")
        list(APPEND compile_flags -fcf-protection)
    elseif(TARNVEL_TARGET_CONTROL_FLOW STREQUAL "aarch64")
        list(APPEND compile_flags -mbranch-protection=standard)
    endif()
    foreach(language IN ITEMS C CXX)
        foreach(flag IN LISTS compile_flags)
            string(MAKE_C_IDENTIFIER "TARNVEL_${language}_ACCEPTS${flag}" accepted)
            check_compiler_flag(${language} ${flag} ${accepted})
            if(${accepted})
                list(APPEND tarnvel_hardening_compile_options $<$<COMPILE_LANGUAGE:${language}>:${flag}>)
            endif()
        endforeach()
    endforeach()
    foreach(flag IN ITEMS relro now noexecstack)
        string(MAKE_C_IDENTIFIER "TARNVEL_LINKER_ACCEPTS_Z_${flag}" accepted)
        check_linker_flag(C "LINKER:-z,${flag}" ${accepted})
        if(${accepted})
            list(APPEND tarnvel_hardening_link_options "LINKER:-z,${flag}")
        endif()
    endforeach()
    # Sanitizer runtimes resolve some of their symbols only at run time.
    check_linker_flag(C "LINKER:-z,defs" TARNVEL_LINKER_ACCEPTS_Z_DEFS)
    if(TARNVEL_LINKER_ACCEPTS_Z_DEFS AND NOT TARNVEL_SANITIZE)
        list(APPEND tarnvel_hardening_link_options "LINKER:-z,defs")
    endif()
endif()

function(tarnvel_harden target)
    target_compile_options(${target} PRIVATE ${tarnvel_hardening_compile_options})
    target_link_options(${target} PRIVATE ${tarnvel_hardening_link_options})
endfunction()
