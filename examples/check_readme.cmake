# SPDX-License-Identifier: MIT
# Holds the README to the homes of what it shows:
#   CHECK=commands: its first sh block holds the two commands of
#     quick_start.cmake, as they stand, whose suite preset is a workflow
#     preset of CMakePresets.json;
#   CHECK=setuid_demo: it shows setuid_demo.sh, but for its header, as an
#     sh block;
#   CHECK=where_it_runs: the table of "Where it runs" has a row for the
#     host (HOST, both kinds: the dev and dev-static presets), one for each
#     row of the cross table with a library kind, with that kind, and one
#     for each macOS target ("macOS <processor>", both kinds: .ci/macos),
#     and no other.
#   cmake -DCHECK=<check> -DSOURCE_DIR=<tree> [-DHOST=<Debian architecture>]
#         -P check_readme.cmake
cmake_policy(VERSION 3.25)
file(READ "${SOURCE_DIR}/README.md" readme)

if(CHECK STREQUAL "commands")
    include(${CMAKE_CURRENT_LIST_DIR}/quick_start.cmake)
    string(REGEX MATCH "```sh\n([^`]*)```" block "${readme}")
    list(JOIN tarnvel_quick_start "\n" expected)
    if(NOT CMAKE_MATCH_1 STREQUAL "${expected}\n")
        message(FATAL_ERROR "README.md's first sh block is [\n${CMAKE_MATCH_1}], expected the "
            "commands of examples/quick_start.cmake [\n${expected}\n]")
    endif()
    file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
    string(JSON count LENGTH "${presets}" workflowPresets)
    set(found OFF)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name GET "${presets}" workflowPresets ${index} name)
        if(name STREQUAL tarnvel_suite_preset)
            set(found ON)
        endif()
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "the README's test command runs the workflow preset "
            "[${tarnvel_suite_preset}], which CMakePresets.json does not have")
    endif()
elseif(CHECK STREQUAL "setuid_demo")
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/setuid_demo.sh" lines)
    list(FILTER lines EXCLUDE REGEX "^#")
    list(JOIN lines "\n" body)
    string(FIND "${readme}" "```sh\n${body}\n```\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "README.md does not show examples/setuid_demo.sh as an sh block:\n${body}")
    endif()
elseif(CHECK STREQUAL "where_it_runs")
    include(${SOURCE_DIR}/cmake/toolchains/debian-cross-targets.cmake)
    include(${SOURCE_DIR}/cmake/toolchains/zig-macos-targets.cmake)
    set(expected "${HOST} shared static")
    foreach(entry IN LISTS tarnvel_cross_targets)
        string(REGEX REPLACE " +" ";" entry "${entry}")
        list(GET entry 1 architecture)
        list(GET entry 4 kind)
        if(kind MATCHES "^(shared|static)$")
            list(APPEND expected "${architecture} ${kind}")
        endif()
    endforeach()
    foreach(entry IN LISTS tarnvel_zig_macos_targets)
        string(REGEX REPLACE " +" ";" entry "${entry}")
        list(GET entry 1 processor)
        list(APPEND expected "macOS ${processor} shared static")
    endforeach()
    # The rows of the table: a name (less any words in parentheses), and a
    # "yes" for each kind.
    string(REGEX MATCH "\n## Where it runs\n(.*)" section "${readme}")
    string(REGEX REPLACE "\n## .*" "" section "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "\n\\|[^|\n]*\\|[^|\n]*\\|[^|\n]*\\|" rows "${section}")
    set(shown "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^\n\\| *([^|]*[^ |]) *\\|([^|]*)\\|([^|]*)\\|" row "${row}")
        string(STRIP "${CMAKE_MATCH_2}" shared)
        string(STRIP "${CMAKE_MATCH_3}" static)
        string(REGEX REPLACE " *\\(.*" "" name "${CMAKE_MATCH_1}")
        if(name MATCHES "^(architecture|-+)$")
            continue()
        endif()
        set(kinds "")
        if(shared STREQUAL "yes")
            string(APPEND kinds " shared")
        endif()
        if(static STREQUAL "yes")
            string(APPEND kinds " static")
        endif()
        list(APPEND shown "${name}${kinds}")
    endforeach()
    list(SORT expected)
    list(SORT shown)
    if(NOT shown STREQUAL expected)
        list(JOIN expected "\n  " expected)
        list(JOIN shown "\n  " shown)
        message(FATAL_ERROR "README.md's \"Where it runs\" shows\n  ${shown}\nwhere the cross "
            "table, the macOS targets and the host give\n  ${expected}")
    endif()
else()
    message(FATAL_ERROR "no check named [${CHECK}]")
endif()
message(STATUS "README.md's ${CHECK} are as their homes have them")
