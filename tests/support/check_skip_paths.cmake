# SPDX-License-Identifier: MIT
# Runs test programs where they cannot do their work, and checks that each
# skips, with exit status EXIT_CODE and a line that gives its reason,
# rather than passing or failing: the skip paths that a run as root never
# takes.
#   cmake -DCOMMANDS=<command>||<command>... (words separated by |)
#         -DMARKER=<skip marker> -DEXIT_CODE=<skip exit status> -P check_skip_paths.cmake

set(failures "")
string(REPLACE "||" "\n" COMMANDS "${COMMANDS}")
string(REPLACE "\n" ";" commands "${COMMANDS}")
foreach(command IN LISTS commands)
    string(REPLACE "|" ";" words "${command}")
    execute_process(COMMAND ${words} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REPLACE "|" " " shown "${command}")
    if(NOT rc STREQUAL "${EXIT_CODE}" OR NOT "\n${out}" MATCHES "\n${MARKER} *[^ \n]")
        string(APPEND failures "  ${shown}\n    exit status ${rc}, expected ${EXIT_CODE}, and printed:\n${out}${err}\n")
    else()
        string(REGEX MATCH "${MARKER}[^\n]*" line "${out}")
        message(STATUS "${shown}\n    ${line}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "these did not skip with a reason:\n${failures}")
endif()
