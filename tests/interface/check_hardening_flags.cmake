# SPDX-License-Identifier: MIT
# Checks that the library target is built with every hardening flag that
# the hardening record wants for its processor, and that no later flag
# takes one back.
#   cmake -DOPTIONS_FILE=<file> -DCODE=<the library's code> -DREADELF=<readelf>
#         -DRECORD=<hardening_record.txt> -DNO_UNDEFINED=ON|OFF
#         -P check_hardening_flags.cmake
# The compiler flags come from the record's row for CODE's ELF machine.
# OPTIONS_FILE holds the target's compile options and then its link
# options, one line each, in the order in which they reach the command
# line.  Flags that leave no trace in the binary, such as -z defs and
# stack-clash probes in a function with a small frame, are only seen here.

include(${CMAKE_CURRENT_LIST_DIR}/../support/hardening_record.cmake)
tarnvel_expected_hardening("${CODE}" ${READELF} "${RECORD}" expected)
set(COMPILE_FLAGS "${expected_FLAGS}")

file(STRINGS "${OPTIONS_FILE}" properties)
list(GET properties 0 compile_options)
list(GET properties 1 link_options)
set(expected_link relro now noexecstack)
if(NO_UNDEFINED)
    list(APPEND expected_link defs)
endif()
# What takes each -z keyword back.
set(link_negations "relro=norelro" "now=lazy" "noexecstack=execstack" "defs=undefs")

set(problems "")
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
    elseif(taken_back GREATER last)
        list(APPEND problems "with ${shown_as} taken back by a later ${taker}")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# -f<name>[=<value>] is taken back by -fno-<name> or -f<name>=<other>,
# likewise for -m.
string(REGEX MATCHALL "-[fm][A-Za-z0-9_.,=+-]+" compile_flags "${compile_options}")
foreach(flag IN LISTS COMPILE_FLAGS)
    if(NOT flag MATCHES "^-([fm])([^=]+)(=.*)?$")
        message(FATAL_ERROR "cannot check ${flag}")
    endif()
    expect_last("${compile_flags}" ${flag}
        "^-${CMAKE_MATCH_1}(no-${CMAKE_MATCH_2}$|${CMAKE_MATCH_2}=)" ${flag})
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
    list(JOIN problems "; " problems)
    message(FATAL_ERROR "the library for ${expected_MACHINE} is built ${problems}\n"
        "compile options: ${compile_options}\nlink options: ${link_options}\n"
        "A toolchain without these flags needs -DTARNVEL_HARDENING=OFF.")
endif()
list(TRANSFORM expected_link PREPEND "-z,")
message(STATUS "the library for ${expected_MACHINE} is built with ${COMPILE_FLAGS} and ${expected_link}, none taken back")
