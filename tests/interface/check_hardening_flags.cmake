# SPDX-License-Identifier: MIT
# Checks that the library target is built with every hardening flag that
# the expected hardening wants for its processor, and that no later flag
# takes one back; and that the user's flags (CXXFLAGS for the library,
# CFLAGS for the C demo, C_SOURCE) reach the compiler, which a preset
# that sets CMAKE_<LANG>_FLAGS rather than its _INIT would lose.
#   cmake -DCOMPILE_COMMANDS=<compile_commands.json> -DLIBRARY_BUILD=<file>
#         -DCODE=<the library's code> -DREADELF=<readelf>
#         -DEXPECTED_HARDENING=<expected_hardening.txt> -DNO_UNDEFINED=ON|OFF
#         ["-DREJECTED=<the flags that configure found the toolchain lacks>"]
#         "-DUSERS_CXXFLAGS=<CXXFLAGS>" "-DUSERS_CFLAGS=<CFLAGS>" -DC_SOURCE=<demo source>
#         -P check_hardening_flags.cmake
# The compiler flags come from the expected hardening's row for CODE's ELF machine,
# and are looked for in the command that compiled each of the library's
# sources, as the build wrote it: what the compiler was given, not what
# CMake was asked for.  LIBRARY_BUILD sets SOURCES, the library's sources,
# and LINK_OPTIONS, its link options in the order in which they reach the
# command line.  Flags that leave no trace in the binary, such as -z defs
# and stack-clash probes in a function with a small frame, are only seen
# here.

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/expected_hardening.cmake)
tarnvel_expected_hardening("${CODE}" ${READELF} "${EXPECTED_HARDENING}" expected)
set(COMPILE_FLAGS "${expected_FLAGS}")

include("${LIBRARY_BUILD}")
list(JOIN LINK_OPTIONS " " link_options)
set(expected_link relro now noexecstack)
if(NO_UNDEFINED)
    list(APPEND expected_link defs)
endif()
# What takes each -z keyword back.
set(link_negations "relro=norelro" "now=lazy" "noexecstack=execstack" "defs=undefs")

set(problems "")
set(missing "")
set(compile_commands_shown "")
# The last place of a flag in the given words must come after the last
# place of any word that takes it back (matched by the regular expression).
function(expect_last words flag taken_back_regex shown_as)
    set(last -1)
    set(taken_back -1)
    set(index 0)
    foreach(given IN LISTS words)
        if(given STREQUAL flag)
            set(last ${index})
        elseif(given MATCHES "${taken_back_regex}")
            set(taken_back ${index})
            set(taker ${given})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    if(last EQUAL -1)
        list(APPEND problems "without ${shown_as}")
        list(APPEND missing ${shown_as})
    elseif(taken_back GREATER last)
        list(APPEND problems "with ${shown_as} taken back by a later ${taker}")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
    set(missing "${missing}" PARENT_SCOPE)
endfunction()

# The command that compiled source, as the build wrote it.
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
function(compile_command out source)
    file(REAL_PATH "${source}" source)
    set(found "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON file GET "${commands}" ${index} file)
            string(JSON directory GET "${commands}" ${index} directory)
            file(REAL_PATH "${file}" file BASE_DIRECTORY "${directory}")
            if(file STREQUAL source)
                string(JSON found GET "${commands}" ${index} command)
            endif()
        endforeach()
    endif()
    if(NOT found)
        message(FATAL_ERROR "${COMPILE_COMMANDS} has no command that compiles ${source}")
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
set(compile_commands "")
foreach(source IN LISTS SOURCES)
    compile_command(command "${source}")
    list(APPEND compile_commands "${command}")
endforeach()

# The user's flags, each word in every command of its language.
function(expect_users_flags variable)
    separate_arguments(users UNIX_COMMAND "${USERS_${variable}}")
    foreach(command IN LISTS ARGN)
        separate_arguments(words UNIX_COMMAND "${command}")
        foreach(flag IN LISTS users)
            if(NOT flag IN_LIST words)
                list(APPEND problems "without the user's ${variable} ${flag}")
                string(APPEND compile_commands_shown "\n${command}")
            endif()
        endforeach()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
    set(compile_commands_shown "${compile_commands_shown}" PARENT_SCOPE)
endfunction()
expect_users_flags(CXXFLAGS ${compile_commands})
compile_command(c_command "${C_SOURCE}")
expect_users_flags(CFLAGS "${c_command}")

# -f<name>[=<value>] is taken back by -fno-<name> or -f<name>=<other>,
# likewise for -m.
foreach(command IN LISTS compile_commands)
    separate_arguments(compile_flags UNIX_COMMAND "${command}")
    list(FILTER compile_flags INCLUDE REGEX "^-[fm]")
    set(problems_before "${problems}")
    foreach(flag IN LISTS COMPILE_FLAGS)
        if(NOT flag MATCHES "^-([fm])([^=]+)(=.*)?$")
            message(FATAL_ERROR "cannot check ${flag}")
        endif()
        expect_last("${compile_flags}" ${flag}
            "^-${CMAKE_MATCH_1}(no-${CMAKE_MATCH_2}$|${CMAKE_MATCH_2}=)" ${flag})
    endforeach()
    if(NOT problems STREQUAL problems_before)
        string(APPEND compile_commands_shown "\n${command}")
    endif()
endforeach()

string(REGEX MATCHALL "(LINKER:|-Wl,)-z,[a-z]+" link_flags "${link_options}")
list(TRANSFORM link_flags REPLACE ".*-z," "")
foreach(keyword IN LISTS expected_link)
    set(negation "${link_negations}")
    list(FILTER negation INCLUDE REGEX "^${keyword}=")
    string(REGEX REPLACE ".*=" "" negation "${negation}")
    expect_last("${link_flags}" ${keyword} "^${negation}$" LINKER:-z,${keyword})
endforeach()

if(problems)
    # Switching the hardening off is advice only for a flag that the
    # toolchain itself turned away at configure time.
    set(toolchain_lacks "")
    foreach(flag IN LISTS missing)
        if(flag IN_LIST REJECTED)
            list(APPEND toolchain_lacks ${flag})
        endif()
    endforeach()
    if(toolchain_lacks)
        list(JOIN toolchain_lacks ", " toolchain_lacks)
        set(advice "This toolchain does not take ${toolchain_lacks}: a toolchain without these flags "
            "needs -DTARNVEL_HARDENING=OFF.")
    else()
        set(advice "Configure found that the toolchain takes every one of them: the build lost them "
            "on the way to the command line.")
    endif()
    list(JOIN problems "; " problems)
    message(FATAL_ERROR "the library for ${expected_MACHINE} is built ${problems}\n"
        "compile commands that fall short:${compile_commands_shown}\nlink options: ${link_options}\n"
        ${advice})
endif()
list(TRANSFORM expected_link PREPEND "-z,")
message(STATUS "the library for ${expected_MACHINE} is built with ${COMPILE_FLAGS} and ${expected_link}, none taken back")
