# SPDX-License-Identifier: MIT
# Checks that the manual page, as mandoc renders it, shows the demo's
# example, the code between its markers, line for line.
#   cmake -DMANDOC=<mandoc> -DPAGE=<TARNVEL_issetugid.3> -DDEMO=<trust_environment.c>
#         -P check_example.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/tarnvel_example.cmake)
tarnvel_read_example("${DEMO}" example)
execute_process(COMMAND ${MANDOC} -Tascii -O width=400 "${PAGE}"
    OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mandoc could not render ${PAGE}: ${err}")
endif()
# Bold and underlined text is typed over itself with backspaces.
string(ASCII 8 backspace)
string(REGEX REPLACE ".${backspace}" "" text "${text}")

# The literal block indents each line alike: find the first line, then
# expect every line at that indentation, empty ones empty.
string(REGEX MATCH "^[^\n]+" first "${example}")
string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" first_pattern "${first}")
if(NOT text MATCHES "\n( +)${first_pattern}\n")
    message(FATAL_ERROR "${PAGE} does not show the example's first line: ${first}\n${text}")
endif()
set(indent "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n([^\n])" "\n${indent}\\1" expected "\n${example}")
string(FIND "${text}" "${expected}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not show the example of ${DEMO} as it stands:\n${example}\n"
        "It shows:\n${text}")
endif()
message(STATUS "the manual page shows the demo's example")
