# SPDX-License-Identifier: MIT
# Checks that the library target is built with every hardening flag that
# its platform calls for, whatever the flag logic decided.
#   cmake -DOPTIONS_FILE=<file> -DCONTROL_FLOW=<x86|aarch64|> -DNO_UNDEFINED=ON|OFF
#         -P check_hardening_flags.cmake
# CONTROL_FLOW names the platform's kind of control-flow protection.
# OPTIONS_FILE holds the target's COMPILE_OPTIONS and LINK_OPTIONS as
# configure found them, one property a line.  Flags that leave no trace in
# the binary, such as -z defs and stack-clash probes in a function with a
# small frame, are only seen here.

file(STRINGS "${OPTIONS_FILE}" properties)
list(GET properties 0 compile_options)
list(GET properties 1 link_options)
set(expected_compile -fstack-clash-protection)
if(CONTROL_FLOW STREQUAL "x86")
    list(APPEND expected_compile -fcf-protection)
elseif(CONTROL_FLOW STREQUAL "aarch64")
    list(APPEND expected_compile -mbranch-protection=standard)
elseif(CONTROL_FLOW)
    message(FATAL_ERROR "unknown CONTROL_FLOW '${CONTROL_FLOW}'")
endif()
set(expected_link "-z,relro" "-z,now" "-z,noexecstack")
if(NO_UNDEFINED)
    list(APPEND expected_link "-z,defs")
endif()

set(missing "")
foreach(flag IN LISTS expected_compile)
    string(FIND "${compile_options}" "${flag}" at)
    if(at EQUAL -1)
        list(APPEND missing "${flag}")
    endif()
endforeach()
foreach(flag IN LISTS expected_link)
    string(FIND "${link_options}" "LINKER:${flag}" at)
    if(at EQUAL -1)
        list(APPEND missing "LINKER:${flag}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "the library is built without ${missing}\n"
        "compile options: ${compile_options}\nlink options: ${link_options}\n"
        "A toolchain without these flags needs -DTARNVEL_HARDENING=OFF.")
endif()
message(STATUS "the library is built with ${expected_compile} and ${expected_link}")
