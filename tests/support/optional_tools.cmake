# SPDX-License-Identifier: MIT
# The system tools that some tests run: for each, the Debian package
# that brings it (which a skip names), the other programs it may be
# installed as, and the tools it needs in turn (Meson builds with Ninja).
# Configure finds each as TARNVEL_<TOOL> (upper case, - as _), and
#   tarnvel_tools_missing(<out> <tool>...)
# leaves in <out> the reason to skip, naming each tool not found (or that
# a tool needs) and its package, or nothing.  Run as a script
# (cmake -P optional_tools.cmake), it prints one line a tool: its
# variable, then its programs (CI hides them all, as a minimal image
# lacks them); included in another script, it finds them as configure
# does.

include_guard(GLOBAL)
set(tarnvel_optional_tools "")
# tarnvel_optional_tool(<tool> PACKAGE <package> [NAMES <program>...] [NEEDS <tool>...])
macro(tarnvel_optional_tool tool)
    cmake_parse_arguments(tarnvel_tool "" "PACKAGE" "NAMES;NEEDS" ${ARGN})
    if(NOT tarnvel_tool_NAMES)
        set(tarnvel_tool_NAMES ${tool})
    endif()
    string(TOUPPER "TARNVEL_${tool}" tarnvel_tool_variable)
    string(REPLACE "-" "_" tarnvel_tool_variable "${tarnvel_tool_variable}")
    list(APPEND tarnvel_optional_tools ${tool})
    set(tarnvel_package_of_${tool} ${tarnvel_tool_PACKAGE})
    set(tarnvel_needs_of_${tool} ${tarnvel_tool_NEEDS})
    set(tarnvel_variable_of_${tool} ${tarnvel_tool_variable})
    if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
        list(JOIN tarnvel_tool_NAMES " " tarnvel_tool_NAMES)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${tarnvel_tool_variable} ${tarnvel_tool_NAMES}")
    else()
        find_program(${tarnvel_tool_variable} NAMES ${tarnvel_tool_NAMES})
    endif()
endmacro()

tarnvel_optional_tool(setpriv PACKAGE util-linux)
tarnvel_optional_tool(unshare PACKAGE util-linux)
tarnvel_optional_tool(mount PACKAGE mount)
tarnvel_optional_tool(fakeroot PACKAGE fakeroot)
tarnvel_optional_tool(mandoc PACKAGE mandoc)
tarnvel_optional_tool(abidiff PACKAGE abigail-tools)
tarnvel_optional_tool(abidw PACKAGE abigail-tools)
tarnvel_optional_tool(pkg-config PACKAGE pkgconf NAMES pkg-config pkgconf)
tarnvel_optional_tool(meson PACKAGE meson NEEDS ninja)
tarnvel_optional_tool(ninja PACKAGE ninja-build)
tarnvel_optional_tool(xsltproc PACKAGE xsltproc)

function(tarnvel_tools_missing out)
    set(tools ${ARGN})
    foreach(tool IN LISTS ARGN)
        if(NOT DEFINED tarnvel_variable_of_${tool})
            message(FATAL_ERROR "${tool} is no tool of tests/support/optional_tools.cmake")
        endif()
        list(APPEND tools ${tarnvel_needs_of_${tool}})
    endforeach()
    list(REMOVE_DUPLICATES tools)
    set(missing "")
    set(packages "")
    foreach(tool IN LISTS tools)
        if(NOT ${tarnvel_variable_of_${tool}})
            list(APPEND missing ${tool})
            list(APPEND packages ${tarnvel_package_of_${tool}})
        endif()
    endforeach()
    set(why "")
    if(missing)
        list(JOIN missing " and " missing)
        list(REMOVE_DUPLICATES packages)
        list(JOIN packages " and " packages)
        set(why "${missing} not found; install ${packages} to run it")
    endif()
    set(${out} "${why}" PARENT_SCOPE)
endfunction()
